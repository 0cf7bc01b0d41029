#pragma once

#include "gui/base/prompter.h"

#include <QList>
#include <QPair>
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
    QStringList textQuestions;     // askText labels, in order
    QStringList textStarts;        // what each text question started as
    QStringList textAnswers;       // answers for askText, taken in order (none left = cancel)
    QStringList numberQuestions;   // askNumber labels, in order
    QList<int> numberStarts;       // what each number question started at
    QList<QPair<int, int>> numberRanges;   // each number question's min and max
    QList<int> numberAnswers;      // answers for askNumber, taken in order (none left = cancel)
    QStringList colourQuestions;   // askColour titles, in order
    QList<QColor> colourStarts;    // the colour each colour dialog started at
    QList<QColor> colourAnswers;   // answers for askColour, taken in order (none left = cancel)
    QStringList passwordQuestions; // askPassword labels, in order
    QStringList passwordAnswers;   // answers for askPassword, taken in order (none left = cancel)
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
    bool askText(QWidget *, const QString &label, QString *text) override;
    bool askNumber(QWidget *, const QString &label, int min, int max, int *value) override;
    bool askColour(QWidget *, const QString &title, QColor *colour) override;
    bool askPassword(QWidget *, const QString &label, QString *password) override;
};
