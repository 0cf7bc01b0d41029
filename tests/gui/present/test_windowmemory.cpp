// Remember Window: the window's bounds, maximised state and thumbnail strip
// stored at close and given back at the next start, on the real window.
#include "core/base/readingsettings.h"
#include "core/base/settingsstore.h"
#include "core/base/windowplacement.h"
#include "gui/aids/thumbnailbrowser.h"
#include "gui/present/presentation.h"
#include "gui/present/readingmenu.h"
#include "support/fixtures.h"
#include "support/readerfixture.h"
#include "support/readingsteps.h"

#include <QAction>
#include <QFrame>
#include <QGuiApplication>
#include <QScreen>
#include <QToolButton>
#include <QtTest>

namespace {

// Starts the reader, changes or prepares its window placement, and compares what the next start
// shows with what ReadWindowPlacement() finds in the settings file. Two tests go through
// restart(), which closes and destroys the window before starting a new one; the placement table
// writes the file by hand instead. The option has to be on for a placement to be stored or used,
// so tests switch it on themselves or write it to the file.
QString programOf(const ReaderFixture &f)
{
    return f.programDir() + "/vumo-reader";
}

// Any pointer into the old window is invalid afterwards, so callers take the returned one.
TfrmReader &restart(ReaderFixture &f)
{
    f.close();
    f.reader.reset();
    return f.start();
}

// The fallback in these tests: its corner replaces an unusable stored place, and all of it applies
// while the option is off.
const QRect kDesigned(246, 107, 810, 572); // where the window opens by design

} // namespace

class TestWindowMemory : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { PrepareReaderTests(); }

    // The window as it was at close comes back at the next start.
    void keptAcrossRestart_data()
    {
        QTest::addColumn<bool>("maximized");
        QTest::addColumn<bool>("strip");
        QTest::newRow("normal") << false << false;
        QTest::newRow("normal, strip") << false << true;
        QTest::newRow("maximised, strip") << true << true;
        QTest::newRow("maximised") << true << false;
    }
    void keptAcrossRestart()
    {
        QFETCH(bool, maximized);
        QFETCH(bool, strip);
        const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
        // Derived from the screen at hand, so the window fits on it and differs from its maximised
        // size.
        const QRect bounds(area.x() + 40, area.y() + 30, area.width() / 2, area.height() / 2);
        ReaderFixture f;
        TfrmReader *r = &f.start();
        TurnReadingOn(*r, ReadingOption::RememberWindow);
        r->show();
        QVERIFY(QTest::qWaitForWindowExposed(r));
        r->setGeometry(bounds);
        QTRY_COMPARE(r->geometry(), bounds);
        if (strip)
            r->thumbs().btnBrowserClick();
        if (maximized) {
            // Maximised only after the normal bounds have been reached, because those are what
            // must be stored, not the maximised size.
            r->showMaximized();
            QTRY_VERIFY(r->isMaximized());
        }

        r = &restart(f);
        QCOMPARE(ReadingTick(*r, ReadingOption::RememberWindow)->isChecked(), true);
        QCOMPARE(r->isMaximized(), maximized);
        // The new window has not been shown yet, so isVisible() would be false in every row;
        // isVisibleTo() tells whether the strip would appear with it.
        QCOMPARE(r->pnlBrowser->isVisibleTo(r), strip);
        QCOMPARE(r->btnBrowser->isChecked(), strip);
        if (!maximized)
            QCOMPARE(r->geometry(), bounds);
        const WindowPlacement kept = ReadWindowPlacement(programOf(f));
        // Checked in the maximised rows too, where the window's own geometry cannot be compared.
        QCOMPARE(kept.bounds, bounds);
        QCOMPARE(kept.maximized, maximized);
        QCOMPARE(kept.strip, strip);
        r->show();
        QVERIFY(QTest::qWaitForWindowExposed(r));
        QTRY_COMPARE(r->isMaximized(), maximized);
    }

    // A stored place on no screen there is now gives way to the window's
    // own; the size stays, within the screen.
    void placeOnAScreen_data()
    {
        QTest::addColumn<QPoint>("stored");
        QTest::addColumn<bool>("kept");
        const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
        QTest::newRow("on the screen") << area.topLeft() + QPoint(10, 10) << true;
        // 500 pixels beyond the right edge of the primary screen.
        QTest::newRow("right of every screen") << QPoint(area.right() + 500, area.top()) << false;
        QTest::newRow("above every screen") << QPoint(area.left(), area.top() - 400) << false;
        // The corner is still on the screen, but only about 10 pixels of the window's height would
        // show, so the place is refused.
        QTest::newRow("title bar off the bottom")
            << QPoint(area.left(), area.bottom() - 10) << false;
    }
    void placeOnAScreen()
    {
        QFETCH(QPoint, stored);
        QFETCH(bool, kept);
        ReaderFixture f;
        const QSize size(400, 300);
        QVERIFY(WriteBytes(SettingsStore::settingsPathFor(programOf(f)),
                           QString("[Reading]\r\nRememberWindow=\"1\"\r\n[Window]\r\nLeft=%1\r\n"
                                   "Top=%2\r\nWidth=400\r\nHeight=300\r\n")
                               .arg(stored.x())
                               .arg(stored.y())
                               .toUtf8()));
        TfrmReader &r = f.start();
        // The size is 400 x 300 either way; only the corner changes, to 246, 107 when the stored
        // one is refused.
        QCOMPARE(r.geometry(), QRect(kept ? stored : kDesigned.topLeft(), size));
        QVERIFY(!r.isMaximized());
        QVERIFY(!r.pnlBrowser->isVisibleTo(&r));
    }

    // Off (the default), the window opens where it always does and nothing
    // of it is stored, whatever the file holds.
    void offByDefault()
    {
        ReaderFixture f;
        QVERIFY(WriteBytes(SettingsStore::settingsPathFor(programOf(f)),
                           "[Window]\r\nLeft=10\r\nTop=10\r\nWidth=300\r\nHeight=200\r\n"
                           "Maximized=\"1\"\r\nStrip=\"1\"\r\n"));
        TfrmReader *r = &f.start();
        QVERIFY(!ReadingTick(*r, ReadingOption::RememberWindow)->isChecked());
        QCOMPARE(r->geometry(), kDesigned);
        QVERIFY(!r->pnlBrowser->isVisibleTo(r));
        // Moved while the option is off, so that a placement stored by mistake would differ from
        // the one in the file.
        r->setGeometry(50, 60, 500, 400);
        r = &restart(f);
        QCOMPARE(r->geometry(), kDesigned);
        // The file still holds the bounds written at the top, neither the moved ones nor the
        // designed ones.
        QCOMPARE(ReadWindowPlacement(programOf(f)).bounds, QRect(10, 10, 300, 200));
    }
};

QTEST_MAIN(TestWindowMemory)
#include "test_windowmemory.moc"
