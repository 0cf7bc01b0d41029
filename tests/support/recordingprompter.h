#pragma once

#include "gui/base/prompter.h"

#include <QStringList>
#include <functional>

// Answers the reader's questions from a test and keeps every text shown.
class RecordingPrompter : public Prompter {
public:
    QStringList messages;      // showMessage texts, in order
    QStringList errors;        // showError texts, in order
    QStringList questions;     // askOkCancel texts, in order
    QStringList openFileAnswers;   // answers for the open dialog, taken in order ("" = cancel)
    QStringList folderAnswers;     // answers for the folder dialog, taken in order
    QStringList lastFilterDescriptions;
    QStringList lastFilterPatterns;
    QStringList dialogStarts;      // what each open or folder dialog was to start at, in order
    std::function<bool(const QString &)> answerOkCancel = [](const QString &) { return true; };
    // Runs inside showMessage, like a modal box's own event loop would.
    std::function<void(const QString &)> onMessage;
    // Likewise inside showError.
    std::function<void(const QString &)> onError;

    void showMessage(QWidget *, const QString &text) override;
    void showError(QWidget *, const QString &text) override;
    bool askOkCancel(QWidget *, const QString &text) override;
    QString chooseOpenFile(QWidget *, const QString &lastOpened, const QStringList &descriptions,
                           const QStringList &patterns) override;
    QString chooseFolder(QWidget *, const QString &lastOpened) override;
};
