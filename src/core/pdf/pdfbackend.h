#pragma once

#include "core/archives/worker.h"

#include <QByteArray>

// PDF books in the extraction worker (vumo-extract --worker pdf): every page
// becomes one picture in DIR, named by its number zero-padded to the width
// of the page count (0001.jpg, 0002.png, ...) so that name order is page
// order. The names are told before any page is written (Planned), then each
// page in turn (Entry, Started, Done), the first page first. A page whose
// only content is one JPEG covering it is written as that JPEG's own bytes;
// any other page as the engine draws it, in PNG (PdfDocument).
//
// A book that needs a password ends with FailureText::PdfNeedsPassword when
// `password` is empty and with FailureText::PdfWrongPassword when it is not
// the book's; a file that is no PDF ends without success and no text. Pages
// the engine cannot read are left out and told once in a message.
WorkerOutcome RunPdfBackEnd(const QString &book, const QString &dir, const BookOptions &options,
                            const QByteArray &password, WorkerReport &report);

// Whether `book` opens with `password` (vumo-extract --worker pdfcheck), for
// asking a password before the open begins: ok when it does, else the same
// texts as RunPdfBackEnd. Nothing is written and no page is read.
WorkerOutcome RunPdfPasswordCheck(const QString &book, const QByteArray &password);

// The book's password as the reader hands it to the worker: standard input
// up to its end, at most 1024 bytes, the last line break dropped.
QByteArray ReadPasswordFrom(int fd);
