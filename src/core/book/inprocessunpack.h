#pragma once

#include <QElapsedTimer>
#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>
#include <functional>

class BranchContext;
struct BranchResult;

// Thrown from an in-process reader's callback once the open was stopped
// (another open, the folder command, the window's close): it unwinds the
// reader, which holds nothing that outlives it, back to its branch.
struct UnpackStopped {};

// What the branches of our own readers (.cbv, .ilib, .wes) share while a
// book unpacks on the GUI thread: they learn where every record lands from
// the records' headers first, so the book's pages are known before their
// data, the first page's record is unpacked before the rest and shown, and
// each later file counts as written once the reader has moved past it. The
// window stays live through pump(), and a stop of the open ends the reader
// there. Lives for the branch's unpacking.
class InProcessUnpack {
public:
    // `result` is the branch's: a failure leaves it as failed() says.
    InProcessUnpack(BranchContext &context, BranchResult &result);
    ~InProcessUnpack();
    InProcessUnpack(const InProcessUnpack &) = delete;
    InProcessUnpack &operator=(const InProcessUnpack &) = delete;

    // Runs the waiting events now and then (at most once a frame), or
    // `always`; throws UnpackStopped when the open was stopped. Quiet while
    // an exception unwinds the reader.
    void pump(bool always = false);

    // `targets`: per record of the book, in the order the reader writes
    // them, its path below the workspace ("" for a record that writes
    // nothing). Tells the open the pages these make.
    void pagesKnown(const QStringList &targets);
    // The record that holds the first page, to be unpacked before the rest;
    // -1 when there is none, or when another record writes a file of its
    // name (case aside): which one stays is then the rest's business.
    int firstRecord() const { return m_first; }
    // Runs `unpack`, which writes firstRecord() alone, then shows the page.
    // When it fails, what it made goes again and the rest takes the record
    // in its turn, so the failure comes where it always did.
    void unpackFirst(const std::function<void()> &unpack);
    // Asked by the reader before record `index` of the whole book: whether
    // it writes it (not the first page's record once that is written). The
    // record taken before it is complete by then.
    bool takes(int index);
    // Runs `unpack`, the branch's whole unpacking, and tells how it ended:
    // false when the open was stopped (UnpackStopped ended the reader). Any
    // other failure is failed() and goes on up to end the open; a write the
    // system refused (WriteRefused) first takes away all the unpack wrote.
    bool run(const std::function<void()> &unpack);
    // The open failed: the result has no pages, uncounted, as before the
    // unpack; a first page written ahead of its turn goes again, so the
    // workspace holds what the unpack in order would have left, and that is
    // what the result lists as extracted, to go with the next book.
    void failed();

private:
    void complete(int index);
    // Takes away the first page's file and the folders made for it alone.
    void removeFirst();

    BranchContext &m_context;
    BranchResult &m_result;
    QElapsedTimer m_frame;
    QStringList m_targets;
    QHash<QString, int> m_lastRecord; // target -> the last record writing it
    int m_first = -1;
    bool m_firstWritten = false;
    bool m_firstReached = false;
    QStringList m_madeFolders;        // made for the first page alone, deepest last
    int m_taken = -1;
    QSet<QString> m_before;           // what the workspace held before the unpack
};
