/*
 * Drives the shown main window with key clicks and checks the page, scroll position, zoom or link
 * that results. One case reads a folder of tall pages with Space and Shift+Space, the other opens
 * a five-page book with Ctrl+O and tries the zoom, help and End keys. Both inputs are built once
 * in a shared temporary folder, and each case starts its own ReaderFixture on them.
 */
#include "gui/viewer/navigation.h"
#include "gui/viewer/pageview.h"
#include "support/archivewriters.h"
#include "support/fixtures.h"
#include "support/readerfixture.h"
#include "support/urlrecorder.h"

#include <QDesktopServices>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QSlider>
#include <QtTest>

// The keys beside the page keys, on the real main window.
class TestReadingKeys : public QObject {
    Q_OBJECT
private:
    UrlRecorder urls;
    QTemporaryDir pics;
    QString path(const QString &name) const { return pics.path() + QLatin1Char('/') + name; }

    QString makeFolder(const QString &name, int count, int width, int height) const
    {
        return MakePageFolder(path(name), count, width, height);
    }

private slots:
    void initTestCase()
    {
        PrepareReaderTests();
        // File links opened through QDesktopServices go to the recorder, so the help key ends up
        // in urls.opened instead of starting a program.
        QDesktopServices::setUrlHandler(QStringLiteral("file"), &urls, "open");
        // Tall pages, so that the page scrolls.
        makeFolder("tall", 3, 200, 2400);
        QList<ZipTestEntry> entries;
        for (int i = 1; i <= 5; ++i)
            entries << ZipTestEntry::file(QStringLiteral("p%1.jpg").arg(i).toLatin1(),
                                          TestJpegBytes(i));
        QVERIFY(WriteZip(path("five.cbz"), entries));
    }
    void cleanupTestCase() { QDesktopServices::unsetUrlHandler(QStringLiteral("file")); }

    void spaceReadsThroughTheBook()
    {
        ReaderFixture f;
        TfrmReader &r = f.start({path("tall")});
        r.show();
        QVERIFY(QTest::qWaitForWindowActive(&r));
        QScrollBar *bar = r.ScrollBox1->verticalScrollBar();
        // The page needs more than one screen of scrolling, else a single Space could reach the
        // bottom and the press count below would prove little.
        QVERIFY(bar->maximum() > bar->pageStep());

        // Down a screen at a time, then on to the next page from its top.
        int presses = 0;
        // Each press must either scroll down or turn the page. The cap of 20 ends the loop if the
        // steps are too small to get there.
        while (r.book.FPageIndex == 0 && presses < 20) {
            const int before = bar->value();
            QTest::keyClick(&r, Qt::Key_Space);
            ++presses;
            if (r.book.FPageIndex == 0)
                QVERIFY(bar->value() > before);
        }
        QCOMPARE(r.book.FPageIndex, 1);
        QCOMPARE(bar->value(), 0);
        // Three presses or more mean that at least two scrolled within the first page before the
        // last one turned it.
        QVERIFY(presses > 2);

        // Shift+Space at the top goes back to the previous page's bottom.
        QTest::keyClick(&r, Qt::Key_Space, Qt::ShiftModifier);
        QCOMPARE(r.book.FPageIndex, 0);
        QCOMPARE(bar->value(), bar->maximum());
        // Now the bar is at the bottom and not at the top, so the same key scrolls up and keeps
        // the page.
        QTest::keyClick(&r, Qt::Key_Space, Qt::ShiftModifier);
        QVERIFY(bar->value() < bar->maximum());
        QCOMPARE(r.book.FPageIndex, 0);

        // The ends of the book stay where they are.
        r.navigation().ToolButton19Click();
        QTest::keyClick(&r, Qt::Key_Space, Qt::ShiftModifier);
        QCOMPARE(r.book.FPageIndex, 0);
        QCOMPARE(bar->value(), 0);
        r.navigation().ToolButton22Click();
        // A new page starts at its top, so the bar is moved down by hand; otherwise Space would
        // just scroll.
        bar->setValue(bar->maximum());
        QTest::keyClick(&r, Qt::Key_Space);
        QCOMPARE(r.book.FPageIndex, 2);
        QCOMPARE(bar->value(), bar->maximum());
    }

    void keysForTheCommands()
    {
        ReaderFixture f;
        TfrmReader &r = f.start();
        r.show();
        QVERIFY(QTest::qWaitForWindowActive(&r));
        // No book: the track bar is disabled and the keys leave it.
        QTest::keyClick(&r, Qt::Key_Minus);
        QCOMPARE(r.TrackBar1->value(), 5);

        f.prompter.openFileAnswers = {path("five.cbz")};
        QTest::keyClick(&r, Qt::Key_O, Qt::ControlModifier);
        QCOMPARE(f.prompter.dialogStarts.size(), 1);
        QCOMPARE(r.book.FBookFile, path("five.cbz"));

        QTest::keyClick(&r, Qt::Key_Minus);
        QTest::keyClick(&r, Qt::Key_Minus);
        QCOMPARE(r.TrackBar1->value(), 3);
        QCOMPARE(r.imgPage->scale(), 0.7f);
        QTest::keyClick(&r, Qt::Key_Plus);
        QCOMPARE(r.TrackBar1->value(), 4);
        QTest::keyClick(&r, Qt::Key_Plus);
        QTest::keyClick(&r, Qt::Key_Plus);
        // From 4 two more steps would make 6, but the value stops at 5, where the scale is 1.0.
        QCOMPARE(r.TrackBar1->value(), 5);
        QCOMPARE(r.imgPage->scale(), 1.0f);

        // Forgets earlier links, so that the list compared holds just what F1 opens.
        urls.opened.clear();
        QTest::keyClick(&r, Qt::Key_F1);
        QCOMPARE(urls.opened,
                 QList<QUrl>{QUrl::fromLocalFile(f.programDir() + "/VumoReaderHelp.html")});
        // The page keys are as they were.
        QTest::keyClick(&r, Qt::Key_End);
        QCOMPARE(r.book.FPageIndex, 4);
    }
};

QTEST_MAIN(TestReadingKeys)
#include "test_readingkeys.moc"
