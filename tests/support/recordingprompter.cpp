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
