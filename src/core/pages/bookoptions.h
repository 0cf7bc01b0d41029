#pragma once

#include "core/base/readingsettings.h"

#include <QString>

// The reading options that change what a book's pages are and in which
// order they come. All off reads .JPG and .PNG pages in name order, the
// book's folders dropped. The session takes them at the start of each open;
// one changed during an open counts from the next. The same options go to
// the extraction worker and are vumo-extract's switches, spelt alike in both
// (Switches).
struct BookOptions {
    bool keepFolders = false;       // archive books extracted with their folders
    bool allPictureKinds = false;   // every picture kind is a page, not .JPG and .PNG alone
    bool numberOrder = false;       // digit runs compare by value in the page order

    bool operator==(const BookOptions &) const = default;

    // Each option's command-line switch, in the order the reader writes
    // them to the worker.
    struct Switch {
        const char *name;
        bool BookOptions::*option;
    };
    static constexpr Switch Switches[] = {
        {"--all-pictures", &BookOptions::allPictureKinds},
        {"--keep-folders", &BookOptions::keepFolders},
        {"--number-order", &BookOptions::numberOrder},
    };
    static const Switch *SwitchNamed(const QString &name)
    {
        for (const Switch &s : Switches)
            if (name == QLatin1String(s.name))
                return &s;
        return nullptr;
    }

    static BookOptions from(const ReadingSettings &settings)
    {
        return {settings.on(ReadingOption::KeepFolders),
                settings.on(ReadingOption::AllPictureKinds),
                settings.on(ReadingOption::NumberOrder)};
    }
};
