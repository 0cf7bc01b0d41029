// Inputs on which the fuzz targets saw the system libarchive crash (kept in
// fuzz/libarchive-crashes/<kind>/). libarchive runs only in the extraction
// worker, so each must end as a failed open: vumo-extract ends normally, no
// page is listed, and nothing lands outside the workspace.
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

class TestLibarchiveFindings : public QObject {
    Q_OBJECT
private slots:
    void failsCleanly_data()
    {
        QTest::addColumn<QString>("file");
        QDirIterator it(QStringLiteral(VUMO_FUZZ_DATA "/libarchive-crashes"),
                        QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString file = it.next();
            QTest::newRow(qPrintable(QFileInfo(file).fileName())) << file;
        }
    }
    void failsCleanly()
    {
        QFETCH(QString, file);
        QTemporaryDir tmp;
        // Named by the kind's folder: .../libarchive-crashes/rar/x -> book.rar
        const QString book = tmp.filePath("book." + QFileInfo(file).dir().dirName());
        QVERIFY(QFile::copy(file, book));
        const QString ws = tmp.filePath("parent/ws");
        QVERIFY(QDir().mkpath(ws));
        QProcess p;
        p.start(QStringLiteral(VUMO_BIN_DIR "/vumo-extract"), {book, ws});
        QVERIFY(p.waitForFinished(120000));
        QCOMPARE(p.exitStatus(), QProcess::NormalExit);
        QCOMPARE(p.readAllStandardOutput(), QByteArray());
        QCOMPARE(QDir(tmp.filePath("parent")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
                 QStringList{"ws"});
    }
};

QTEST_MAIN(TestLibarchiveFindings)
#include "test_libarchive_findings.moc"
