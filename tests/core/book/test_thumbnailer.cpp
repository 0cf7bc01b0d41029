// vumo-thumbnailer, the real program: the cover of one book of each kind is
// its first page by the reader's order, scaled to the size asked for; a book
// given as a file:// URI; and a book that gives no cover (damaged, without
// pages, a worker that hangs) ends with status 1, no output file and nothing
// left in the temporary folder or beside the output.
#include "core/pictures/pagedecoder.h"
#include "support/bookshelf.h"
#include "support/fixtures.h"
#include "support/ownbooks.h"
#include "support/sevenzipbooks.h"

#include <QDir>
#include <QPainter>
#include <QProcess>
#include <QUrl>
#include <QtTest>

namespace {

// Four flat quarters: a smooth scale keeps each quarter's colour, whatever
// the JPEG and the scaling do at the edges.
const QList<QRgb> Quarters = {qRgb(220, 30, 30), qRgb(30, 200, 30), qRgb(30, 30, 220),
                              qRgb(230, 230, 40)};

QByteArray CoverPage(int width, int height)
{
    QImage picture(width, height, QImage::Format_RGB32);
    QPainter p(&picture);
    const int w = width / 2, h = height / 2;
    p.fillRect(0, 0, w, h, QColor(Quarters[0]));
    p.fillRect(w, 0, width - w, h, QColor(Quarters[1]));
    p.fillRect(0, h, w, height - h, QColor(Quarters[2]));
    p.fillRect(w, h, width - w, height - h, QColor(Quarters[3]));
    p.end();
    QTemporaryDir dir;
    WriteJpeg(dir.filePath("cover.jpg"), picture, 92);
    return ReadAll(dir.filePath("cover.jpg"));
}

bool Near(QRgb a, QRgb b)
{
    return qAbs(qRed(a) - qRed(b)) <= 24 && qAbs(qGreen(a) - qGreen(b)) <= 24 &&
           qAbs(qBlue(a) - qBlue(b)) <= 24;
}

} // namespace

class TestThumbnailer : public QObject {
    Q_OBJECT
    BookShelf m_books;
    QTemporaryDir m_out;
    QTemporaryDir m_tmp;   // the thumbnailer's TMPDIR: its private folder goes here

    // Runs vumo-thumbnailer with `args`; its exit status, -1 when it did not end.
    int run(const QStringList &args, const QProcessEnvironment &extra = {})
    {
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("TMPDIR", m_tmp.path());
        for (const QString &key : extra.keys())
            env.insert(key, extra.value(key));
        p.setProcessEnvironment(env);
        p.start(QStringLiteral(VUMO_BIN_DIR "/vumo-thumbnailer"), args);
        if (!p.waitForFinished(120000) || p.exitStatus() != QProcess::NormalExit)
            return -1;
        return p.exitCode();
    }

    // A book of `kind` whose first page by name (a.jpg) is the quartered
    // cover, stored after another page and before a third.
    QString bookOfKind(const QString &kind, const QByteArray &cover)
    {
        const QString name = "Hero." + kind;
        if (kind != "cb7")
            return m_books.threePages(name, cover);
        const QString src = m_books.filePath("src7z");
        QList<BookFile> files = ThreePagesOutOfOrder();
        files[1].content = cover;
        QStringList members;
        for (const BookFile &f : files) {
            WriteBytes(src + '/' + f.name, f.content);
            members << QString::fromUtf8(f.name);
        }
        Make7zArchive(m_books.filePath(name), src, members);
        return m_books.filePath(name);
    }

    // Nothing of a run is left but the output: no private folder, no
    // temporary file beside the output.
    void verifyNothingLeft(const QStringList &outputs)
    {
        QCOMPARE(QDir(m_tmp.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot |
                                              QDir::Hidden),
                 QStringList());
        QCOMPARE(QDir(m_out.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot |
                                              QDir::Hidden),
                 outputs);
    }

private slots:
    void init()
    {
        QDir out(m_out.path());
        for (const QString &name : out.entryList(QDir::Files | QDir::Hidden))
            out.remove(name);
    }

    void coverOfEveryKind_data()
    {
        QTest::addColumn<QString>("kind");
        for (const QString &kind : QStringList{"cbz", "cbr", "cb7", "cbc"} + OwnKinds())
            QTest::newRow(qPrintable(kind)) << kind;
    }

    void coverOfEveryKind()
    {
        QFETCH(QString, kind);
        const QString book = bookOfKind(kind, CoverPage(400, 300));
        const QString out = m_out.filePath("cover.png");
        QCOMPARE(run({"-s", "128", book, out}), 0);
        const QImage cover(out, "PNG");
        QCOMPARE(cover.size(), QSize(128, 96));
        // Each quarter's colour where it lies: the first page, not another.
        const QList<QPoint> centres = {{32, 24}, {96, 24}, {32, 72}, {96, 72}};
        for (int i = 0; i < 4; ++i)
            QVERIFY2(Near(cover.pixel(centres[i]), Quarters[i]),
                     qPrintable(QString::number(cover.pixel(centres[i]), 16)));
        verifyNothingLeft({"cover.png"});
    }

    void sizes_data()
    {
        QTest::addColumn<QSize>("page");
        QTest::addColumn<int>("size");
        QTest::addColumn<QSize>("cover");
        QTest::newRow("tall") << QSize(300, 600) << 256 << QSize(128, 256);
        QTest::newRow("wide") << QSize(600, 200) << 100 << QSize(100, 33);
        // A page smaller than the size is not enlarged.
        QTest::newRow("small") << QSize(60, 40) << 256 << QSize(60, 40);
    }

    void sizes()
    {
        QFETCH(QSize, page);
        QFETCH(int, size);
        QFETCH(QSize, cover);
        const QByteArray jpeg = CoverPage(page.width(), page.height());
        const QString book = m_books.book("sized.cbz", {{"p1.jpg", jpeg}});
        const QString out = m_out.filePath("sized.png");
        QCOMPARE(run({"-s", QString::number(size), book, out}), 0);
        const QImage made(out, "PNG");
        QCOMPARE(made.size(), cover);
        // The picture is the page's own as the reader decodes it, scaled as
        // a whole: every pixel close to that page scaled here.
        QTemporaryDir dir;
        QVERIFY(WriteBytes(dir.filePath("p1.jpg"), jpeg));
        const QImage expected = DecodePageFile(dir.filePath("p1.jpg"))
                                    .scaled(cover, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        const QImage got = made.convertToFormat(QImage::Format_RGB32);
        qint64 difference = 0;
        for (int y = 0; y < cover.height(); ++y)
            for (int x = 0; x < cover.width(); ++x) {
                const QRgb a = got.pixel(x, y), b = expected.pixel(x, y);
                difference += qAbs(qRed(a) - qRed(b)) + qAbs(qGreen(a) - qGreen(b)) +
                              qAbs(qBlue(a) - qBlue(b));
            }
        QVERIFY2(difference <= qint64(cover.width()) * cover.height() * 3 * 6,
                 qPrintable(QString::number(difference)));
    }

    void uriInput()
    {
        // A file manager's %u: percent-encoded, a space in the name.
        const QString book = m_books.book("Two Words.cbz", {{"p1.jpg", CoverPage(80, 60)}});
        const QString uri = QUrl::fromLocalFile(book).toString(QUrl::FullyEncoded);
        QVERIFY(uri.contains("%20"));
        const QString out = m_out.filePath("uri.png");
        QCOMPARE(run({"-s", "64", uri, out}), 0);
        QCOMPARE(QImage(out, "PNG").size(), QSize(64, 48));
        // A URI that names no local file gives no cover.
        QCOMPARE(run({"-s", "64", "sftp://host/Two%20Words.cbz", out + "2"}), 1);
        verifyNothingLeft({"uri.png"});
    }

    void noCover_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QByteArray>("hook");
        QTest::newRow("not a zip") << "noise.cbz" << Content(4000, 3) << QByteArray();
        QTest::newRow("damaged first page") << "broken.cbz" << QByteArray("zip:broken")
                                            << QByteArray();
        QTest::newRow("no page") << "text.cbz" << QByteArray("zip:text") << QByteArray();
        QTest::newRow("unknown kind") << "book.xyz" << QByteArray("x") << QByteArray();
        QTest::newRow("worker crashes") << "abort.cbz" << QByteArray("zip:fine")
                                        << QByteArray("abort");
        QTest::newRow("worker hangs") << "hang.cbz" << QByteArray("zip:fine")
                                      << QByteArray("hang");
    }

    void noCover()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, bytes);
        QFETCH(QByteArray, hook);
        QString book;
        if (bytes == "zip:broken")
            book = m_books.zip(name, {ZipTestEntry::file("p1.jpg", "\xff\xd8\xff garbage")});
        else if (bytes == "zip:text")
            book = m_books.zip(name, {ZipTestEntry::file("notes.txt", "n")});
        else if (bytes == "zip:fine")
            book = m_books.zip(name, {ZipTestEntry::file("p1.jpg", CoverPage(40, 30))});
        else
            book = m_books.bytes(name, bytes);
        // An earlier cover at the output stays as it was.
        const QString out = m_out.filePath("old.png");
        QVERIFY(WriteBytes(out, "earlier"));
        QStringList args;
        QProcessEnvironment env;
        if (!hook.isEmpty()) {
            // The time limit is short for the worker that hangs.
            args << "--time-limit" << "2" << "--worker" << VUMO_BIN_DIR "/standin-worker";
            env.insert("VUMO_WORKER_TEST_HOOK", QString::fromLatin1(hook));
        }
        QCOMPARE(run(args + QStringList{"-s", "128", book, out}, env), 1);
        QCOMPARE(ReadAll(out), QByteArray("earlier"));
        verifyNothingLeft({"old.png"});
    }

    void stopsAtTheFirstPage()
    {
        // The worker goes silent after the first page and would never end:
        // the cover is made from the first page all the same.
        const QString book = m_books.threePages("paused.cbz", CoverPage(200, 100));
        const QString out = m_out.filePath("paused.png");
        QProcessEnvironment env;
        env.insert("VUMO_WORKER_TEST_HOOK", "pauseafterfirstpage");
        QCOMPARE(run({"--worker", VUMO_BIN_DIR "/standin-worker", "-s", "50", book, out}, env), 0);
        QCOMPARE(QImage(out, "PNG").size(), QSize(50, 25));
        verifyNothingLeft({"paused.png"});
    }
};

QTEST_GUILESS_MAIN(TestThumbnailer)
#include "test_thumbnailer.moc"
