// The test RAR writer is only worth its name if libarchive reads back what it
// wrote: names, kinds, data, CRCs, volumes.
#include "support/rarwriter.h"

#include <QTemporaryDir>
#include <QtTest>

#include <archive.h>
#include <archive_entry.h>
#include <vector>

namespace {

// Builds small RAR archives with the test writer, reads them back through libarchive and compares
// the two sides entry by entry. One fixed list of entries feeds both tests: it is written as a
// single file or as a set of volumes, then read into plain structs that outlive the archive
// handle. Reading reports failure through a flag beside the entries, not instead of them, so a
// test can also check how far libarchive got before it gave up.
struct ReadEntry {
    QString name;
    QByteArray data;
    int type = 0;
    QString link;
};

// Reads every entry of the set with libarchive; `ok` is false when it
// reported any failure.
QList<ReadEntry> ReadAll(const QStringList &volumes, bool *ok)
{
    *ok = true;
    QList<ReadEntry> out;
    archive *a = archive_read_new();
    archive_read_support_format_rar(a);
    archive_read_support_format_rar5(a);
    std::vector<QByteArray> names;
    // The pointer list below borrows from these byte arrays, so they stay in a vector that lives
    // until the archive is freed.
    for (const QString &v : volumes)
        names.push_back(QFile::encodeName(v));
    std::vector<const char *> list;
    for (const QByteArray &n : names)
        list.push_back(n.constData());
    // libarchive takes the volumes as an array ended by a null pointer, and reads them in this
    // order as one archive.
    list.push_back(nullptr);
    if (archive_read_open_filenames(a, list.data(), 10240) != ARCHIVE_OK) {
        *ok = false;
        archive_read_free(a);
        return out;
    }
    archive_entry *e = nullptr;
    int r;
    // Anything but ARCHIVE_OK leaves the loop, a warning included; the check after it lets only a
    // normal end of archive count as success.
    while ((r = archive_read_next_header(a, &e)) == ARCHIVE_OK) {
        ReadEntry re;
        re.name = QString::fromUtf8(archive_entry_pathname(e));
        re.type = int(archive_entry_filetype(e));
        if (archive_entry_symlink(e))
            re.link = QString::fromUtf8(archive_entry_symlink(e));
        // Only regular files have data to read (libarchive's RAR5 reader
        // fails on a directory).
        char buf[4096];
        // Starts at 0 so that a directory or link, where the && stops before any read, is not
        // taken for a read error below.
        la_ssize_t n = 0;
        while (re.type == AE_IFREG && (n = archive_read_data(a, buf, sizeof buf)) > 0)
            re.data.append(buf, int(n));
        if (n < 0)
            *ok = false;
        out.append(re);
    }
    if (r != ARCHIVE_EOF)
        *ok = false;
    archive_read_free(a);
    return out;
}

QList<RarEntry> SampleEntries()
{
    QByteArray big;
    // The low byte of i * 7 repeats every 256 bytes, and 1500 is no multiple of 256, so pieces of
    // 1500 bytes joined in the wrong order would not compare equal.
    for (int i = 0; i < 5000; ++i)
        big.append(char(i * 7));
    return {
        {QStringLiteral("comics"), {}, RarEntry::Directory},
        {QStringLiteral("comics/01.jpg"), QByteArray("first page"), RarEntry::File},
        {QStringLiteral("big.bin"), big, RarEntry::File},
        {QStringLiteral("../escape.jpg"), QByteArray("out"), RarEntry::File},
        {QStringLiteral("link"), QByteArray("comics/01.jpg"), RarEntry::Symlink},
        {QStringLiteral("empty.txt"), {}, RarEntry::File},
    };
}

} // namespace

class TestRarWriter : public QObject {
    Q_OBJECT
private slots:
    void roundTrip_data()
    {
        QTest::addColumn<int>("format");
        QTest::addColumn<qint64>("volumeData");
        QTest::addColumn<bool>("oldNaming");
        QTest::newRow("rar4") << int(RarFormat::Rar4) << qint64(0) << false;
        QTest::newRow("rar5") << int(RarFormat::Rar5) << qint64(0) << false;
        QTest::newRow("rar4 volumes") << int(RarFormat::Rar4) << qint64(1500) << false;
        QTest::newRow("rar4 old naming") << int(RarFormat::Rar4) << qint64(1500) << true;
        QTest::newRow("rar5 volumes") << int(RarFormat::Rar5) << qint64(1500) << false;
    }
    void roundTrip()
    {
        QFETCH(int, format);
        QFETCH(qint64, volumeData);
        QFETCH(bool, oldNaming);
        QTemporaryDir dir;
        const QList<RarEntry> entries = SampleEntries();
        QStringList volumes;
        if (volumeData == 0) {
            volumes << dir.filePath("book.rar");
            QVERIFY(WriteRarArchive(volumes[0], entries, RarFormat(format)));
        } else {
            volumes = WriteRarVolumes(dir.filePath("book"), entries, RarFormat(format),
                                      volumeData, oldNaming);
            // big.bin alone has 5000 bytes: three volumes of 1500 hold only 4500, so a fourth is
            // needed.
            QCOMPARE(volumes.size(), 4);
            // Index 2 is the third volume; the old scheme counts .rar, .r00, .r01.
            if (oldNaming)
                QVERIFY(volumes[2].endsWith("book.r01"));
            else
                QVERIFY(volumes[2].endsWith("book.part3.rar"));
        }
        bool ok = false;
        const QList<ReadEntry> read = ReadAll(volumes, &ok);
        QVERIFY(ok);
        QCOMPARE(read.size(), entries.size());
        for (int i = 0; i < entries.size(); ++i) {
            QCOMPARE(read[i].name, entries[i].name);
            switch (entries[i].kind) {
            case RarEntry::File:
                QCOMPARE(read[i].type, int(AE_IFREG));
                QCOMPARE(read[i].data, entries[i].data);
                break;
            case RarEntry::Directory:
                QCOMPARE(read[i].type, int(AE_IFDIR));
                break;
            case RarEntry::Symlink:
                QCOMPARE(read[i].type, int(AE_IFLNK));
                QCOMPARE(read[i].link, QString::fromUtf8(entries[i].data));
                break;
            }
        }
    }

    void badHeaderCrcIsRejected_data()
    {
        QTest::addColumn<int>("format");
        QTest::newRow("rar4") << int(RarFormat::Rar4);
        QTest::newRow("rar5") << int(RarFormat::Rar5);
    }
    void badHeaderCrcIsRejected()
    {
        QFETCH(int, format);
        QTemporaryDir dir;
        QList<RarEntry> entries = SampleEntries();
        // Index 2 is big.bin, with two sound entries before it: libarchive must hand over those
        // two and then report a failure.
        entries[2].badHeaderCrc = true;
        const QString path = dir.filePath("bad.rar");
        QVERIFY(WriteRarArchive(path, entries, RarFormat(format)));
        bool ok = true;
        const QList<ReadEntry> read = ReadAll({path}, &ok);
        QVERIFY(!ok);
        QCOMPARE(read.size(), 2);
    }
};

QTEST_GUILESS_MAIN(TestRarWriter)
#include "test_rarwriter.moc"
