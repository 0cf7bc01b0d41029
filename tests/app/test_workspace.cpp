/*
 * Checks the workspace functions by their effect on real folders: the mode bits stat reports, and
 * which files are left afterwards. Each test that touches the disk makes its own QTemporaryDir,
 * deleted when the test returns, so the tests share no state and can run in any order.
 */
#include "app/workspace.h"
#include "support/fixtures.h"

#include <QtTest>
#include <sys/stat.h>

class TestWorkspace : public QObject {
    Q_OBJECT
private slots:
    void trailingSeparator_data()
    {
        QTest::addColumn<QString>("in");
        QTest::addColumn<QString>("out");
        // An empty path must stay empty: with a separator added it would become "/", the root
        // folder.
        QTest::newRow("empty") << "" << "";
        QTest::newRow("root") << "/" << "/";
        QTest::newRow("folder") << "/x" << "/x/";
        QTest::newRow("already") << "/x/" << "/x/";
    }
    void trailingSeparator()
    {
        QFETCH(QString, in);
        QFETCH(QString, out);
        QCOMPARE(AddTrailingBackslash(in), out);
    }

    void workspaceIsFreshAndPrivate()
    {
        QTemporaryDir temp;
        const QString a = CreateWorkspaceFolder(temp.path());
        const QString b = CreateWorkspaceFolder(temp.path());
        QVERIFY(!a.isEmpty());
        QVERIFY(a.endsWith('/'));
        QVERIFY(a != b);
        struct stat st {};
        QCOMPARE(::stat(QFile::encodeName(a).constData(), &st), 0);
        // st_mode also holds the file type, so the mask keeps just the permission bits.
        QCOMPARE(int(st.st_mode & 0777), 0700);
        // The folder command removes it; it comes back private.
        QVERIFY(QDir().rmdir(a));
        QVERIFY(EnsureWorkspaceFolder(a));
        QCOMPARE(::stat(QFile::encodeName(a).constData(), &st), 0);
        QCOMPARE(int(st.st_mode & 0777), 0700);
    }

    void foreignFolderIsNotTakenOver()
    {
        QTemporaryDir temp;
        const QString planted = temp.path() + "/planted/";
        QVERIFY(QDir().mkdir(planted));
        // 0x7777 gives read, write and execute to everyone, mode 0777, so the folder exists but
        // isn't private.
        QFile::setPermissions(planted, QFile::Permissions(0x7777));
        QVERIFY(!EnsureWorkspaceFolder(planted));
    }

    void deleteRemovesOnlyListedFiles()
    {
        QTemporaryDir temp;
        const QString keep = temp.path() + "/keep.jpg";
        const QString gone = temp.path() + "/gone.jpg";
        const QString folder = temp.path() + "/sub";
        QVERIFY(WriteBytes(keep, "k"));
        QVERIFY(WriteBytes(gone, "g"));
        QVERIFY(QDir().mkdir(folder));
        // The folder is empty, so even a plain rmdir would remove it.
        DeleteExtractedFiles({gone, temp.path() + "/missing.jpg", folder});
        QVERIFY(QFile::exists(keep));
        QVERIFY(!QFile::exists(gone));
        QVERIFY(QFileInfo(folder).isDir());
    }
};

QTEST_GUILESS_MAIN(TestWorkspace)
#include "test_workspace.moc"
