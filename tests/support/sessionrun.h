#pragma once

#include "core/book/booksink.h"
#include "core/pages/bookoptions.h"

#include <QString>
#include <QStringList>

// A sink that keeps the messages, says OK to every question and runs the
// events while the open waits.
class RecordingSink : public BookSink {
public:
    QStringList messages;
    void progress(int, int) override {}
    void progressDone() override {}
    void showStatus(const QString &) override {}
    void hideStatus() override {}
    void message(const QString &text) override { messages << text; }
    bool askOkCancel(const QString &) override { return true; }
    QStringList passwordQuestions;   // askPassword texts, in order
    QStringList passwordAnswers;     // taken in order; none left is Cancel
    std::optional<QString> askPassword(const QString &text) override
    {
        passwordQuestions << text;
        if (passwordAnswers.isEmpty())
            return std::nullopt;
        return passwordAnswers.takeFirst();
    }
    void pump(bool wait) override;
};

// Opens a book the way vumo-extract does (a BookSession over `dir`, the real
// worker and 7zz), with any book options, and keeps what the open reported.
struct SessionRun {
    QStringList pages;       // relative to `dir`, in page order
    QStringList messages;    // in order
    QString error;           // the text an error ended the open with
    bool refused = false;    // refused before the open began (kind, folder, space, password)
    bool opened = false;
    QStringList passwordQuestions;   // the password questions the open asked
};

SessionRun OpenWithSession(const QString &book, const QString &dir, const BookOptions &options,
                           const QStringList &passwords = {});
