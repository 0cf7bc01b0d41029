// The helpers every libarchive back-end writes through: stored names become
// paths inside the destination or are refused, and nothing already in the
// destination (a link, a fifo) can redirect or block a write.
#include "core/archives/extractsafety.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <climits>
#include <sys/stat.h>
#include <unistd.h>

namespace {
// A relative name of `bytes` bytes: folders of 200 letters, then the rest.
QString NameOfLength(int bytes)
{
    QString name;
    while (bytes > 201) {
        name += QString(200, 'd') + '/';
        bytes -= 201;
    }
    return name + QString(bytes, 'f');
}
}   // namespace

class TestExtractSafety : public QObject {
    Q_OBJECT
private slots:
    void relativePaths_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("safe");
        QTest::newRow("plain") << "a.jpg" << "a.jpg";
        QTest::newRow("folders") << "a/b/c.jpg" << "a/b/c.jpg";
        QTest::newRow("backslashes") << "a\\b\\c.jpg" << "a/b/c.jpg";
        QTest::newRow("empty and . parts") << "a//./b/c.jpg" << "a/b/c.jpg";
        QTest::newRow("leading ./") << "./c.jpg" << "c.jpg";
        QTest::newRow("dots in a name") << "a/..b/c..jpg" << "a/..b/c..jpg";
        QTest::newRow("..") << "../c.jpg" << "";
        QTest::newRow("inner ..") << "a/../../c.jpg" << "";
        QTest::newRow("..\\") << "a\\..\\c.jpg" << "";
        QTest::newRow("absolute") << "/etc/passwd" << "";
        QTest::newRow("absolute \\") << "\\etc\\passwd" << "";
        QTest::newRow("drive") << "C:\\x.jpg" << "";
        QTest::newRow("drive relative") << "c:x.jpg" << "";
        // Found by fuzzing: the reader refused the whole report for this one.
        QTest::newRow("drive after ./") << "./a:x.jpg" << "";
        QTest::newRow("control") << "a/b\x01.jpg" << "";
        QTest::newRow("only slashes") << "///" << "";
        QTest::newRow("empty") << "" << "";
    }
    void relativePaths()
    {
        QFETCH(QString, stored);
        QFETCH(QString, safe);
        QCOMPARE(SafeRelativePath(stored), safe);
    }

    void fileNameParts_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("part");
        QTest::newRow("folders") << "a/b\\c.jpg" << "c.jpg";
        QTest::newRow("traversal folders") << "../../c.jpg" << "c.jpg";
        QTest::newRow("..") << "a/.." << "";
        QTest::newRow(".") << "." << "";
        QTest::newRow("folder") << "a/" << "";
        QTest::newRow("control") << "a/\tb" << "";
        // The reader refuses a report naming "x:jpg", which would fail the
        // whole book.
        QTest::newRow("drive in the name") << "a/x:jpg" << "";
        QTest::newRow("drive after folders") << "..\\C:x.jpg" << "";
        QTest::newRow("colon later") << "a/page:1.jpg" << "page:1.jpg";
    }
    void fileNameParts()
    {
        QFETCH(QString, stored);
        QFETCH(QString, part);
        QCOMPARE(SafeFileNamePart(stored), part);
    }

    // Names must leave a path the system can still open and remove by name:
    // each part within NAME_MAX bytes, the whole path shorter than PATH_MAX.
    // Refused ones get nothing made for them.
    void namesThatFit_data()
    {
        QTest::addColumn<int>("pathBytes");   // of the whole path; 0: use `name`
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("fits");
        QTest::newRow("longest path") << PATH_MAX - 1 << QString() << true;
        QTest::newRow("one byte more") << PATH_MAX << QString() << false;
        QTest::newRow("longest part") << 0 << "a/" + QString(NAME_MAX, 'n') << true;
        QTest::newRow("part one byte longer") << 0 << "a/" + QString(NAME_MAX + 1, 'n') << false;
        QTest::newRow("bytes, not characters") << 0 << QString(NAME_MAX / 2 + 1, QChar(0xe9)) << false;
    }
    void namesThatFit()
    {
        QFETCH(int, pathBytes);
        QFETCH(QString, name);
        QFETCH(bool, fits);
        QTemporaryDir root;
        const QString dest = root.filePath("dest");
        QVERIFY(QDir().mkpath(dest));
        if (pathBytes > 0)
            name = NameOfLength(pathBytes - int(QFile::encodeName(dest).size()) - 1);
        QCOMPARE(SafeRelativePathIn(dest, name), fits ? name : QString());
        const int fd = OpenExtractTarget(dest, name, true);
        QCOMPARE(fd >= 0, fits);
        if (fd >= 0) {
            ::close(fd);
            QVERIFY(QFile::remove(dest + '/' + name));
        }
        QCOMPARE(MakeExtractFolder(dest, name), fits);
        if (!fits)
            QCOMPARE(QDir(dest).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList{});
    }

    void writesStayInside()
    {
        QTemporaryDir root;
        const QString dest = root.filePath("dest");
        QVERIFY(QDir().mkpath(dest));
        int fd = OpenExtractTarget(dest, "a/b/c.jpg", false);
        QVERIFY(fd >= 0);
        QCOMPARE(::write(fd, "x", 1), 1);
        ::close(fd);
        QVERIFY(QFile::exists(dest + "/a/b/c.jpg"));
        // Not replaced unless asked, replaced (truncated) when asked.
        QCOMPARE(OpenExtractTarget(dest, "a/b/c.jpg", false), -1);
        fd = OpenExtractTarget(dest, "a/b/c.jpg", true);
        QVERIFY(fd >= 0);
        ::close(fd);
        QCOMPARE(QFileInfo(dest + "/a/b/c.jpg").size(), 0);
        // Only names that are already safe are taken.
        QCOMPARE(OpenExtractTarget(dest, "../x.jpg", true), -1);
        QCOMPARE(OpenExtractTarget(dest, "a//x.jpg", true), -1);
        QVERIFY(MakeExtractFolder(dest, "d/e"));
        QVERIFY(QFileInfo(dest + "/d/e").isDir());
        QVERIFY(!MakeExtractFolder(dest, "../up"));
        QVERIFY(!QFileInfo::exists(root.filePath("up")));
    }

    void linksAndFifosInTheWayAreRefused()
    {
        QTemporaryDir root;
        const QString dest = root.filePath("dest");
        const QString outside = root.filePath("outside");
        QVERIFY(QDir().mkpath(dest));
        QVERIFY(QDir().mkpath(outside));
        QVERIFY(QFile::link(outside, dest + "/linked"));
        QVERIFY(QFile::link(outside + "/victim", dest + "/file.jpg"));
        QVERIFY(::mkfifo(QFile::encodeName(dest + "/fifo.jpg").constData(), 0600) == 0);

        QCOMPARE(OpenExtractTarget(dest, "linked/x.jpg", true), -1);
        QCOMPARE(OpenExtractTarget(dest, "file.jpg", true), -1);
        QVERIFY(!MakeExtractFolder(dest, "linked/sub"));
        // Would block for ever in a plain open for writing.
        QCOMPARE(OpenExtractTarget(dest, "fifo.jpg", true), -1);
        QCOMPARE(QDir(outside).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), QStringList{});
    }
};

QTEST_GUILESS_MAIN(TestExtractSafety)
#include "test_extractsafety.moc"
