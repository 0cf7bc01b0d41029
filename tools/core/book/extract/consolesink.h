#pragma once

#include "core/book/booksink.h"

#include <QSet>

// vumo-extract's side of an open: messages, notes and questions on standard
// error, one a line; progress and the status line are not shown. A question
// is answered OK the first time it is asked and Cancel when the same one
// comes again (a .wes volume that is still missing).
class ConsoleSink : public BookSink {
public:
    void progress(int, int) override {}
    void progressDone() override {}
    void showStatus(const QString &) override {}
    void hideStatus() override {}
    void message(const QString &text) override;
    // Told as a message: a script that extracts a book must learn that the
    // pages it got are not all the book has.
    void notice(const QString &text) override { message(text); }
    bool askOkCancel(const QString &text) override;
    void pump(bool wait) override;

private:
    QSet<QString> m_asked;
};
