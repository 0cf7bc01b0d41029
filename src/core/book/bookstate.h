#pragma once

#include "core/pages/pagelist.h"

#include <QString>
#include <QStringList>

// The open book, as every part of the reader sees it.
struct BookState {
    PageList FPages;               // the pages, sorted
    QStringList FExtractedFiles;   // what the workspace holds for this book
    int FPageIndex = 0;            // 0-based page shown
    int FLastIndex = 0;            // page count - 1 (-1 for a book without pages)
    QString FBookFile;             // the path given to OpenBook, or "Directory"
    bool FIsFolder = false;        // a folder opened by the folder command
    bool FExtractDone = false;     // completion flag of the running extraction
    QString FWorkDir;              // the run's workspace, with a trailing separator
    bool allPictureKinds = false;  // the open took every picture kind, not .JPG and .PNG alone
};
