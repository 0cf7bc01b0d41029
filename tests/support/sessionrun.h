#pragma once

#include "core/pages/bookoptions.h"

#include <QString>
#include <QStringList>

// Opens a book the way vumo-extract does (a BookSession over `dir`, the real
// worker and 7zz), with any book options, and keeps what the open reported.
struct SessionRun {
    QStringList pages;       // relative to `dir`, in page order
    QStringList messages;    // in order
    QString error;           // the text an error ended the open with
    bool refused = false;    // the kind is unknown (or no folder to extract to)
    bool opened = false;
};

SessionRun OpenWithSession(const QString &book, const QString &dir, const BookOptions &options);
