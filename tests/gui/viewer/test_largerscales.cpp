#include "core/base/readingsettings.h"
#include "gui/viewer/navigation.h"
#include "gui/viewer/pagedisplay.h"
#include "gui/viewer/pageview.h"
#include "support/fixtures.h"
#include "support/readerfixture.h"
#include "support/readingsteps.h"

#include <QAction>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QSlider>
#include <QtTest>

// Larger Scales: the scale bar past 1.0, the steps of Ctrl with the wheel
// and the plus and minus keys, and the scale in force beside "Scale:", on
// the real main window.
class TestLargerScales : public QObject {
    Q_OBJECT
private:
    QTemporaryDir pics;
    QString book() const { return pics.path() + "/book"; } // 600 x 900, then 40 x 60

    static QAction *tick(TfrmReader &r) { return ReadingTick(r, ReadingOption::LargerScales); }

    // One notch of the wheel over the viewing area, with `modifiers`.
    static void notch(TfrmReader &r, bool up, Qt::KeyboardModifiers modifiers)
    {
        QWidget *area = r.ScrollBox1->viewport();
        const QPointF at(area->width() / 2.0, area->height() / 2.0);
        QWheelEvent e(at, area->mapToGlobal(at), QPoint(), QPoint(0, up ? 120 : -120), Qt::NoButton,
                      modifiers, Qt::NoScrollPhase, false);
        QApplication::sendEvent(area, &e);
    }

private slots:
    void initTestCase()
    {
        PrepareReaderTests();
        QVERIFY(WritePng(book() + "/p1.png", MakeTestPicture(600, 900, 1)));
        QVERIFY(WritePng(book() + "/p2.png", MakeTestPicture(40, 60, 2)));
    }

    // The bar keeps its six positions with the option off; on, it goes on to
    // 1.5, 2, 3 and 4 and the label shows the scale in force at every one.
    void barPositions_data()
    {
        QTest::addColumn<bool>("larger");
        QTest::addColumn<int>("position");
        QTest::addColumn<QSize>("view");
        QTest::addColumn<QString>("label");
        QTest::newRow("off, 0.5") << false << 2 << QSize(300, 450) << "Scale:";
        QTest::newRow("off, 1.0") << false << 5 << QSize(600, 900) << "Scale:";
        QTest::newRow("on, 0.5") << true << 2 << QSize(300, 450) << "Scale: 50%";
        QTest::newRow("on, 1.0") << true << 5 << QSize(600, 900) << "Scale: 100%";
        QTest::newRow("on, 1.5") << true << 6 << QSize(900, 1350) << "Scale: 150%";
        QTest::newRow("on, 2") << true << 7 << QSize(1200, 1800) << "Scale: 200%";
        QTest::newRow("on, 3") << true << 8 << QSize(1800, 2700) << "Scale: 300%";
        QTest::newRow("on, 4") << true << 9 << QSize(2400, 3600) << "Scale: 400%";
    }
    void barPositions()
    {
        QFETCH(bool, larger);
        QFETCH(int, position);
        QFETCH(QSize, view);
        QFETCH(QString, label);
        ReaderFixture f;
        TfrmReader &r = f.start({book()});
        QCOMPARE(r.TrackBar1->maximum(), 5);
        QVERIFY(!tick(r)->isChecked());
        if (larger)
            TurnReadingOn(r, ReadingOption::LargerScales);
        QCOMPARE(r.TrackBar1->maximum(), larger ? 9 : 5);
        QCOMPARE(r.TrackBar1->value(), 5);
        r.TrackBar1->setValue(position);
        QCOMPARE(r.imgPage->size(), view);
        QCOMPARE(r.Label1->text(), label);
        // The scale stays from page to page.
        r.navigation().ToolButton21Click();
        QCOMPARE(r.imgPage->size(), QSize(PageView::ScaledLength(40, r.imgPage->scale()),
                                          PageView::ScaledLength(60, r.imgPage->scale())));
        QCOMPARE(r.Label1->text(), label);
    }

    // Ctrl with the wheel or with plus and minus steps through the scales the
    // bar has, up to its last; the bare wheel still scrolls the page.
    void ctrlSteps_data()
    {
        QTest::addColumn<bool>("larger");
        QTest::addColumn<QString>("input");
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        QTest::newRow("off, Ctrl+plus at 1.0") << false << "ctrl+plus" << 5 << 5;
        QTest::newRow("off, Ctrl+minus") << false << "ctrl+minus" << 5 << 4;
        QTest::newRow("off, Ctrl+wheel down") << false << "wheel down" << 3 << 2;
        QTest::newRow("off, Ctrl+wheel up at 1.0") << false << "wheel up" << 5 << 5;
        QTest::newRow("on, Ctrl+plus") << true << "ctrl+plus" << 5 << 6;
        QTest::newRow("on, Ctrl+=") << true << "ctrl+equal" << 7 << 8;
        QTest::newRow("on, plus") << true << "plus" << 6 << 7;
        QTest::newRow("on, Ctrl+wheel up") << true << "wheel up" << 8 << 9;
        QTest::newRow("on, Ctrl+wheel up at 4") << true << "wheel up" << 9 << 9;
        QTest::newRow("on, Ctrl+minus at 4") << true << "ctrl+minus" << 9 << 8;
        QTest::newRow("on, Ctrl+wheel down") << true << "wheel down" << 6 << 5;
    }
    void ctrlSteps()
    {
        QFETCH(bool, larger);
        QFETCH(QString, input);
        QFETCH(int, from);
        QFETCH(int, to);
        ReaderFixture f;
        TfrmReader &r = ShownReader(f, book());
        QVERIFY(QTest::qWaitForWindowActive(&r));
        if (larger)
            TurnReadingOn(r, ReadingOption::LargerScales);
        r.TrackBar1->setValue(from);
        QScrollBar *bar = r.ScrollBox1->verticalScrollBar();
        const int scrolled = bar->value();
        if (input == "ctrl+plus")
            QTest::keyClick(&r, Qt::Key_Plus, Qt::ControlModifier);
        else if (input == "ctrl+equal")
            QTest::keyClick(&r, Qt::Key_Equal, Qt::ControlModifier);
        else if (input == "plus")
            QTest::keyClick(&r, Qt::Key_Plus);
        else if (input == "ctrl+minus")
            QTest::keyClick(&r, Qt::Key_Minus, Qt::ControlModifier);
        else
            notch(r, input == "wheel up", Qt::ControlModifier);
        QCOMPARE(r.TrackBar1->value(), to);
        QCOMPARE(r.imgPage->scale(), PageDisplay::ScaleForPosition(to, 0.0f));
        QCOMPARE(bar->value(), scrolled); // a step of the scale, no scroll

        // Without Ctrl the wheel scrolls and leaves the scale.
        r.TrackBar1->setValue(larger ? 9 : 5);
        bar->setValue(0);
        QTRY_VERIFY(bar->maximum() > 100);
        notch(r, false, Qt::NoModifier);
        QVERIFY(bar->value() > 0);
        QCOMPARE(r.TrackBar1->value(), larger ? 9 : 5);
    }

    // Turning the option off past 1.0 brings the page back to 1.0 and the
    // label to "Scale:".
    void offAgainBackToOne()
    {
        ReaderFixture f;
        TfrmReader &r = f.start({book()});
        TurnReadingOn(r, ReadingOption::LargerScales);
        r.TrackBar1->setValue(8);
        QCOMPARE(r.imgPage->size(), QSize(1800, 2700));
        tick(r)->trigger();
        QVERIFY(!tick(r)->isChecked());
        QCOMPARE(r.TrackBar1->maximum(), 5);
        QCOMPARE(r.TrackBar1->value(), 5);
        QCOMPARE(r.imgPage->size(), QSize(600, 900));
        QCOMPARE(r.Label1->text(), QString("Scale:"));
    }

    // A fit that enlarges a small page shows where it stands on the longer
    // bar; on the six positions it stands at 1.0.
    void fitOfSmallPage_data()
    {
        QTest::addColumn<bool>("larger");
        QTest::addColumn<int>("position");
        QTest::newRow("off") << false << 5;
        QTest::newRow("on") << true << 9;
    }
    void fitOfSmallPage()
    {
        QFETCH(bool, larger);
        QFETCH(int, position);
        ReaderFixture f;
        TfrmReader &r = ShownReader(f, book());
        if (larger)
            TurnReadingOn(r, ReadingOption::LargerScales);
        r.navigation().ToolButton21Click(); // 40 x 60: the fit enlarges it far past 4
        TurnReadingOn(r, ReadingOption::FitPage);
        QVERIFY(r.imgPage->scale() > 4.0f);
        QCOMPARE(r.TrackBar1->value(), position);
        QCOMPARE(r.Label1->text(), QString("Scale: %1%").arg(qRound(r.imgPage->scale() * 100)));
        QVERIFY(ReadingTick(r, ReadingOption::FitPage)->isChecked());
    }

    // Smooth Pages at 4: the page view draws the part on screen, filtered,
    // from the page itself.
    void smoothAtFour()
    {
        QTemporaryDir dir;
        QImage page(1500, 2000, QImage::Format_RGB32);
        page.fill(Qt::white);
        for (int y = 0; y < 200; ++y)
            for (int x = 0; x < 200; ++x)
                page.setPixel(x, y, qRgb(255, 0, 0));
        QVERIFY(WritePng(dir.path() + "/big.png", page));
        ReaderFixture f;
        TfrmReader &r = ShownReader(f, dir.path());
        TurnReadingOn(r, ReadingOption::LargerScales);
        TurnReadingOn(r, ReadingOption::SmoothPages);
        r.TrackBar1->setValue(9);
        QCOMPARE(r.imgPage->size(), QSize(6000, 8000));
        QCOMPARE(r.imgPage->picture().size(), QSize(1500, 2000));
        // Red over the first 800 pixels, white past them, a ramp between.
        const QImage top = r.imgPage->grab(QRect(0, 0, 1000, 50)).toImage();
        QCOMPARE(top.pixelColor(10, 10), QColor(255, 0, 0));
        QCOMPARE(top.pixelColor(780, 10), QColor(255, 0, 0));
        QCOMPARE(top.pixelColor(820, 10), QColor(255, 255, 255));
        const int middle = qGreen(top.pixel(800, 10));
        QVERIFY(middle > 30 && middle < 225);
        const QImage far = r.imgPage->grab(QRect(5000, 7000, 100, 100)).toImage();
        QCOMPARE(far.pixelColor(50, 50), QColor(255, 255, 255));
    }

    // The option is kept in the Reading section and read back at the next
    // start, bar and all.
    void keptAcrossRestart()
    {
        ReaderFixture f;
        TfrmReader *r = &f.start({book()});
        TurnReadingOn(*r, ReadingOption::LargerScales);
        f.close();
        f.reader.reset();
        r = &f.start({book()});
        QVERIFY(tick(*r)->isChecked());
        QCOMPARE(r->TrackBar1->maximum(), 9);
        QCOMPARE(r->Label1->text(), QString("Scale: 100%"));
        QCOMPARE(
            ReadReadingSettings(f.programDir() + "/vumo-reader").on(ReadingOption::LargerScales),
            true);
    }
};

QTEST_MAIN(TestLargerScales)
#include "test_largerscales.moc"
