// The start with a book on the command line: the window appears with the
// book's first page already on it, in the stored view mode, and the strip
// builds after it as it does for a book opened from the menu. The reader's
// announcement of its first paints, for timing it from outside.
#include "app/paintannouncer.h"
#include "core/base/settingsstore.h"
#include "gui/aids/thumbnailbrowser.h"
#include "gui/present/presentation.h"
#include "gui/present/viewmodes.h"
#include "gui/viewer/navigation.h"
#include "gui/viewer/pagedisplay.h"
#include "gui/viewer/pageview.h"
#include "support/archivewriters.h"
#include "support/fixtures.h"
#include "support/readerfixture.h"

#include <QAction>
#include <QGuiApplication>
#include <QLabel>
#include <QProcess>
#include <QProgressBar>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollArea>
#include <QtTest>

#include <fcntl.h>
#include <unistd.h>

namespace {

int MadeThumbnails(TfrmReader &r)
{
    const auto &made = r.thumbs().FThumbs();
    return int(std::count_if(made.begin(), made.end(), [](const TThumbnail *t) { return t; }));
}

// What the window looked like when it was first shown, the captions it went
// through, and how many thumbnails there were at the page's first paint.
class StartWatch : public QObject {
public:
    explicit StartWatch(TfrmReader &r) : m_r(r)
    {
        r.installEventFilter(this);
        r.imgPage->installEventFilter(this);
    }
    bool shown = false;
    bool pictureAtShow = false;
    int thumbnailsAtShow = -1;
    bool fullscreenAtShow = false;
    Qt::ScrollBarPolicy scrollBarsAtShow = Qt::ScrollBarAsNeeded;
    int pageLeftAtShow = -1;
    int thumbnailsAtFirstPaint = -1;
    QStringList titles;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == &m_r && event->type() == QEvent::Show && !shown) {
            shown = true;
            pictureAtShow = !m_r.imgPage->picture().isNull();
            thumbnailsAtShow = MadeThumbnails(m_r);
            fullscreenAtShow = m_r.windowFlags().testFlag(Qt::FramelessWindowHint);
            scrollBarsAtShow = m_r.ScrollBox1->verticalScrollBarPolicy();
            pageLeftAtShow = m_r.imgPage->x();
        }
        if (watched == &m_r && event->type() == QEvent::WindowTitleChange
            && (titles.isEmpty() || titles.last() != m_r.windowTitle()))
            titles << m_r.windowTitle();
        if (watched == m_r.imgPage && event->type() == QEvent::Paint && thumbnailsAtFirstPaint < 0
            && !m_r.imgPage->picture().isNull())
            thumbnailsAtFirstPaint = MadeThumbnails(m_r);
        return false;
    }

private:
    TfrmReader &m_r;
};

// Standard error of this process goes to a file for as long as it lives.
class CapturedStderr {
public:
    explicit CapturedStderr(const QString &file) : m_path(file)
    {
        std::fflush(stderr);
        m_saved = ::dup(2);
        const int fd = ::open(QFile::encodeName(file).constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        ::dup2(fd, 2);
        ::close(fd);
    }
    ~CapturedStderr()
    {
        std::fflush(stderr);
        ::dup2(m_saved, 2);
        ::close(m_saved);
    }
    QString text() const
    {
        std::fflush(stderr);
        return QString::fromLocal8Bit(ReadAll(m_path));
    }

private:
    QString m_path;
    int m_saved = -1;
};

int CountLines(const QString &text, const char *what)
{
    const QRegularExpression line(QStringLiteral("^%1 \\d+$").arg(QLatin1String(what)),
                                  QRegularExpression::MultilineOption);
    int n = 0;
    for (auto it = line.globalMatch(text); it.hasNext(); it.next())
        ++n;
    return n;
}

// Lets every event already queued (zero-time timers included) run.
void Settle()
{
    bool done = false;
    QTimer::singleShot(0, [&done] { done = true; });
    QTRY_VERIFY(done);
}

} // namespace

class TestFirstShow : public QObject {
    Q_OBJECT
private:
    QTemporaryDir m_dir;
    QString path(const QString &name) const { return m_dir.path() + QLatin1Char('/') + name; }

private slots:
    void initTestCase()
    {
        PrepareReaderTests();
        QList<ZipTestEntry> pages;
        for (int i = 0; i < 5; ++i)
            pages << ZipTestEntry::file(QStringLiteral("p%1.jpg").arg(i).toUtf8(), TestJpegBytes(i));
        QVERIFY(WriteZip(path(QStringLiteral("book.cbz")), pages));
        QVERIFY(WriteZip(path(QStringLiteral("empty.cbz")),
                         {ZipTestEntry::file("notes.txt", "no pictures here")}));
        MakePageFolder(path(QStringLiteral("folder")), 4, 300, 450);
        QVERIFY(WriteBytes(path(QStringLiteral("notes.txt")), "not a book"));
    }

    void windowShowsWithFirstPage_data()
    {
        QTest::addColumn<QString>("argument");
        QTest::addColumn<QByteArray>("settings");
        QTest::addColumn<bool>("picture");   // the first page is on the window at its first show
        QTest::addColumn<QString>("title");  // at the end
        QTest::addColumn<int>("thumbnails");
        QTest::addColumn<QStringList>("messages");
        const QString cbz = QStringLiteral("Vumo - Reader (book.cbz)");
        QTest::newRow("book") << "book.cbz" << QByteArray() << true << cbz << 5 << QStringList();
        QTest::newRow("folder") << "folder" << QByteArray() << true
                                << "Vumo - Reader (" + path("folder") + ")" << 4 << QStringList();
        QTest::newRow("stored fullscreen")
            << "book.cbz" << QByteArray("[State]\r\nFullscreen=\"1\"\r\n") << true << cbz << 5
            << QStringList();
        QTest::newRow("stored without scroll bars")
            << "book.cbz" << QByteArray("[Options]\r\nScrollbars=\"0\"\r\n") << true << cbz << 5
            << QStringList();
        QTest::newRow("book without pictures")
            << "empty.cbz" << QByteArray() << false << "Vumo - Reader (empty.cbz)" << 0
            << QStringList();
        QTest::newRow("unknown kind") << "notes.txt" << QByteArray() << false
                                      << "Vumo - Reader ( --- Untitled --- )" << 0
                                      << QStringList{"Unknown Format for that file"};
        QTest::newRow("no book") << QString() << QByteArray() << false
                                 << "Vumo - Reader ( --- Untitled --- )" << 0 << QStringList();
    }

    void windowShowsWithFirstPage()
    {
        QFETCH(QString, argument);
        QFETCH(QByteArray, settings);
        QFETCH(bool, picture);
        QFETCH(QString, title);
        QFETCH(int, thumbnails);
        QFETCH(QStringList, messages);
        ReaderFixture f;
        if (!settings.isEmpty())
            QVERIFY(WriteBytes(SettingsStore::settingsPathFor(f.programDir() + "/vumo-reader"), settings));
        TfrmReader &r = f.create(argument.isEmpty() ? QStringList() : QStringList{path(argument)});
        StartWatch watch(r);
        r.OpenStartBook([&r] { r.show(); });

        QVERIFY(watch.shown);
        QCOMPARE(watch.pictureAtShow, picture);
        // The stored view mode is the window's from its first frame.
        const bool fullscreen = settings.contains("Fullscreen");
        QCOMPARE(watch.fullscreenAtShow, fullscreen);
        QCOMPARE(watch.scrollBarsAtShow,
                 settings.contains("Scrollbars") ? Qt::ScrollBarAlwaysOff : Qt::ScrollBarAsNeeded);
        if (picture) {
            // The strip came after the window, and after the page's first paint.
            QCOMPARE(watch.thumbnailsAtShow, 0);
            QCOMPARE(watch.thumbnailsAtFirstPaint, 0);
            // Placed against the width the window shows with.
            const int width = fullscreen ? QGuiApplication::primaryScreen()->geometry().width() : 810;
            QCOMPARE(watch.pageLeftAtShow, PageDisplay::CentredLeft(width, r.imgPage->width()));
        }

        // The end state is that of the start that opened the book before
        // the window was shown.
        QCOMPARE(r.windowTitle(), title);
        QCOMPARE(MadeThumbnails(r), thumbnails);
        QVERIFY(!r.thumbs().isBuilding());
        QCOMPARE(r.pbar->value(), 0);
        QCOMPARE(f.prompter.messages, messages);
        QCOMPARE(r.lblPage->text(), picture ? QStringLiteral("Page 1/%1").arg(thumbnails)
                                            : QStringLiteral("Page X/X"));
        QCOMPARE(r.presentation().viewModes().Fullscreen1->isChecked(), fullscreen);
    }

    // A command-line book that cannot be read has its box on the window: the
    // window (which takes the splash's place) is shown before the box, once.
    void boxOfTheStartBookComesOnTheWindow_data()
    {
        QTest::addColumn<QString>("argument");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("error");   // the error report, not a message
        QTest::newRow("unknown kind") << "notes.txt" << QByteArray("not a book") << false;
        QTest::newRow("zip that is none") << "bad.cbz" << QByteArray("not a zip") << false;
        QTest::newRow("unreadable book") << "bad.cbv" << QByteArray("\x01\x02 broken") << true;
    }
    void boxOfTheStartBookComesOnTheWindow()
    {
        QFETCH(QString, argument);
        QFETCH(QByteArray, bytes);
        QFETCH(bool, error);
        QVERIFY(WriteBytes(path(argument), bytes));
        ReaderFixture f;
        TfrmReader &r = f.create({path(argument)});
        int shows = 0;
        QList<bool> visibleAtBox;
        f.prompter.onMessage = [&](const QString &) { visibleAtBox << r.isVisible(); };
        f.prompter.onError = f.prompter.onMessage;
        r.OpenStartBook([&] {
            ++shows;
            r.show();
        });
        QCOMPARE((error ? f.prompter.errors : f.prompter.messages).size(), 1);
        QCOMPARE(visibleAtBox, QList<bool>{true});
        QCOMPARE(shows, 1);
        QVERIFY(r.isVisible());
    }

    // The strip of a command-line book builds under the same captions, with
    // the same progress, as the strip of a book opened from the menu.
    void stripAsForMenuOpen_data()
    {
        QTest::addColumn<QString>("argument");
        QTest::newRow("book") << "book.cbz";
        QTest::newRow("folder") << "folder";
    }

    void stripAsForMenuOpen()
    {
        QFETCH(QString, argument);
        const QString book = path(argument);
        const bool folder = QFileInfo(book).isDir();

        ReaderFixture menu;
        TfrmReader &m = menu.start();
        m.show();
        QVERIFY(QTest::qWaitForWindowExposed(&m));
        StartWatch menuWatch(m);
        QList<int> menuProgress;
        connect(m.pbar, &QProgressBar::valueChanged, this, [&m, &menuProgress](int v) {
            if (m.thumbs().isBuilding())
                menuProgress << v;
        });
        if (folder) {
            menu.prompter.folderAnswers = {book};
            m.Directory1->trigger();
        } else {
            menu.prompter.openFileAnswers = {book};
            m.File1->trigger();
        }

        ReaderFixture start;
        TfrmReader &r = start.create({book});
        StartWatch startWatch(r);
        QList<int> startProgress;
        connect(r.pbar, &QProgressBar::valueChanged, this, [&r, &startProgress](int v) {
            if (r.thumbs().isBuilding())
                startProgress << v;
        });
        r.OpenStartBook([&r] { r.show(); });

        QCOMPARE(menuWatch.titles.size(), 3);   // loading, thumbnails, the name
        QVERIFY(!menuProgress.isEmpty());
        QCOMPARE(startWatch.titles, menuWatch.titles);
        QCOMPARE(startProgress, menuProgress);
        QCOMPARE(MadeThumbnails(r), MadeThumbnails(m));
        const auto names = [](const TfrmReader &w) {
            QStringList n;
            for (const QString &page : w.book.FPages.items())
                n << QFileInfo(page).fileName();
            return n;
        };
        QCOMPARE(names(r), names(m));
    }

    // One line per first paint on standard error, only when asked for, and
    // only once the window is up.
    void announcesFirstPaintsWhenAsked_data()
    {
        QTest::addColumn<QByteArray>("variable");
        QTest::newRow("asked") << QByteArray("1");
        QTest::newRow("empty") << QByteArray("");
        QTest::newRow("unset") << QByteArray();
    }

    void announcesFirstPaintsWhenAsked()
    {
        QFETCH(QByteArray, variable);
        const QByteArray before = qgetenv("VUMO_ANNOUNCE_FIRST_PAINT");
        if (variable.isNull())
            qunsetenv("VUMO_ANNOUNCE_FIRST_PAINT");
        else
            qputenv("VUMO_ANNOUNCE_FIRST_PAINT", variable);
        const bool asked = !variable.isEmpty();
        QString text;
        {
            const CapturedStderr err(path(QStringLiteral("stderr.txt")));
            ReaderFixture f;
            TfrmReader &r = f.create({path(QStringLiteral("book.cbz"))});
            AnnounceFirstPaintsIfAsked(&r, r.imgPage);
            // A page painted while the window is hidden is seen by nobody.
            r.imgPage->setPicture(MakeTestPicture(40, 60));
            QPixmap offscreen(40, 60);
            r.imgPage->render(&offscreen);
            QCOMPARE(CountLines(err.text(), "first-page-painted"), 0);

            r.OpenStartBook([&r] { r.show(); });
            QVERIFY(QTest::qWaitForWindowExposed(&r));
            r.imgPage->repaint();   // painted on the window for sure
            Settle();
            r.navigation().ToolButton21Click();   // and again
            r.imgPage->repaint();
            Settle();
            text = err.text();
        }
        if (before.isNull())
            qunsetenv("VUMO_ANNOUNCE_FIRST_PAINT");
        else
            qputenv("VUMO_ANNOUNCE_FIRST_PAINT", before);
        QCOMPARE(CountLines(text, "first-page-painted"), asked ? 1 : 0);
        QCOMPARE(CountLines(text, "first-window-painted"), asked ? 1 : 0);
    }

    // The real program, started as a user starts it, announces its paints.
    void realProgramAnnounces_data()
    {
        QTest::addColumn<QString>("argument");
        QTest::addColumn<QStringList>("lines");
        QTest::newRow("book") << "book.cbz"
                              << QStringList{"first-window-painted", "first-page-painted"};
        QTest::newRow("no book") << QString() << QStringList{"first-window-painted"};
    }

    void realProgramAnnounces()
    {
        QFETCH(QString, argument);
        QFETCH(QStringList, lines);
        QTemporaryDir home;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        for (const char *name : {"HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_STATE_HOME",
                                 "XDG_CACHE_HOME", "TMPDIR"}) {
            const QString dir = home.path() + QLatin1Char('/') + QLatin1String(name);
            QVERIFY(QDir().mkpath(dir));
            env.insert(QLatin1String(name), dir);
        }
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        env.insert(QStringLiteral("VUMO_ANNOUNCE_FIRST_PAINT"), QStringLiteral("1"));
        QProcess reader;
        reader.setProcessEnvironment(env);
        reader.start(QStringLiteral(VUMO_BIN_DIR "/vumo-reader"),
                     argument.isEmpty() ? QStringList() : QStringList{path(argument)});
        QVERIFY(reader.waitForStarted());
        QString err;
        const auto allThere = [&] {
            err += QString::fromLocal8Bit(reader.readAllStandardError());
            return std::all_of(lines.begin(), lines.end(), [&err](const QString &what) {
                return CountLines(err, qPrintable(what)) > 0;
            });
        };
        QTRY_VERIFY_WITH_TIMEOUT(allThere(), 30000);
        reader.kill();
        reader.waitForFinished();
        err += QString::fromLocal8Bit(reader.readAllStandardError());
        // Each once; the page's only when there is a page.
        QCOMPARE(CountLines(err, "first-window-painted"), 1);
        QCOMPARE(CountLines(err, "first-page-painted"), argument.isEmpty() ? 0 : 1);
    }
};

QTEST_MAIN(TestFirstShow)
#include "test_firstshow.moc"
