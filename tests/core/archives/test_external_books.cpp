// Every real-world archive in tests/data/external opened as a book
// through vumo-extract (the reader's back-ends and its extraction worker):
// none crashes, hangs or writes outside its workspace; intact books open;
// damaged ones end without pages or with a message.
#include "support/fixtures.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

namespace {

// How the reader would be handed the file: its own name when the extension
// is a book's, otherwise a link named .cbz (ZIP relatives: .zipx, .jar, .xps,
// a self-extractor, split segments).
QString BookName(const QString &fileName)
{
    const QString ext = QFileInfo(fileName).suffix().toLower();
    if (ext == "zip" || ext == "rar" || ext == "7z" || ext == "cab")
        return fileName;
    return QFileInfo(fileName).completeBaseName() + ".cbz";
}

bool IsArchiveFolder(const QString &rel)
{
    return rel.startsWith("libarchive/") || rel.startsWith("commons-compress/")
           || rel.startsWith("libmspack/") || rel.startsWith("snyk-zip-slip/");
}

bool Damaged(const QString &rel)
{
    return rel.contains("-malformed/") || rel.contains("COMPRESS-542");
}

// A later part of a volume set, opened on its own.
bool LaterVolume(const QString &rel)
{
    static const QRegularExpression later(
        R"((\.part0*([2-9]|1\d)\.rar|\.z0\d|\.p2\.cab|_pt[2-5]\.cab|split-[2-5]\.cab)$)");
    return later.match(rel).hasMatch();
}

} // namespace

class TestExternalBooks : public QObject {
    Q_OBJECT

private slots:
    void opens_data()
    {
        QTest::addColumn<QString>("rel");
        const QDir ext(ExternalTestFile(""));
        QDirIterator it(ext.path(), QDir::Files, QDirIterator::Subdirectories);
        QStringList files;
        while (it.hasNext()) {
            const QString rel = ext.relativeFilePath(it.next());
            const QString suffix = QFileInfo(rel).suffix().toLower();
            if (IsArchiveFolder(rel) && suffix != "md" && suffix != "txt"
                && !QFileInfo(rel).fileName().startsWith("LICENSE")
                && !QFileInfo(rel).fileName().startsWith("README"))
                files << rel;
        }
        files.sort();
        for (const QString &rel : files)
            QTest::newRow(qPrintable(rel)) << rel;
    }

    void opens()
    {
        QFETCH(QString, rel);
        const QFileInfo source(ExternalTestFile(rel));
        QTemporaryDir tmp;
        // The file and its siblings (the rest of a volume set) as links.
        for (const QFileInfo &sibling : source.dir().entryInfoList(QDir::Files))
            QVERIFY(QFile::link(sibling.absoluteFilePath(), tmp.filePath(sibling.fileName())));
        const QString book = tmp.filePath(BookName(source.fileName()));
        if (!QFileInfo::exists(book))
            QVERIFY(QFile::link(source.absoluteFilePath(), book));
        const QString ws = tmp.filePath("ws");
        const QStringList before = Snapshot(tmp.path(), ws);

        QProcess p;
        p.start(QStringLiteral(VUMO_BIN_DIR "/vumo-extract"), {book, ws});
        QVERIFY2(p.waitForFinished(180000), "vumo-extract hangs");
        const QString err = QString::fromUtf8(p.readAllStandardError()).trimmed();
        const QString out = QString::fromUtf8(p.readAllStandardOutput()).trimmed();
        if (err == "Unknown Format for that file")
            QSKIP("vumo-extract has no back-end for this kind");
        QCOMPARE(p.exitStatus(), QProcess::NormalExit);
        QVERIFY2(p.exitCode() == 0 || p.exitCode() == 1, qPrintable(err));
        QCOMPARE(Snapshot(tmp.path(), ws), before);
        QCOMPARE(NotPlainFiles(ws), QStringList());
        if (Damaged(rel) || LaterVolume(rel) || rel.contains("encrypted"))
            QVERIFY2(out.isEmpty() || !err.isEmpty(), qPrintable(out));
        else
            QCOMPARE(p.exitCode(), 0);
    }
};

QTEST_MAIN(TestExternalBooks)
#include "test_external_books.moc"
