#pragma once

#include "app/tfrmreader.h"
#include "support/recordingprompter.h"

#include <QScrollArea>
#include <QTemporaryDir>
#include <functional>
#include <memory>
#include <optional>

// A real main window for a test: its program file, workspace parent,
// settings, bookmarks, reading history and kept thumbnails live in a private
// temporary folder; questions go to `prompter`.
struct ReaderFixture {
    QTemporaryDir root;          // program folder, temp folder, config home
    RecordingPrompter prompter;
    QString workerProgram;       // the window's worker; "" for the real one
    // The desktop's colour scheme as the window asks it: no portal, unless a
    // test says otherwise (the machine's own desktop never decides).
    std::function<std::optional<unsigned>()> colorScheme = [] { return std::nullopt; };
    std::unique_ptr<TfrmReader> reader;
    bool library = false;        // the Open menu's Library entry and --library

    ReaderFixture();
    // Creates the window, passing `arguments` as its command line, and opens
    // the command line's book (the window is not shown).
    TfrmReader &start(const QStringList &arguments = {});
    // Only creates the window: the command line's book waits for
    // OpenStartBook, as in the program's start-up.
    TfrmReader &create(const QStringList &arguments = {});
    QString programDir() const { return root.path() + QStringLiteral("/prog"); }
    QString tempDir() const { return root.path() + QStringLiteral("/tmp"); }
    QString dataDir() const { return root.path() + QStringLiteral("/data"); }
    QString stateDir() const { return root.path() + QStringLiteral("/state"); }
    QString cacheDir() const { return root.path() + QStringLiteral("/cache"); }
    // Closes the window as the frame's close box would.
    void close();
};

// Call once in initTestCase: test mode for QStandardPaths, and the config
// home pointed into a folder of its own.
void PrepareReaderTests();

// What the reader says once of a book whose pages of one name in several
// folders were written over each other: none, or `lost` pages not shown.
inline QStringList SameNamesMessages(int lost)
{
    if (lost == 0)
        return {};
    if (lost == 1)
        return {QStringLiteral("1 page of this book has the same name as another and was not "
                               "shown. Options > Reading > Keep Book Folders shows them all.")};
    return {QStringLiteral("%1 pages of this book have the same names as others and were not "
                           "shown. Options > Reading > Keep Book Folders shows them all.")
                .arg(lost)};
}

// A stopped open: while a book unpacks, `then` comes: "book" opens
// `second`, "folder" runs the folder command on `folder`, "close" closes
// the window.
void InterruptOpen(ReaderFixture &f, const QString &then, const QString &second,
                   const QString &folder);
// How InterruptOpen's open must end in the workspace `ws`: the second book
// (`secondName`, one page only.jpg 50 pixels wide) alone, the folder's two
// pages with the workspace empty, or the workspace gone with the window.
void CheckInterruptedOpenEnd(ReaderFixture &f, const QString &ws, const QString &then,
                             const QString &secondName);

// The viewing area's cursor: the busy one while a page waits for its file.
inline Qt::CursorShape ViewingAreaCursor(TfrmReader &r)
{
    return r.ScrollBox1->cursor().shape();
}
