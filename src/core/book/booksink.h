#pragma once

#include <QString>

#include <optional>

// Where an open of a book reports while it runs, and the one question it may
// ask. The reader's window puts these on its progress bar, status bar and
// message boxes; vumo-extract on its console. Every call comes on the thread
// that runs the open, in the order the open makes them.
class BookSink {
public:
    virtual ~BookSink() = default;

    // The open's progress: `value` out of `maximum`.
    virtual void progress(int value, int maximum) = 0;
    // The progress back to 0 at the end of a stage; the maximum stays.
    virtual void progressDone() = 0;
    // A status line naming what is being done; shown (also with "") until
    // hideStatus(), which clears it.
    virtual void showStatus(const QString &text) = 0;
    virtual void hideStatus() = 0;
    // A message the user must have seen before the open goes on.
    virtual void message(const QString &text) = 0;
    // A note, once the pages are in, about what the open's options left out
    // of the book. Shown as a message; a sink whose user has no such
    // options to change may leave it out.
    virtual void notice(const QString &text) { message(text); }
    // An OK/Cancel question; true for OK.
    virtual bool askOkCancel(const QString &text) = 0;
    // A book's password, asked with `text` (which says why: the book is
    // protected, or the last answer was wrong); nothing for Cancel. A sink
    // that cannot ask answers nothing.
    virtual std::optional<QString> askPassword(const QString &text)
    {
        Q_UNUSED(text);
        return std::nullopt;
    }
    // Runs the events that are waiting, so the program stays alive during a
    // long open; with `wait`, first sleeps until at least one comes.
    virtual void pump(bool wait = false) = 0;
};
