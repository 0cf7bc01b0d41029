// wayland-reader: the real main window under a Wayland compositor, run by
// tests/wayland/waylandrun.sh (it fails at once on another platform). A book
// opens and its first page is shown in a window the compositor maps; the
// page keys turn pages; Fullscreen asks the compositor for fullscreen and
// leaving it asks for the window back, each state confirmed by the
// compositor's own configure; the zoom window opens and its magnifier
// shows the reader's window; the window closes and its workspace goes. No
// warning of Qt's Wayland plugin may be logged on the way.
//
// The keys are Qt key events delivered inside this process to the window,
// as QTest does on every platform: a headless compositor has no seat, so
// it has no keyboard to type on and gives no window the focus, and no
// Wayland protocol lets one client type into another. For the same reason
// the window is never active, and the window shortcuts (F11, Esc, Ctrl+Q)
// do not fire: fullscreen is switched by the actions those keys trigger,
// and the window is closed as its close box closes it (the keys themselves
// are tested offscreen). What goes through the compositor is everything
// else: the surfaces and buffers, the fullscreen request and its answer.
#include "gui/present/magnifierview.h"
#include "gui/present/presentation.h"
#include "gui/present/tfrmzoom.h"
#include "gui/present/zoomcontrol.h"
#include "gui/present/viewmodes.h"
#include "gui/viewer/pageview.h"
#include "support/bookshelf.h"
#include "support/fixtures.h"
#include "support/readerfixture.h"

#include <QAction>
#include <QLabel>
#include <QScreen>
#include <QWindow>
#include <QtTest>

namespace {

QStringList g_waylandWarnings;
QtMessageHandler g_previous = nullptr;

// Everything Qt's Wayland plugin warns about is a fault here.
void Watch(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    const QByteArray category(context.category ? context.category : "");
    if (type != QtDebugMsg && type != QtInfoMsg && category.startsWith("qt.qpa.wayland"))
        g_waylandWarnings << QString::fromUtf8(category) + QStringLiteral(": ") + text;
    if (g_previous)
        g_previous(type, context, text);
}

// The page view holds another picture than `before`.
bool PageChanged(const QImage &before, TfrmReader &r)
{
    return !r.imgPage->picture().isNull() && r.imgPage->picture().cacheKey() != before.cacheKey();
}

} // namespace

class WaylandReader : public QObject {
    Q_OBJECT
    BookShelf m_books;
    QString m_book;

private slots:
    void initTestCase()
    {
        QVERIFY2(QGuiApplication::platformName().startsWith(QLatin1String("wayland")),
                 qPrintable("runs under Wayland only, not " + QGuiApplication::platformName()));
        g_previous = qInstallMessageHandler(Watch);
        PrepareReaderTests();
        QList<BookFile> pages;
        for (int i = 1; i <= 3; ++i) {
            QTemporaryDir dir;
            QVERIFY(WriteJpeg(dir.filePath("p.jpg"), MakeTestPicture(300, 450, i)));
            pages << BookFile {QByteArray("p") + QByteArray::number(i) + ".jpg",
                               ReadAll(dir.filePath("p.jpg"))};
        }
        m_book = m_books.book("Hero.cbz", pages);
    }

    void readFullscreenAndClose()
    {
        ReaderFixture f;
        TfrmReader &r = f.start({m_book});
        ViewModes &v = r.presentation().viewModes();
        QCOMPARE(r.lblPage->text(), QString("Page 1/3"));
        r.resize(640, 480);
        r.show();
        QVERIFY(QTest::qWaitForWindowExposed(&r));
        QVERIFY(!r.imgPage->picture().isNull());
        const QSize windowed = r.size();

        // Page keys, as the user presses them.
        const struct {
            Qt::Key key;
            const char *label;
        } turns[] = {{Qt::Key_Right, "Page 2/3"}, {Qt::Key_End, "Page 3/3"},
                     {Qt::Key_Left, "Page 2/3"}, {Qt::Key_Home, "Page 1/3"}};
        for (const auto &turn : turns) {
            const QImage before = r.imgPage->picture();
            QTest::keyClick(&r, turn.key);
            QCOMPARE(r.lblPage->text(), QString(turn.label));
            QTRY_VERIFY(PageChanged(before, r));
        }

        // Fullscreen on (F11's action): the compositor answers with the
        // screen's size.
        v.Fullscreen1->trigger();
        QVERIFY(v.Fullscreen1->isChecked());
        QTRY_VERIFY(r.windowHandle()->windowStates().testFlag(Qt::WindowFullScreen));
        QTRY_COMPARE(r.size(), r.screen()->geometry().size());
        QVERIFY(QTest::qWaitForWindowExposed(&r));
        // A page key still turns the page in fullscreen.
        QTest::keyClick(&r, Qt::Key_Right);
        QCOMPARE(r.lblPage->text(), QString("Page 2/3"));

        // And off (Esc's action): the window's own size is back.
        v.LeaveFullscreen->trigger();
        QVERIFY(!v.Fullscreen1->isChecked());
        QTRY_VERIFY(!r.windowHandle()->windowStates().testFlag(Qt::WindowFullScreen));
        QTRY_COMPARE(r.size(), windowed);
        QVERIFY(QTest::qWaitForWindowExposed(&r));

        // The zoom window opens; the compositor places it. Wayland gives no
        // picture of the screen: the magnifier shows the reader's own
        // window instead of nothing.
        ZoomControl &zoom = r.presentation().zoom();
        zoom.Zoom1Click();
        QVERIFY(QTest::qWaitForWindowExposed(zoom.frmZoom()));
        MagnifierView *view = zoom.frmZoom()->sysZoom;
        // (No client may move the pointer here: it is where it is.)
        view->look();
        QVERIFY(!view->shown().isNull());
        zoom.Zoom1Click();
        QTRY_VERIFY(!zoom.frmZoom()->isVisible());

        // Closed as by its close box; its workspace goes.
        const QString workspace = r.book.FWorkDir;
        f.close();
        QTRY_VERIFY(!r.isVisible());
        f.reader.reset();
        QVERIFY(!QFileInfo::exists(workspace));
        QCOMPARE(g_waylandWarnings, QStringList());
    }
};

QTEST_MAIN(WaylandReader)
#include "waylandreader.moc"
