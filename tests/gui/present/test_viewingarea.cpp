// The viewing area as a user meets it on the real main window.
#include "core/base/settingsstore.h"
#include "core/present/backgroundart.h"
#include "gui/present/backgrounds.h"
#include "gui/present/presentation.h"
#include "gui/present/viewmodes.h"
#include "gui/viewer/navigation.h"
#include "gui/viewer/pagedisplay.h"
#include "gui/viewer/pageview.h"
#include "support/fixtures.h"
#include "support/readerfixture.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSlider>
#include <QtTest>

namespace {

QAction *backgroundEntry(TfrmReader &r, const QString &caption)
{
    for (QAction *a : r.presentation().backgrounds().entries())
        if (a->text() == caption)
            return a;
    return nullptr;
}

void sendWheel(QWidget *target, int delta)
{
    const QPointF at(5, 5);
    QWheelEvent e(at, target->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton,
                  Qt::NoModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(target, &e);
}

} // namespace

class TestViewingArea : public QObject {
    Q_OBJECT
private:
    QTemporaryDir pics;
    QString book() const { return pics.path() + QStringLiteral("/book"); }

private slots:
    void initTestCase()
    {
        PrepareReaderTests();
        // Tall pages: 600 x 900 (60 x 90 at the smallest scale), 300 x 1800.
        QVERIFY(WritePng(book() + "/p1.png", MakeTestPicture(600, 900, 1)));
        QVERIFY(WritePng(book() + "/p2.png", MakeTestPicture(300, 1800, 2)));
        QVERIFY(WritePng(book() + "/p3.png", MakeTestPicture(300, 1800, 3)));
    }

    // Beside a small page the background shows, not a grey block as tall as
    // the page from the viewing area's left edge; the page keeps its pixels.
    void backgroundShowsBesideThePage_data()
    {
        QTest::addColumn<int>("position");
        QTest::newRow("smallest scale") << 0;
        QTest::newRow("full size") << 5;
    }
    void backgroundShowsBesideThePage()
    {
        QFETCH(int, position);
        ReaderFixture f;
        TfrmReader &r = f.start({book()});
        r.show();
        QVERIFY(QTest::qWaitForWindowExposed(&r));
        backgroundEntry(r, "Whirl")->trigger();
        r.TrackBar1->setValue(position);
        const int left = r.imgPage->x();
        QVERIFY(left > 100);
        QVERIFY(r.imgPage->height() > 50);

        const QImage shown = r.ScrollBox1->viewport()->grab().toImage();
        const QImage whirl = BackgroundPicture(5);
        const int bottom = qMin(r.imgPage->height(), shown.height()) - 1;
        for (const QPoint at : {QPoint(10, 10), QPoint(left - 1, bottom), QPoint(left / 2, bottom / 2)})
            QCOMPARE(QColor(shown.pixel(at)), QColor(whirl.pixel(at.x() % 200, at.y() % 200)));
        const QImage page = r.imgPage->grab().toImage();
        QCOMPARE(QColor(shown.pixel(left + 3, 3)), QColor(page.pixel(3, 3)));

        // With no background the same place is the viewing area's grey.
        backgroundEntry(r, "None")->trigger();
        QCOMPARE(QColor(r.ScrollBox1->viewport()->grab().toImage().pixel(10, 10)),
                 QColor(0x80, 0x80, 0x80));
    }

    // A right-click anywhere in the viewing area opens the page's menu at the
    // pointer: on the page, beside it, below it.
    void contextMenuAnywhereInTheViewingArea()
    {
        ReaderFixture f;
        TfrmReader &r = f.start({book()});
        r.show();
        r.move(0, 0);   // the menu fits on the screen at every point below
        QVERIFY(QTest::qWaitForWindowExposed(&r));
        QTRY_COMPARE(r.pos(), QPoint(0, 0));
        r.TrackBar1->setValue(0);   // a 60 x 90 page in the middle
        QWidget *viewport = r.ScrollBox1->viewport();
        const QPoint pageAt = r.imgPage->mapTo(viewport, QPoint(5, 5));
        for (const QPoint at : {pageAt, QPoint(10, 10), QPoint(10, 200), QPoint(450, 300)}) {
            QWidget *target = viewport->childAt(at);
            if (!target)
                target = viewport;
            const QPoint global = viewport->mapToGlobal(at);
            QContextMenuEvent e(QContextMenuEvent::Mouse, target->mapFromGlobal(global), global);
            QCoreApplication::sendEvent(target, &e);
            QTRY_VERIFY2(r.popSystem->isVisible(), qPrintable(target->objectName()));
            QCOMPARE(r.popSystem->pos(), global);
            r.popSystem->close();
        }
        // Its entries work from there: Next turns the page.
        r.Next1->trigger();
        QCOMPARE(r.lblPage->text(), QString("Page 2/3"));
    }

    // The track bar takes no focus: a notch over it scrolls the page as a
    // notch goes to the focused control, and the scale stays.
    void wheelOverTheTrackBarScrollsThePage()
    {
        ReaderFixture f;
        TfrmReader &r = f.start({book()});
        r.show();
        QVERIFY(QTest::qWaitForWindowExposed(&r));
        QScrollBar *bar = r.ScrollBox1->verticalScrollBar();
        QVERIFY(bar->maximum() > 300);
        QCOMPARE(r.TrackBar1->focusPolicy(), Qt::NoFocus);

        r.imgPage->setFocus();
        sendWheel(r.TrackBar1, -120);
        QCOMPARE(r.TrackBar1->value(), 5);
        QCOMPARE(r.imgPage->scale(), 1.0f);
        QCOMPARE(bar->value(), 100);   // the viewing area and the window
        sendWheel(r.TrackBar1, 120);
        QCOMPARE(bar->value(), 0);
        QCOMPARE(r.TrackBar1->value(), 5);

        r.imgPage->clearFocus();
        sendWheel(r.TrackBar1, -240);
        QCOMPARE(bar->value(), 100);   // 50 a notch when the window holds the focus
        QCOMPARE(r.TrackBar1->value(), 5);
    }

    // F11 switches fullscreen and Esc leaves it, as the menu entry does: the
    // tick, the window and the stored setting follow.
    void fullscreenByKey()
    {
        ReaderFixture f;
        TfrmReader &r = f.start({book()});
        ViewModes &v = r.presentation().viewModes();
        r.show();
        r.setGeometry(60, 40, 500, 400);
        QTRY_COMPARE(r.size(), QSize(500, 400));
        r.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&r));
        const QRect before = r.geometry();
        const QRect screen = QGuiApplication::primaryScreen()->geometry();

        // Esc outside fullscreen is left alone.
        QTest::keyClick(&r, Qt::Key_Escape);
        QVERIFY(!v.Fullscreen1->isChecked());

        r.imgPage->setFocus();
        QTest::keyClick(r.imgPage, Qt::Key_F11);
        QVERIFY(v.Fullscreen1->isChecked());
        QVERIFY(r.windowState().testFlag(Qt::WindowFullScreen));
        QVERIFY(r.windowFlags().testFlag(Qt::FramelessWindowHint));
        QTRY_COMPARE(r.geometry(), screen);
        QCOMPARE(QRect(v.FSavedLeft, v.FSavedTop, v.FSavedWidth, v.FSavedHeight), before);

        QTRY_VERIFY(QGuiApplication::focusWindow() == r.windowHandle());
        QTest::keyClick(QGuiApplication::focusWindow(), Qt::Key_Escape);
        QVERIFY(!v.Fullscreen1->isChecked());
        QVERIFY(!r.windowState().testFlag(Qt::WindowFullScreen));
        QVERIFY(!r.windowFlags().testFlag(Qt::FramelessWindowHint));
        QTRY_COMPARE(r.geometry(), before);

        QTRY_VERIFY(QGuiApplication::focusWindow() == r.windowHandle());
        QTest::keyClick(QGuiApplication::focusWindow(), Qt::Key_F11);
        QVERIFY(v.Fullscreen1->isChecked());
        f.close();
        QVERIFY(ReadReaderSettings(f.programDir() + "/vumo-reader").Fullscreen);
    }

    // Leaving fullscreen places the page again for the window's own width,
    // instead of leaving it where fullscreen's width put it.
    void leavingFullscreenCentresThePage()
    {
        ReaderFixture f;
        TfrmReader &r = f.start({book()});
        ViewModes &v = r.presentation().viewModes();
        r.show();
        r.setGeometry(60, 40, 500, 400);
        QTRY_COMPARE(r.size(), QSize(500, 400));
        r.navigation().ToolButton21Click();   // a page 300 wide
        QCOMPARE(r.imgPage->width(), 300);
        const int normalLeft = PageDisplay::CentredLeft(r.frameGeometry().width(), 300);
        QCOMPARE(r.imgPage->x(), normalLeft);

        v.Fullscreen1Click();
        QTRY_COMPARE(r.geometry(), QGuiApplication::primaryScreen()->geometry());
        QCOMPARE(r.imgPage->x(), normalLeft);   // entering keeps the page's place
        r.navigation().ToolButton21Click();
        const int fullLeft = PageDisplay::CentredLeft(r.frameGeometry().width(), 300);
        QVERIFY(fullLeft != normalLeft);
        QCOMPARE(r.imgPage->x(), fullLeft);

        v.Fullscreen1Click();
        QTRY_COMPARE(r.size(), QSize(500, 400));
        QCOMPARE(r.imgPage->x(), PageDisplay::CentredLeft(r.frameGeometry().width(), 300));
        QCOMPARE(r.lblPage->text(), QString("Page 3/3"));
    }
};

QTEST_MAIN(TestViewingArea)
#include "test_viewingarea.moc"
