#pragma once

#include "app/tfrmreader.h"
#include "support/recordingprompter.h"

#include <QTemporaryDir>
#include <memory>

// A real main window for a test: its program file, workspace parent,
// settings, bookmarks, reading history and kept thumbnails live in a private
// temporary folder; questions go to `prompter`.
struct ReaderFixture {
    QTemporaryDir root;          // program folder, temp folder, config home
    RecordingPrompter prompter;
    QString workerProgram;       // the window's worker; "" for the real one
    std::unique_ptr<TfrmReader> reader;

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
