#pragma once

#include "core/book/booksink.h"

#include <QElapsedTimer>
#include <QTimer>

class Prompter;
class QProgressBar;
class QStatusBar;
class QWidget;

// The reader window's side of an open: progress on the tool bar's bar, the
// status line in the status bar, messages and questions through the prompter
// with the window as their parent.
class WindowBookSink : public BookSink {
public:
    WindowBookSink(QWidget *window, Prompter &prompter, QProgressBar *bar, QStatusBar *status);

    void progress(int value, int maximum) override;
    void progressDone() override;
    void showStatus(const QString &text) override;
    void hideStatus() override;
    void message(const QString &text) override;
    bool askOkCancel(const QString &text) override;
    std::optional<QString> askPassword(const QString &text) override;
    void pump(bool wait) override;

private:
    void resumePainting();

    QWidget *m_window;
    Prompter &m_prompter;
    QProgressBar *m_bar;
    QStatusBar *m_status;
    QElapsedTimer m_frame;   // since the bar was last painted
    QTimer m_resume;         // paints a value left waiting once events run
};
