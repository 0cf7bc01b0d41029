#pragma once

#include "core/library/comicinfo.h"

#include <QString>

// One book as the library knows it: where it is, what its directory said,
// and its state since the last scan.
struct LibraryBook {
    enum class State { Present = 0, Missing = 1, Unreadable = 2 };

    qint64 id = 0;
    QString path;        // absolute; a folder book's folder
    QString folder;      // the added folder it was found under
    qint64 size = 0;
    qint64 mtime = 0;    // ms since the epoch
    QString contentKey;  // ContentKey(): finds the book again when it moves
    QString kind;        // the kinds table's first extension without the dot ("CBZ"), "FOLDER"
    int pages = -1;      // by the page rule in force at the scan; -1 when not counted
    QString cover;       // the first page's stored name inside the book ("" when unknown)
    State state = State::Present;
    qint64 added = 0;    // ms since the epoch
    bool hasInfo = false;   // the book holds a ComicInfo.xml that was read
    ComicInfo info;
    bool read = false;   // marked read by the user
};

inline const char *StateName(LibraryBook::State state)
{
    switch (state) {
    case LibraryBook::State::Missing: return "missing";
    case LibraryBook::State::Unreadable: return "unreadable";
    default: return "present";
    }
}
