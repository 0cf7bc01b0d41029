/*
 * Scans small real folder trees with TTreeScanner and checks which callbacks fire, in what order,
 * and what state the scanner holds afterwards. A test sets the handlers, the folder and the mask
 * first and then calls Scan, which has finished when it returns, so results are compared straight
 * away. Handlers read the current path or size from the scanner passed to them, and Recorder turns
 * those calls into a log of relative paths. The tree under A is made once and shared, so a test
 * that changes it must put it back. Path normalising and mask matching are checked as static calls
 * without a scan.
 */
#include "core/book/treescanner.h"
#include "support/fixtures.h"

#include <QtTest>

// Records the scanner's events as "found X", "file X", "done X" with paths
// relative to the scanned root.
class Recorder {
public:
    // The handlers capture this recorder, so it must stay alive for as long as the scanner may
    // call them.
    explicit Recorder(TTreeScanner &s, const QString &root) : m_root(root)
    {
        s.OnDirectoryFound = [this](TTreeScanner &t) { log << "found " + rel(t.FileFound()); };
        s.OnFileFound = [this](TTreeScanner &t) { log << "file " + rel(t.FileFound()); };
        s.OnDirectoryDone = [this](TTreeScanner &t) { log << "done " + rel(t.FileFound()); };
    }
    QStringList log;

private:
    // Cuts by length without comparing, so the root must end with a slash. The root itself becomes
    // an empty string, which gives the bare "found " in the logs.
    QString rel(const QString &p) const { return p.mid(m_root.size()); }
    QString m_root;
};

class TestTreeScanner : public QObject {
    Q_OBJECT
private:
    QTemporaryDir dir;
    QString root() const { return dir.path() + "/A/"; }

private slots:
    void initTestCase()
    {
        // The names cover mixed case, a file the mask rejects, a hidden file and a hidden folder.
        for (const char *f : {"A/a2.jpg", "A/a1.jpg", "A/B.jpg", "A/notes.txt", "A/x.JPG",
                              "A/S/s1.jpg", "A/.hidden/h.jpg", "A/.h.jpg"})
            QVERIFY(WriteBytes(dir.path() + "/" + f, "x"));
    }

    void eventOrder_data()
    {
        QTest::addColumn<bool>("recursive");
        QTest::addColumn<bool>("linkCycle");
        QTest::addColumn<QStringList>("expected");
        // Files come before subfolders, sorted without regard to case. The hidden file is
        // reported, the hidden folder is not. A done event carries the last path found, not the
        // folder's own: S and then the root both end with S/s1.jpg.
        const QStringList all{"found ", "file .h.jpg", "file a1.jpg", "file a2.jpg", "file B.jpg",
                              "file x.JPG", "found S/", "file S/s1.jpg", "done S/s1.jpg",
                              "done S/s1.jpg"};
        QTest::newRow("recursive") << true << false << all;
        QTest::newRow("not recursive: subfolder reported, not entered") << false << false
            << QStringList{"found ", "file .h.jpg", "file a1.jpg", "file a2.jpg", "file B.jpg",
                           "file x.JPG", "found S/", "done S/"};
        // Links to folders are not followed: S/up leads back to the root.
        QTest::newRow("recursive: a link cycle is not entered") << true << true << all;
    }
    void eventOrder()
    {
        QFETCH(bool, recursive);
        QFETCH(bool, linkCycle);
        QFETCH(QStringList, expected);
        const QString link = root() + "S/up";
        // The target is relative to the link's own folder S, so ".." means A.
        if (linkCycle)
            QVERIFY(QFile::link("..", link));
        TTreeScanner s;
        Recorder r(s, root());
        s.InitialDirectory = dir.path() + "/A";   // no trailing separator
        s.FileMask = "*.jpg";
        s.Recursive = recursive;
        s.Scan();
        // Removed before the comparisons, because a failed QCOMPARE returns at once and would
        // leave the link in the shared tree.
        QFile::remove(link);
        QCOMPARE(r.log, expected);
        QCOMPARE(s.InitialDirectory, root());
        QVERIFY(!s.SearchInProgress());
    }

    void stopInFileHandlerFinishesTheFolder()
    {
        TTreeScanner s;
        QStringList files;
        // The first file already clears ContinueScan, yet the other four matches in the same
        // folder are still reported.
        s.OnFileFound = [&](TTreeScanner &t) {
            files << QFileInfo(t.FileFound()).fileName();
            t.ContinueScan = false;
        };
        s.InitialDirectory = root();
        s.FileMask = "*.jpg";
        s.Scan();
        QCOMPARE(files, (QStringList{".h.jpg", "a1.jpg", "a2.jpg", "B.jpg", "x.JPG"}));
    }

    void fileSizeReported()
    {
        QVERIFY(WriteBytes(dir.path() + "/sz/one.png", QByteArray(1234, 'a')));
        TTreeScanner s;
        // No file has size -1, so this value would show that the handler never ran.
        qint32 size = -1;
        s.OnFileFound = [&](TTreeScanner &t) { size = t.FileSize(); };
        s.InitialDirectory = dir.path() + "/sz/";
        s.FileMask = "*.png";
        s.Scan();
        QCOMPARE(size, 1234);
        // The size is that of the file being reported; after the scan it is back to 0.
        QCOMPARE(s.FileSize(), 0);
    }

    void emptyInitialDirectoryScansCurrentFolder()
    {
        const QString old = QDir::currentPath();
        // The current folder belongs to the whole process, so it is restored before the check that
        // could end the test early.
        QDir::setCurrent(dir.path());
        TTreeScanner s;
        s.FileMask = "*.none";
        s.Scan();
        QDir::setCurrent(old);
        // The temporary path may contain symbolic links, which the current folder's path has
        // resolved; hence the canonical form.
        QCOMPARE(s.InitialDirectory, QFileInfo(dir.path()).canonicalFilePath() + "/");
    }

    void missingFolderStillFiresFoundAndDone()
    {
        TTreeScanner s;
        Recorder r(s, dir.path() + "/nothere/");
        s.InitialDirectory = dir.path() + "/nothere/";
        s.FileMask = "*.jpg";
        s.Scan();
        QCOMPARE(r.log, (QStringList{"found ", "done "}));
    }

    void normalisation_data()
    {
        QTest::addColumn<QString>("in");
        QTest::addColumn<QString>("out");
        QTest::newRow("plain") << "/books/a" << "/books/a/";
        QTest::newRow("trailing") << "/books/a/" << "/books/a/";
        // The root already ends with its separator and must not become "//".
        QTest::newRow("root") << "/" << "/";
    }
    void normalisation()
    {
        QFETCH(QString, in);
        QFETCH(QString, out);
        QCOMPARE(TTreeScanner::NormaliseFolder(in), out);
    }

    void mask_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("mask");
        QTest::addColumn<bool>("matches");
        QTest::newRow("case") << "PAGE.JPG" << "*.jpg" << true;
        QTest::newRow("other ext") << "page.jpeg" << "*.jpg" << false;
        QTest::newRow("question") << "p1.png" << "p?.png" << true;
        QTest::newRow("question needs one") << "p.png" << "p?.png" << false;
        QTest::newRow("star anywhere") << "a.b.jpg" << "a*jpg" << true;
        // "*.*" accepts a name without a dot, unlike a literal reading of the mask.
        QTest::newRow("all") << "README" << "*.*" << true;
        // Found by fuzzing: a '*' in the name took the mask's '*' as a letter.
        QTest::newRow("star in name") << "*x.png" << "*.png" << true;
        // The three letters of the mask take the three a's of the name; its stars take "b", "**"
        // and the rest, "*b**".
        QTest::newRow("stars in both") << "aba**a*b**" << "a*a*a*" << true;
    }
    void mask()
    {
        QFETCH(QString, name);
        QFETCH(QString, mask);
        QFETCH(bool, matches);
        QCOMPARE(TTreeScanner::MatchesMask(name, mask), matches);
    }
};

QTEST_GUILESS_MAIN(TestTreeScanner)
#include "test_treescanner.moc"
