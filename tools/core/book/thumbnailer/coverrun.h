#pragma once

#include <QString>

// What one cover takes: the book, the largest side the picture may have, the
// file the PNG goes into, the private folder the book unpacks into, and the
// extraction worker ("" for vumo-extract beside this program).
struct CoverJob {
    QString book;
    int size = 0;
    QString output;
    QString workDir;
    QString workerProgram;
};

// Opens the book with the reader's own open (BookSession, default Reading
// options) until its first page by the reader's page order is on disk, stops
// the open there, decodes that page with the reader's decoders and writes it,
// scaled to at most `size` pixels on its long side (never enlarged), as a PNG
// into `output`. Runs its own QCoreApplication. 0 on success; 1 when the
// book cannot be opened, has no page or its first page cannot be decoded or
// written.
int MakeCover(int argc, char **argv, const CoverJob &job);
