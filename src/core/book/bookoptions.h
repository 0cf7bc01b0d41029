#pragma once

#include "core/base/readingsettings.h"

// The reading options that change what a book's pages are and in which
// order they come. All off reads .JPG and .PNG pages in name order, the
// book's folders dropped. The session
// takes them at the start of each open; one changed during an open counts
// from the next.
struct BookOptions {
    bool keepFolders = false;       // archive books extracted with their folders
    bool allPictureKinds = false;   // every picture kind is a page, not .JPG and .PNG alone
    bool numberOrder = false;       // digit runs compare by value in the page order

    bool operator==(const BookOptions &) const = default;

    static BookOptions from(const ReadingSettings &settings)
    {
        return {settings.on(ReadingOption::KeepFolders),
                settings.on(ReadingOption::AllPictureKinds),
                settings.on(ReadingOption::NumberOrder)};
    }
};
