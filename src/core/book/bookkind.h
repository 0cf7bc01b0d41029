#pragma once

#include <QList>
#include <QString>
#include <QStringList>

class BookOpener;

// A kind of book file the reader opens, told by the upper-cased extension of
// the file's name: what selects it, how the open dialog offers it, and the
// branch of the opener that runs its back-end. Adding a kind is adding a row
// to BookKinds() and a branch to BookOpener.
struct BookKindRow {
    QStringList extensions;      // upper-cased with the dot (".CBZ"); the first names the kind
    QString filterDescription;   // its group in the open dialog ("": in the first group only)
    QString filterPatterns;      // that group's "*.a;*.b"
    void (BookOpener::*branch)(const QString &F);
    // What the book takes unpacked, from its headers (unpackedsize.h); -1
    // when that is not known before its branch runs.
    qint64 (*unpackedSize)(const QString &path);
    // Whether the book is locked, so that its password is asked before the
    // shown book goes (pdflock.h); null for a kind that never is.
    bool (*locked)(const QString &path);
};

// Every kind, in the order the open dialog offers them.
const QList<BookKindRow> &BookKinds();

// The kind whose extensions hold the upper-cased extension of `path` (from
// the last dot of the file name on); null when no kind does.
const BookKindRow *BookKindOf(const QString &path);

// The open dialog's groups, in order: all known kinds, one group per kind,
// all files.
QStringList OpenDialogDescriptions();
QStringList OpenDialogPatterns();
