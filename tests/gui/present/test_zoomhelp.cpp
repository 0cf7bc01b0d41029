// The zoom window, the help menu and the About box, on the real main window.
#include "core/base/settingsstore.h"
#include "gui/base/artwork.h"
#include "gui/base/translations.h"
#include "gui/present/helpmenu.h"
#include "gui/present/magnifierview.h"
#include "gui/present/presentation.h"
#include "gui/present/taboutbox.h"
#include "gui/present/tfrmzoom.h"
#include "gui/present/zoomcontrol.h"
#include "support/fixtures.h"
#include "support/readerfixture.h"
#include "support/urlrecorder.h"

#include <QAction>
#include <QApplication>
#include <QCursor>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QToolButton>
#include <QtTest>

namespace {

TfrmReader &restart(ReaderFixture &f)
{
    f.close();
    f.reader.reset();
    return f.start();
}

// Runs `answer` on the About box once it is up, from inside its modal loop.
void whenModal(std::function<void(QWidget *)> answer)
{
    auto *timer = new QTimer;
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, timer, [timer, answer] {
        if (QWidget *w = QApplication::activeModalWidget()) {
            timer->stop();
            timer->deleteLater();
            answer(w);
        }
    });
    timer->start();
}

} // namespace

class TestZoomHelp : public QObject {
    Q_OBJECT
private:
    UrlRecorder urls;

private slots:
    void initTestCase()
    {
        PrepareReaderTests();
        for (const char *scheme : {"file", "http", "https"})
            QDesktopServices::setUrlHandler(QLatin1String(scheme), &urls, "open");
    }
    void cleanupTestCase()
    {
        for (const char *scheme : {"file", "http", "https"})
            QDesktopServices::unsetUrlHandler(QLatin1String(scheme));
    }
    void init() { urls.opened.clear(); }
    void cleanup() { RemoveTranslations(); }

    void zoomWindowDesign()
    {
        ReaderFixture f;
        TfrmReader &r = f.start();
        ZoomControl &z = r.presentation().zoom();
        z.CreateZoomWindow();
        TfrmZoom *w = z.frmZoom();
        QVERIFY(w && !w->isVisible());
        QVERIFY(!z.Zoom1->isChecked());
        QCOMPARE(w->windowTitle(), QString("Zoom"));
        const Qt::WindowFlags flags = w->windowFlags();
        QVERIFY(flags.testFlag(Qt::Tool));
        QVERIFY(flags.testFlag(Qt::WindowStaysOnTopHint));
        QVERIFY(!flags.testFlag(Qt::WindowCloseButtonHint));
        QCOMPARE(w->sysZoom->size(), QSize(158, 153));

        z.Zoom1Click();
        QVERIFY(z.Zoom1->isChecked());
        QVERIFY(w->isVisible());
        QVERIFY(w->sysZoom->isActive());
        QCOMPARE(w->size(), QSize(168, 163)); // the view and a 5-pixel border
        z.Zoom1Click();
        QVERIFY(!w->isVisible());
        QVERIFY(!w->sysZoom->isActive());
        QVERIFY(w->sysZoom->shown().isNull());
    }

    // A close box that the window manager adds anyway does what unticking
    // "&Zoom" does: hidden, inactive, unticked, its place recorded.
    void closeBoxUnticksZoom()
    {
        ReaderFixture f;
        TfrmReader &r = f.start();
        ZoomControl &z = r.presentation().zoom();
        z.Zoom1Click();
        TfrmZoom *w = z.frmZoom();
        w->move(250, 150);
        QTRY_COMPARE(w->pos(), QPoint(250, 150));
        QVERIFY(!w->close());   // the window stays, only hidden
        QVERIFY(!z.Zoom1->isChecked());
        QVERIFY(!w->isVisible());
        QVERIFY(!w->sysZoom->isActive());
        QCOMPARE(QPoint(z.FZoomLeft, z.FZoomTop), QPoint(250, 150));
        z.Zoom1Click();   // and the entry brings it back where it was
        QVERIFY(z.Zoom1->isChecked());
        QTRY_COMPARE(w->pos(), QPoint(250, 150));
    }

    // A recorded or stored place that would put the title bar off every
    // screen gives way to one on the main window's monitor.
    void zoomWindowNeverAppearsOffScreen()
    {
        ReaderFixture f;
        const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
        QVERIFY(WriteBytes(SettingsStore::settingsPathFor(f.programDir() + "/vumo-reader"),
                           "[State]\r\nZtop=-20\r\nZleft=-1\r\n"));
        TfrmReader *r = &f.start();
        r->show();
        ZoomControl *z = &r->presentation().zoom();
        QCOMPARE(QPoint(z->FZoomLeft, z->FZoomTop), QPoint(-1, -20));
        z->Zoom1Click();
        QTRY_COMPARE(z->frmZoom()->pos(), screen.topLeft());
        z->Zoom1Click();

        // Stored by the zoom window's own store, on a monitor no longer there.
        r = &restart(f);
        SettingsStore placement(SettingsStore::zoomPlacementPath());
        placement.WriteInteger("VumoReader_Zoom", "Left", screen.right() + 3000);
        placement.WriteInteger("VumoReader_Zoom", "Top", 40);
        QVERIFY(placement.close());
        z = &r->presentation().zoom();
        z->Zoom1Click();
        TfrmZoom *w = z->frmZoom();
        QTRY_VERIFY(w->isVisible());
        QCOMPARE(w->y(), 40);   // moved the shortest way: in from the right edge
        QVERIFY(screen.contains(QRect(w->pos(), QSize(w->width(), 24))));
        QVERIFY(w->x() > screen.center().x());
    }

    void magnifierFollowsThePointer()
    {
        ReaderFixture f;
        TfrmReader &r = f.start();
        ZoomControl &z = r.presentation().zoom();
        z.Zoom1Click();
        MagnifierView *view = z.frmZoom()->sysZoom;
        QCursor::setPos(0, 0);
        if (QCursor::pos() != QPoint(0, 0))
            QSKIP("this platform does not move the pointer");
        view->look();
        QCOMPARE(view->frame().source.topLeft(), QPoint(0, 0));
        QCOMPARE(view->frame().cross, QPoint(0, 0)); // on the pointer, not the centre

        // Over a red window: the view shows it enlarged, the cross in black on the pointer.
        QWidget red;
        red.setWindowFlags(Qt::FramelessWindowHint);
        red.setAutoFillBackground(true);
        QPalette pal = red.palette();
        pal.setColor(QPalette::Window, Qt::red);
        red.setPalette(pal);
        red.setGeometry(300, 200, 200, 200);
        red.show();
        QVERIFY(QTest::qWaitForWindowExposed(&red));
        QCursor::setPos(400, 300);
        view->look();
        QCOMPARE(view->frame().source, QRect(374, 275, 52, 50));
        QCOMPARE(view->frame().cross, QPoint(79, 76));
        const QImage shown = view->grab().toImage();
        QCOMPARE(shown.size(), QSize(158, 153));
        QCOMPARE(QColor(shown.pixel(10, 10)), QColor(Qt::red));
        QCOMPARE(QColor(shown.pixel(79 + 5, 76)), QColor(Qt::black));
        QCOMPARE(QColor(shown.pixel(79, 76 - 5)), QColor(Qt::black));
        QCOMPARE(QColor(shown.pixel(79 + 15, 76 + 15)), QColor(Qt::red));
        // A pointer that stays put leaves the view alone.
        red.hide();
        view->look();
        QCOMPARE(QColor(view->grab().toImage().pixel(10, 10)), QColor(Qt::red));
    }

    // Where the screen cannot be read (Wayland), the magnifier draws the
    // reader's own windows: what lies in the area, black elsewhere, and
    // never the magnifier's own window.
    void magnifierDrawsOwnWindows()
    {
        QWidget red, blue;
        for (auto [w, colour] : {std::pair{&red, Qt::red}, std::pair{&blue, Qt::blue}}) {
            w->setWindowFlags(Qt::FramelessWindowHint);
            w->setAutoFillBackground(true);
            QPalette pal = w->palette();
            pal.setColor(QPalette::Window, colour);
            w->setPalette(pal);
        }
        red.setGeometry(300, 200, 100, 100);
        blue.setGeometry(420, 200, 100, 100);
        red.show();
        blue.show();
        QVERIFY(QTest::qWaitForWindowExposed(&red));
        QVERIFY(QTest::qWaitForWindowExposed(&blue));
        const QImage both = GrabOwnWindows(QRect(350, 250, 100, 20), nullptr).toImage();
        QCOMPARE(both.size(), QSize(100, 20));
        QCOMPARE(QColor(both.pixel(0, 0)), QColor(Qt::red));
        QCOMPARE(QColor(both.pixel(49, 19)), QColor(Qt::red));
        QCOMPARE(QColor(both.pixel(60, 10)), QColor(Qt::black));
        QCOMPARE(QColor(both.pixel(75, 10)), QColor(Qt::blue));
        const QImage skipped = GrabOwnWindows(QRect(350, 250, 100, 20), &blue).toImage();
        QCOMPARE(QColor(skipped.pixel(75, 10)), QColor(Qt::black));
        QCOMPARE(QColor(skipped.pixel(0, 0)), QColor(Qt::red));
    }

    void zoomPlacementIsKept()
    {
        ReaderFixture f;
        TfrmReader *r = &f.start();
        ZoomControl *z = &r->presentation().zoom();
        z->Zoom1Click();
        z->frmZoom()->move(300, 200);
        QTRY_COMPARE(z->frmZoom()->pos(), QPoint(300, 200));
        z->Zoom1Click(); // hide: records where it was
        QCOMPARE(QPoint(z->FZoomLeft, z->FZoomTop), QPoint(300, 200));
        z->Zoom1Click(); // shown again in the same place
        QTRY_COMPARE(z->frmZoom()->pos(), QPoint(300, 200));

        // A run that never shows it keeps the place for the next one.
        r = &restart(f);
        r->presentation().zoom().CreateZoomWindow();
        QVERIFY(!r->presentation().zoom().frmZoom()->isVisible());
        r = &restart(f);
        z = &r->presentation().zoom();
        QCOMPARE(QPoint(z->FZoomLeft, z->FZoomTop), QPoint(300, 200));
        z->Zoom1Click();
        QTRY_COMPARE(z->frmZoom()->pos(), QPoint(300, 200));

        const ReaderSettings s = ReadReaderSettings(f.programDir() + "/vumo-reader");
        QCOMPARE(QPoint(s.FZoomLeft, s.FZoomTop), QPoint(300, 200));
        SettingsStore placement(SettingsStore::zoomPlacementPath());
        QCOMPARE(placement.ReadInteger("VumoReader_Zoom", "Left", -1), 300);
        QCOMPARE(placement.ReadInteger("VumoReader_Zoom", "Top", -1), 200);
    }

    void placementFromAnotherResolutionIsIgnored()
    {
        ReaderFixture f;
        const int ppi = qRound(QGuiApplication::primaryScreen()->logicalDotsPerInch());
        for (int stored : {ppi, ppi * 2}) {
            SettingsStore placement(SettingsStore::zoomPlacementPath());
            placement.WriteInteger("VumoReader_Zoom", "Left", 321);
            placement.WriteInteger("VumoReader_Zoom", "Top", 123);
            placement.WriteInteger("VumoReader_Zoom", "PixelsPerInch", stored);
            QVERIFY(placement.close());
            TfrmReader &r = f.start();
            ZoomControl &z = r.presentation().zoom();
            z.Zoom1Click();
            const QPoint expected = stored == ppi ? QPoint(321, 123) : QPoint(0, 0);
            QTRY_COMPARE(z.frmZoom()->pos(), expected);
            z.Zoom1Click();
            f.reader.reset();
        }
    }

    void helpMenu()
    {
        ReaderFixture f;
        TfrmReader &r = f.start();
        HelpMenu &h = r.presentation().help();
        QStringList entries;
        for (QAction *a : h.popMenu->actions())
            entries << (a->isSeparator() ? "-" : a->text());
        QCOMPARE(entries, QStringList({"&Contents", "&Website", "-", "&About"}));
        QCOMPARE(r.ToolButton5->contextMenuPolicy(), Qt::CustomContextMenu);

        r.show();
        QTest::mouseClick(r.ToolButton5, Qt::LeftButton);
        QTRY_VERIFY(h.popMenu->isVisible());
        QCOMPARE(h.popMenu->pos(), r.mapToGlobal(r.ToolButton5->mapTo(&r, QPoint(0, 32))));
        h.popMenu->close();

        // No help file beside the program: the desktop is still asked, and
        // the reader itself says nothing.
        h.Contents1->trigger();
        h.Website1->trigger();
        QCOMPARE(urls.opened, QList<QUrl>({QUrl::fromLocalFile(f.programDir() +
                                                               "/VumoReaderHelp.html"),
                                           QUrl(HelpMenu::productWebsite())}));
        QVERIFY(f.prompter.messages.isEmpty());
        QVERIFY(f.prompter.errors.isEmpty());
    }

    void helpOfAnInstalledProgram()
    {
        // <prefix>/bin/vumo-reader finds <prefix>/share/doc/vumo-reader/...;
        // a help page beside the program comes first.
        ReaderFixture f;
        const QString installed = f.root.path() + "/share/doc/vumo-reader/VumoReaderHelp.html";
        QVERIFY(WriteBytes(installed, "<html></html>"));
        HelpMenu &h = f.start().presentation().help();
        h.Contents1->trigger();
        QVERIFY(WriteBytes(f.programDir() + "/VumoReaderHelp.html", "<html></html>"));
        h.Contents1->trigger();
        QCOMPARE(urls.opened, QList<QUrl>({QUrl::fromLocalFile(installed),
                                           QUrl::fromLocalFile(f.programDir() + "/VumoReaderHelp.html")}));
    }

    // The help page in the language of the window's texts: the translated
    // page where it exists (beside the program or installed), the English
    // page for a language without one and for a language the reader does
    // not have.
    void helpInTheLanguage_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QStringList>("pages");     // written beside the program
        QTest::addColumn<QStringList>("installed"); // written in share/doc/vumo-reader
        QTest::addColumn<QString>("opened");        // relative to the fixture's root
        const QString en = "VumoReaderHelp.html", de = "VumoReaderHelp_de.html";
        const QString doc = "share/doc/vumo-reader/";
        QTest::newRow("German") << "de" << QStringList{en, de} << QStringList{} << "prog/" + de;
        QTest::newRow("German, installed")
            << "de" << QStringList{} << QStringList{en, de} << doc + de;
        QTest::newRow("German beside, English installed")
            << "de" << QStringList{de} << QStringList{en} << "prog/" + de;
        QTest::newRow("French, no page of its own")
            << "fr" << QStringList{en, de} << QStringList{} << "prog/" + en;
        QTest::newRow("French, installed English")
            << "fr" << QStringList{} << QStringList{en} << doc + en;
        QTest::newRow("unknown language")
            << "xx" << QStringList{en, "VumoReaderHelp_xx.html"} << QStringList{} << "prog/" + en;
    }
    void helpInTheLanguage()
    {
        QFETCH(QString, language);
        QFETCH(QStringList, pages);
        QFETCH(QStringList, installed);
        QFETCH(QString, opened);
        ReaderFixture f;
        for (const QString &page : pages)
            QVERIFY(WriteBytes(f.programDir() + "/" + page, "<html></html>"));
        for (const QString &page : installed)
            QVERIFY(WriteBytes(f.root.path() + "/share/doc/vumo-reader/" + page, "<html></html>"));
        QCOMPARE(InstallTranslations(language), language != "xx");
        HelpMenu &h = f.start().presentation().help();
        h.Contents1->trigger();
        QCOMPARE(urls.opened, QList<QUrl>{QUrl::fromLocalFile(f.root.path() + "/" + opened)});
    }

    // With nothing on the desktop to open the help page, the user is told
    // where it is instead of nothing happening.
    void helpWithoutAViewer()
    {
        ReaderFixture f;
        TfrmReader &r = f.start();
        HelpMenu &h = r.presentation().help();
        QDesktopServices::unsetUrlHandler("file");
        h.Contents1->trigger();
        QDesktopServices::setUrlHandler("file", &urls, "open");
        const QString file = f.programDir() + "/VumoReaderHelp.html";
        QCOMPARE(f.prompter.messages, QStringList{HelpMenu::NoHelpViewerMessage(file)});
        QVERIFY(f.prompter.messages.first().endsWith("\n" + file));
        QVERIFY(urls.opened.isEmpty());
    }

    void aboutBox()
    {
        ReaderFixture f;
        TfrmReader &r = f.start();
        QString caption, version;
        QSize size;
        QImage picture;
        QStringList credits;
        whenModal([&](QWidget *w) {
            auto *box = qobject_cast<TAboutBox *>(w);
            QVERIFY(box);
            caption = box->windowTitle();
            size = box->size();
            version = box->lblVersion->text();
            picture = box->ProgramIcon->pixmap().toImage();
            for (TCreditLabel *label : box->credits)
                credits << label->text();
            // A click on a credit opens its address.
            QTest::mouseClick(box->credits.at(1), Qt::LeftButton);
            QTest::mouseClick(box->OKButton, Qt::LeftButton);
        });
        r.presentation().help().About1->trigger();
        QCOMPARE(caption, QString("About"));
        QCOMPARE(size, QSize(434, 313));
        QCOMPARE(version, QStringLiteral("Version " VUMO_VERSION));
        // Its own picture, not the splash that says it is loading.
        QCOMPARE(picture.size(), QSize(250, 150));
        QCOMPARE(picture, AboutPixmap().toImage());
        QVERIFY(picture != SplashPixmap().toImage());
        QVERIFY(!QStringLiteral(VUMO_VERSION).isEmpty());
        for (const char *part : {"Qt", "libarchive", "7-Zip", "libjpeg-turbo", "libpng", "zlib",
                                 "our own artwork"})
            QVERIFY2(credits.join('\n').contains(QLatin1String(part)), part);
        QCOMPARE(urls.opened, QList<QUrl>({QUrl("https://www.libarchive.org/")}));
        QVERIFY(!QApplication::activeModalWidget());
    }
};

QTEST_MAIN(TestZoomHelp)
#include "test_zoomhelp.moc"
