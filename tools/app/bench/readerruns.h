#pragma once

#include "app/tfrmreader.h"
#include "core/base/readingsettings.h"
#include "gui/base/prompter.h"

#include <QApplication>
#include <QString>
#include <QStringList>

#include <memory>

class PageView;

// The application of the tool: notices when the page view has painted a
// picture, which is when a page is on screen.
class BenchApplication : public QApplication {
public:
    BenchApplication(int &argc, char **argv) : QApplication(argc, argv) {}
    bool notify(QObject *receiver, QEvent *event) override;

    // From now on, note the end of the first paint of `view` with a picture.
    void arm(PageView *view);
    // Milliseconds (NowMs) of that paint, or a negative number before it.
    double paintedAt() const { return m_paintedAt; }

private:
    PageView *m_view = nullptr;
    double m_paintedAt = -1.0;
};

// A prompter that never asks anyone and remembers what it would have said.
class BenchPrompter : public Prompter {
public:
    void showMessage(QWidget *, const QString &text) override { messages << text; }
    void showError(QWidget *, const QString &text) override { messages << text; }
    bool askOkCancel(QWidget *, const QString &text) override
    {
        messages << text;
        return false;
    }
    QString chooseOpenFile(QWidget *, const QString &, const QStringList &, const QStringList &) override
    {
        return {};
    }
    QString chooseFolder(QWidget *, const QString &) override { return {}; }
    QStringList messages;
};

// A real main window on the offscreen platform, with its program file,
// settings and workspace under `root`.
class ReaderUnderTest {
public:
    ReaderUnderTest(BenchApplication &app, const QString &root);
    ~ReaderUnderTest();
    TfrmReader &reader() { return *m_reader; }
    BenchPrompter &prompter() { return m_prompter; }

    struct OpenTimes {
        double firstPage = -1;   // OpenBook until the first page was painted
        double strip = -1;       // OpenBook until it returned with the strip complete
        double stripBuild = -1;  // the strip's own part: its caption until OpenBook returned
        bool stripFromCache = false;
        QString problem;         // a message the reader showed, or why it failed
    };
    // Opens a book (or a folder, for a path without an extension that is a
    // folder) as the user would, after clearing the previous book untimed.
    // The kept thumbnails are forgotten first unless `keptStrips` is set, so
    // a strip is made afresh.
    OpenTimes timeOpen(const QString &book, bool keptStrips = false);
    // Waits for the strips being kept, then forgets every kept strip.
    void forgetKeptStrips();
    // Next page from page 1 until page 2 was painted.
    double timePageTurn();
    // The reading options the following runs use (all off at the start).
    void setReading(const ReadingSettings &options);
    // The strip alone, for the open book.
    double timeStrip();
    // Forgets the open book: its files, thumbnails and picture (untimed).
    void clearBook();

private:
    bool waitForPaint(double timeoutMs);

    BenchApplication &m_app;
    BenchPrompter m_prompter;
    std::unique_ptr<TfrmReader> m_reader;
};

struct WaitCpu {
    double cpuMs = -1;    // the reader's own processor time while 7zz ran
    double wallMs = -1;   // how long 7zz ran, all its runs together
};
// Opens the 7z book and measures the reader's CPU time while 7zz runs.
WaitCpu MeasureWaitCpu(ReaderUnderTest &r, const QString &book7z);

// Opens `book` in a fresh reader and returns the peak resident memory of this
// process (VmHWM) in kB once the strip is complete. Run in its own process.
long MemoryRun(BenchApplication &app, const QString &root, const QString &book);
