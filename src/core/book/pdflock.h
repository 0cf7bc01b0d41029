#pragma once

#include "core/book/branch.h"

#include <QByteArray>
#include <QString>

#include <functional>

class BookSink;

// Whether the PDF book at `path` is encrypted, as its trailer tells: its
// first or last 64 KiB name an /Encrypt dictionary (every trailer of an
// encrypted file does, the first page's of a linearised one included).
// Reads no more than that, so every open of a PDF can afford it.
bool PdfLooksLocked(const QString &path);

// A locked PDF's password, asked before the open begins, so that Cancel
// leaves the book on screen as it is. Each answer is tried by the worker
// (vumo-extract --worker pdfcheck), which writes nothing; a wrong one is
// asked again.
struct PdfUnlock {
    bool cancelled = false;
    // The password that opens the book; empty when it needs none, or when
    // the check could not run (the open then asks, as for any book).
    QByteArray password;
};
// `setStop` is handed how to stop a check while it runs, {} when none runs.
PdfUnlock UnlockPdf(const QString &path, const QString &workDir, BookSink &sink,
                    const BackEndPrograms &programs,
                    const std::function<void(std::function<void()>)> &setStop);
