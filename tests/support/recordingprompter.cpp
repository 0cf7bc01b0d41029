#include "support/recordingprompter.h"

void RecordingPrompter::showMessage(QWidget *, const QString &text)
{
    messages << text;
    if (onMessage)
        onMessage(text);
}

void RecordingPrompter::showError(QWidget *, const QString &text)
{
    errors << text;
    if (onError)
        onError(text);
}

bool RecordingPrompter::askOkCancel(QWidget *, const QString &text)
{
    questions << text;
    return answerOkCancel(text);
}

QString RecordingPrompter::chooseOpenFile(QWidget *, const QString &lastOpened,
                                          const QStringList &descriptions,
                                          const QStringList &patterns)
{
    dialogStarts << lastOpened;
    lastFilterDescriptions = descriptions;
    lastFilterPatterns = patterns;
    return openFileAnswers.isEmpty() ? QString() : openFileAnswers.takeFirst();
}

QString RecordingPrompter::chooseFolder(QWidget *, const QString &lastOpened)
{
    dialogStarts << lastOpened;
    return folderAnswers.isEmpty() ? QString() : folderAnswers.takeFirst();
}

bool RecordingPrompter::askText(QWidget *, const QString &label, QString *text)
{
    textQuestions << label;
    textStarts << *text;
    if (textAnswers.isEmpty())
        return false;
    *text = textAnswers.takeFirst();
    return true;
}

bool RecordingPrompter::askNumber(QWidget *, const QString &label, int min, int max, int *value)
{
    numberQuestions << label;
    numberStarts << *value;
    numberRanges << qMakePair(min, max);
    if (numberAnswers.isEmpty())
        return false;
    *value = numberAnswers.takeFirst();
    return true;
}

bool RecordingPrompter::askColour(QWidget *, const QString &title, QColor *colour)
{
    colourQuestions << title;
    colourStarts << *colour;
    if (colourAnswers.isEmpty())
        return false;
    *colour = colourAnswers.takeFirst();
    return true;
}

bool RecordingPrompter::askPassword(QWidget *, const QString &label, QString *password)
{
    passwordQuestions << label;
    if (passwordAnswers.isEmpty())
        return false;
    *password = passwordAnswers.takeFirst();
    return true;
}
