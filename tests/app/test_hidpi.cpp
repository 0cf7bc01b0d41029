#include "core/aids/thumbnailfit.h"
#include "core/aids/thumbnailmaker.h"
#include "core/base/readingsettings.h"
#include "core/book/booksession.h"
#include "gui/aids/thumbnailbrowser.h"
#include "gui/base/artwork.h"
#include "gui/present/magnifierview.h"
#include "gui/present/presentation.h"
#include "gui/present/tfrmzoom.h"
#include "gui/present/zoomcontrol.h"
#include "gui/viewer/pagedisplay.h"
#include "gui/viewer/pageview.h"
#include "support/fixtures.h"
#include "support/readerfixture.h"
#include "support/readingsteps.h"

#include <QDir>
#include <QPainter>
#include <QScreen>
#include <QSvgRenderer>
#include <QtTest>

#include <cmath>

// Drawing on a screen whose device pixel ratio is above 1 (this program runs
// under QT_SCALE_FACTOR, 2 unless the environment says otherwise): pages,
// thumbnails, the magnifier and the artwork are drawn from their own pixels
// to the device pixels, while scales and sizes keep their logical meaning.
class TestHiDpi : public QObject {
    Q_OBJECT
private:
    QTemporaryDir pics;
    qreal dpr = 1.0;

    // Black and white pixels alternating in both directions: any scaling
    // to fewer pixels, or blown up from them, shows.
    static QImage checker(int width, int height)
    {
        QImage page(width, height, QImage::Format_RGB32);
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                page.setPixel(x, y, (x + y) % 2 ? qRgb(255, 255, 255) : qRgb(0, 0, 0));
        return page;
    }
    // Each of `size` device pixels takes the page pixel under its centre.
    static QImage pointSampled(const QImage &page, QSize size)
    {
        const double fx = double(page.width()) / size.width();
        const double fy = double(page.height()) / size.height();
        QImage out(size, QImage::Format_RGB32);
        for (int y = 0; y < size.height(); ++y)
            for (int x = 0; x < size.width(); ++x)
                out.setPixel(x, y,
                             page.pixel(std::min(page.width() - 1, int((x + 0.5) * fx)),
                                        std::min(page.height() - 1, int((y + 0.5) * fy))));
        return out;
    }
    static QImage deviceGrab(QWidget &w)
    {
        QImage shot = w.grab().toImage().convertToFormat(QImage::Format_RGB32);
        shot.setDevicePixelRatio(1.0);
        return shot;
    }
    QSize device(QSize logical) const
    {
        return QSize(qRound(logical.width() * dpr), qRound(logical.height() * dpr));
    }

private slots:
    void initTestCase()
    {
        PrepareReaderTests();
        dpr = qApp->devicePixelRatio();
        QVERIFY2(dpr > 1.0, "run with QT_SCALE_FACTOR above 1");
        QVERIFY(WritePng(pics.path() + "/strip/p1.png", MakeTestPicture(800, 1200, 1)));
        QVERIFY(WritePng(pics.path() + "/strip/p2.png", MakeTestPicture(300, 200, 2)));
    }

    // The view keeps its logical size (picture x scale) and fills its device
    // pixels from the page itself: point sampled, or smoothly shrunk.
    void pageIsDrawnToDevicePixels_data()
    {
        QTest::addColumn<float>("scale");
        QTest::addColumn<bool>("smooth");
        for (const bool smooth : {false, true}) {
            const char *s = smooth ? ", smooth" : "";
            QTest::newRow(qPrintable(QString("half%1").arg(s))) << 0.5f << smooth;
            QTest::newRow(qPrintable(QString("a third%1").arg(s))) << 0.33f << smooth;
            QTest::newRow(qPrintable(QString("0.45%1").arg(s))) << 0.45f << smooth;
        }
        QTest::newRow("whole") << 1.0f << false;
        QTest::newRow("twice") << 2.0f << false;
    }
    void pageIsDrawnToDevicePixels()
    {
        QFETCH(float, scale);
        QFETCH(bool, smooth);
        const QImage page = checker(120, 90);
        PageView view;
        view.setSmooth(smooth);
        view.setPicture(page);
        view.setScale(scale);
        const QSize logical(PageView::ScaledLength(120, scale), PageView::ScaledLength(90, scale));
        QCOMPARE(view.size(), logical);
        const QSize pixels = device(logical);
        QCOMPARE(PageView::DeviceSize(logical, dpr), pixels);
        const QImage shot = deviceGrab(view);
        QCOMPARE(shot.size(), pixels);
        const bool shrunk = pixels.width() < page.width();
        const QImage expected =
            smooth && shrunk ? PageView::SmoothScaled(page, pixels) : pointSampled(page, pixels);
        QCOMPARE(shot, expected);
        // Half the page's size on a screen of ratio 2 is the page itself:
        // the one-pixel checker survives.
        if (scale == 0.5f && dpr == 2.0)
            QCOMPARE(shot, page);
    }

    // Enlarged smoothly, the page is filtered at the device's resolution:
    // not blocks of one page pixel each.
    void smoothEnlargementIsFilteredAtDevicePixels()
    {
        const QImage page = checker(40, 30);
        PageView view;
        view.setSmooth(true);
        view.setPicture(page);
        view.setScale(1.0f);
        QCOMPARE(view.size(), page.size());
        const QImage shot = deviceGrab(view);
        QCOMPARE(shot.size(), device(page.size()));
        QVERIFY(shot != pointSampled(page, shot.size()));
        int grey = 0;
        for (int x = 0; x < shot.width(); ++x)
            grey += qRed(shot.pixel(x, shot.height() / 2)) % 255 != 0;
        QVERIFY(grey > shot.width() / 4);
    }

    // A fitted page in the real window, smooth or not, decoded reduced or
    // not: the view holds at least as many page pixels as it has device
    // pixels, and draws them without a detour through logical pixels.
    void fitPageHasDevicePixels_data()
    {
        QTest::addColumn<bool>("smooth");
        QTest::addColumn<bool>("jpeg");
        QTest::newRow("point, png") << false << false;
        QTest::newRow("smooth, png") << true << false;
        QTest::newRow("smooth, jpeg reduced") << true << true;
    }
    void fitPageHasDevicePixels()
    {
        QFETCH(bool, smooth);
        QFETCH(bool, jpeg);
        QTemporaryDir dir;
        const QImage page = MakeTestPicture(2400, 3600, 3);
        QVERIFY(jpeg ? WriteJpeg(dir.path() + "/p1.jpg", page)
                     : WritePng(dir.path() + "/p1.png", page));
        ReaderFixture f;
        TfrmReader &r = ShownReader(f, dir.path());
        QVERIFY(QTest::qWaitForWindowExposed(&r));
        if (smooth)
            TurnReadingOn(r, ReadingOption::SmoothPages);
        TurnReadingOn(r, ReadingOption::FitPage);
        r.display().ShowPage();
        SettleEvents();
        CheckFitsWhole(r);
        PageView &view = *r.imgPage;
        const QSize pixels = PageView::DeviceSize(view.size(), dpr);
        QVERIFY(view.picture().width() >= pixels.width());
        QVERIFY(view.picture().height() >= pixels.height());
        if (jpeg) // decoded reduced, yet not to the logical size
            QVERIFY(view.picture().width() < page.width());
        const QImage shot = deviceGrab(view);
        QCOMPARE(shot.size(), pixels);
        QCOMPARE(shot, smooth ? PageView::SmoothScaled(view.picture(), pixels)
                              : pointSampled(view.picture(), pixels));
    }

    // Thumbnails are made for the box in device pixels, drawn one picture
    // pixel per device pixel, and kept apart from the strips of ratio 1.
    void thumbnailsHaveDevicePixels()
    {
        ReaderFixture f;
        TfrmReader &r = f.start();
        const QSize box = kThumbnailBox * dpr;
        const QList<QSize> pages = {QSize(800, 1200), QSize(300, 200)};
        for (bool again : {false, true}) {
            if (again)
                r.thumbs().cache()->waitForWrites();
            r.opener().OpenFolder(pics.path() + "/strip");
            QCOMPARE(r.thumbs().builtFromCache(), again);
            QCOMPARE(r.thumbs().FThumbs().size(), size_t(2));
            for (int i = 0; i < 2; ++i) {
                TThumbnail *t = r.thumbs().FThumbs()[size_t(i)];
                QVERIFY(t);
                QCOMPARE(t->picture().devicePixelRatio(), dpr);
                QCOMPARE(t->picture().size(), FitThumbnail(pages[i], box));
                QImage picture = t->picture().convertToFormat(QImage::Format_RGB32);
                picture.setDevicePixelRatio(1.0);
                const QImage shot = deviceGrab(*t);
                QCOMPARE(shot.size(), device(t->size()));
                const QPoint at((shot.width() - picture.width()) / 2,
                                (shot.height() - picture.height()) / 2);
                // Above the page number at the bottom.
                const QRect top(0, 0, picture.width(), picture.height() / 2);
                QCOMPARE(shot.copy(top.translated(at)), picture.copy(top));
            }
        }
        r.thumbs().cache()->waitForWrites();
        const StripBook book{pics.path() + "/strip", true, {}};
        const QStringList pagePaths = r.book.FPages.items();
        QVERIFY(QFileInfo::exists(r.thumbs().cache()->filePath(KeyForStrip(book, pagePaths, box))));
        QVERIFY(!QFileInfo::exists(r.thumbs().cache()->filePath(KeyForStrip(book, pagePaths))));
    }

    // The magnifier fills its whole view with the screen's device pixels,
    // and its picture of the reader's own windows has their device pixels.
    void magnifierFillsItsView()
    {
        ReaderFixture f;
        TfrmReader &r = f.start();
        ZoomControl &z = r.presentation().zoom();
        z.Zoom1Click();
        MagnifierView *view = z.frmZoom()->sysZoom;
        QWidget red;
        red.setWindowFlags(Qt::FramelessWindowHint);
        red.setAutoFillBackground(true);
        QPalette pal = red.palette();
        pal.setColor(QPalette::Window, Qt::red);
        red.setPalette(pal);
        // In the middle of the screen, which has fewer logical pixels.
        const QPoint middle = QGuiApplication::primaryScreen()->geometry().center();
        red.setGeometry(QRect(middle - QPoint(80, 80), QSize(160, 160)));
        red.show();
        QVERIFY(QTest::qWaitForWindowExposed(&red));
        QCursor::setPos(middle);
        if (QCursor::pos() != middle)
            QSKIP("this platform does not move the pointer");
        view->look();
        QCOMPARE(view->shown().devicePixelRatio(), dpr);
        QCOMPARE(view->shown().size(), device(view->size()));
        // The offscreen platform's picture of a scaled screen is blank, so
        // the colours are checked on the reader's own windows' picture.
        const QImage shot = deviceGrab(*view);
        QCOMPARE(shot.size(), device(view->size()));
        const QPixmap own = GrabOwnWindows(QRect(middle, QSize(50, 40)), view);
        QCOMPARE(own.devicePixelRatio(), dpr);
        QCOMPARE(own.size(), device(QSize(50, 40)));
        const QImage ownImage = own.toImage();
        for (const QPoint corner :
             {QPoint(0, 0), QPoint(ownImage.width() - 1, 0), QPoint(0, ownImage.height() - 1),
              QPoint(ownImage.width() - 1, ownImage.height() - 1)})
            QCOMPARE(QColor(ownImage.pixel(corner)), QColor(Qt::red));
    }

    // Tool bar pictures and the splash are drawn from their SVGs at the
    // device's size, never enlarged from the logical one.
    void artworkIsSharp()
    {
        const QIcon icon = ToolbarIcon(0);
        const QPixmap colour = icon.pixmap(QSize(24, 24), 2.0, QIcon::Active);
        QCOMPARE(colour.size(), QSize(48, 48));
        QImage svg(48, 48, QImage::Format_ARGB32_Premultiplied);
        svg.fill(Qt::transparent);
        {
            const QStringList files = QDir(":/toolbar").entryList(QDir::Files, QDir::Name);
            QSvgRenderer renderer(":/toolbar/" + files.first());
            QPainter p(&svg);
            renderer.render(&p);
        }
        QImage got = colour.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
        got.setDevicePixelRatio(1.0);
        QCOMPARE(got, svg);
        const QPixmap about = AboutPixmap();
        QCOMPARE(about.devicePixelRatio(), dpr);
        QCOMPARE(about.size(), device(QSize(250, 150)));
    }
};

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_SCALE_FACTOR"))
        qputenv("QT_SCALE_FACTOR", "2");
    QApplication app(argc, argv);
    app.setAttribute(Qt::AA_Use96Dpi, true);
    TestHiDpi test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "test_hidpi.moc"
