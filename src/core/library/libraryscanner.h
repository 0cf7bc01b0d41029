#pragma once

#include "core/pages/bookoptions.h"

#include <QString>
#include <QStringList>

#include <atomic>
#include <functional>

class LibraryIndex;
class ReadingPlaces;

// What one scan did.
struct ScanCounts {
    int found = 0;        // books under the folders
    int read = 0;         // whose directory was read (new or changed)
    int moved = 0;        // found again under a new path by their content
    int missing = 0;      // newly marked missing
    int unreadable = 0;   // of those read, whose directory could not be
    bool stopped = false;
    bool failed = false;  // the index refused a write (read-only, full disk)
    QStringList folders;  // every folder found under the added ones
};

// The folders a window watches for books coming and going: the added ones,
// then the folders under them from the shallowest down (`found`, in any
// order), at most `cap` in all, so a deep tree cannot use up the system's
// watches; books below the cap's reach come in with the next scan.
QStringList FoldersToWatch(const QStringList &added, const QStringList &found, int cap);

// Finds the books under the index's folders and brings the index up to
// date: a book whose size and time are as the index has them is not read
// again; new and changed books have their directory read (bookprobe.h) on a
// pool of threads and are written in batches, each batch one transaction,
// so a scan killed at any moment leaves every finished batch in the index.
// A book that vanished and turns up under another path with the same
// content key keeps its row (read mark, time added) and its reading place;
// the others are marked missing, never dropped.
class LibraryScanner {
public:
    static constexpr int kBatch = 256;

    // `places` (may be null) is where the reading places of moved books are
    // carried to their new paths.
    LibraryScanner(LibraryIndex &index, ReadingPlaces *places, const BookOptions &options);

    // After each batch and at the end: books handled so far and in all.
    std::function<void(int done, int total)> progress;
    // Set from any thread to end the scan after the batch that runs.
    std::atomic<bool> stop {false};
    int threads = 0;   // 0: one per core

    ScanCounts scan();

private:
    LibraryIndex &m_index;
    ReadingPlaces *m_places;
    BookOptions m_options;
};
