// A failure found after a book's first page was shown, for every kind whose
// first page shows before the rest, on the real main window: it is told
// once, after the page, and the open ends as such a failure always ended
// for that kind. Every check rests on the order of the back-end's reports,
// never on timing.
#include "core/book/booksession.h"
#include "gui/viewer/pageview.h"
#include "support/archivewriters.h"
#include "support/bookshelf.h"
#include "support/fixtures.h"
#include "support/ownbooks.h"
#include "support/rarwriter.h"
#include "support/readerfixture.h"
#include "support/sevenzipbooks.h"

#include <QLabel>
#include <QtTest>

class TestUnpackingFailure : public QObject {
    Q_OBJECT
    BookShelf m_books;

    static QString title(const QString &book)
    {
        return "Vumo - Reader (" + QFileInfo(book).fileName() + ")";
    }

private slots:
    void initTestCase() { PrepareReaderTests(); }

    // The first page shows while the book unpacks, with the whole page
    // list known; the failure's report comes once, after the page, and the
    // label at each report says which page was on screen then. What stays
    // depends on the kind: a ZIP book keeps its pages (a broken first page
    // is not shown early, it is tried again at its turn and told once, and
    // shows as any broken page does); our own formats end with no pages, the
    // workspace holding what the unpack in order left, also when the failure
    // comes before the first page's record in the book (the page written
    // ahead goes again); 7zz's failure is told as the archiver's; a RAR book
    // cut short ends its pass there without a word, the page listed but not
    // written; a cabinet cut short ends with no pages and no word.
    void failureLateInTheBook_data()
    {
        QTest::addColumn<QString>("book");
        QTest::addColumn<bool>("shownEarly");
        QTest::addColumn<QStringList>("early"); // the page list at the first page
        QTest::addColumn<QStringList>("errors");
        QTest::addColumn<QStringList>("messages");
        QTest::addColumn<QStringList>("labels"); // at each error and message
        QTest::addColumn<QStringList>("pages");
        QTest::addColumn<QStringList>("extracted");
        QTest::addColumn<bool>("anyOrder"); // of the extracted files
        QTest::addColumn<QStringList>("workspace");
        QTest::addColumn<int>("finalWidth"); // 0: no picture
        QTest::addColumn<QString>("finalLabel");
        QTest::addColumn<QString>("finalTitle");
        const QStringList abc{"a.jpg", "b.jpg", "c.jpg"};

        // ZIP: a wrong CRC in the last entry (the last page) or the first
        // page's.
        const QString fatal = "Fatal Error in UnzDLL.DLL: abort exception";
        for (const auto &[tag, broken] :
             {std::pair{"last entry", 0}, std::pair{"the first page", 1}}) {
            QList<ZipTestEntry> entries;
            for (const BookFile &f : ThreePagesOutOfOrder())
                entries << ZipTestEntry::file("Hero/" + f.name, f.content);
            entries[broken].corruptData = true;
            const QString book = m_books.zip(QString("late-%1.cbz").arg(broken), entries);
            const bool first = broken == 1;
            QTest::newRow(QByteArray("cbz, ") + tag)
                << book << !first << (first ? QStringList() : abc) << QStringList()
                << (first ? QStringList{fatal, "Unable To Load Page (0)"} : QStringList{fatal})
                << (first ? QStringList{"Page X/X", "Page X/X"} : QStringList{"Page 1/3"}) << abc
                << QStringList{"c.jpg", "a.jpg", "b.jpg", "notes.txt"} << false
                << abc + QStringList{"notes.txt"} << (first ? 0 : 10) << "Page 1/3" << title(book);
        }

        // Our own formats: a zlib stream of a page breaks, after the first
        // page's record in the book (b.jpg) or before it (c.jpg).
        QList<BookFile> files = ThreePagesOutOfOrder();
        files.removeLast(); // the notes would be written after the failure
        for (const QString &kind : OwnKinds())
            for (const QByteArray &broken : {QByteArray("b.jpg"), QByteArray("c.jpg")}) {
                QByteArray bytes = OwnBook(kind, files);
                BreakFile(kind, files, broken, &bytes);
                const QString book = m_books.bytes("late-" + broken.left(1) + '.' + kind, bytes);
                const bool after = broken == "b.jpg";
                const QStringList workspace = after ? abc : QStringList{"c.jpg"};
                QStringList errors;
                QStringList messages;
                if (kind == "cbv")
                    errors << "zlib returned: data error";
                else if (kind == "ilib")
                    errors << QString("File (%1) is corrupt").arg(after ? 2 : 0);
                else
                    messages << "Compression error";
                QTest::newRow(
                    QString("%1, %2 the first page").arg(kind, after ? "after" : "before").toUtf8())
                    << book << true << abc << errors << messages << QStringList{"Page 1/3"}
                    << QStringList() << workspace << true << workspace << 0 << "Page X/X"
                    << (errors.isEmpty() ? title(book) : "Vumo - Reader ( -- Loading -- )");
            }

        // 7z: the last page's stored data is damaged.
        {
            const QString src = m_books.filePath("late.src");
            for (int i = 0; i < 3; ++i)
                QVERIFY(WriteBytes(src + QString("/%1.jpg").arg(QChar('a' + i)),
                                   PageOfWidth(10 * (i + 1))));
            const QString book = m_books.filePath("late.cb7");
            QVERIFY(Make7zArchive(book, src, abc, {"-ms=off", "-mx0"}));
            QByteArray bytes = ReadAll(book);
            // Stored data follows the 32-byte start header, in archive order.
            const qsizetype cAt = 32 + PageOfWidth(10).size() + PageOfWidth(20).size();
            bytes[cAt + 40] = char(bytes[cAt + 40] ^ 0x55);
            QVERIFY(WriteBytes(book, bytes));
            QTest::newRow("cb7") << book << true << abc << QStringList() << QStringList{"Term 2"}
                                 << QStringList{"Page 1/3"} << abc << abc << false << abc << 10
                                 << "Page 1/3" << title(book);
        }

        // RAR: the book is cut short in its last page's data.
        const QStringList heroPages{"Hero/a.jpg", "Hero/b.jpg", "Hero/c.jpg"};
        {
            const QString book = m_books.filePath("late.cbr");
            QVERIFY(WriteRarArchive(book,
                                    {{"Hero", {}, RarEntry::Directory},
                                     {"Hero\\a.jpg", PageOfWidth(10)},
                                     {"Hero/b.jpg", PageOfWidth(20)},
                                     {"Hero/notes.txt", "n"},
                                     {"Hero/c.jpg", PageOfWidth(30)}},
                                    RarFormat::Rar4));
            const QByteArray bytes = ReadAll(book);
            const qsizetype cAt = bytes.indexOf(PageOfWidth(30));
            QVERIFY(cAt > 0);
            QVERIFY(WriteBytes(book, bytes.left(cAt + 100)));
            QTest::newRow("cbr")
                << book << true << heroPages << QStringList() << QStringList() << QStringList()
                << QStringList{"Hero/a.jpg", "Hero/b.jpg", "Hero/c.jpg"}
                << QStringList{"Hero", "Hero/a.jpg", "Hero/b.jpg", "Hero/notes.txt", "Hero/c.jpg"}
                << false << QStringList{"Hero", "Hero/a.jpg", "Hero/b.jpg", "Hero/notes.txt"} << 10
                << "Page 1/3" << title(book);
        }
        // A cabinet cut short inside its last file's data ends as a failed
        // cabinet does: no pages, no word, what was written listed.
        {
            QByteArray cab = MakeCab({{"Hero\\a.jpg", PageOfWidth(10)},
                                      {"Hero\\c.jpg", PageOfWidth(30)},
                                      {"Hero\\b.jpg", PageOfWidth(20)},
                                      {"Hero\\notes.bin", QByteArray(100000, 'n')}});
            cab.chop(5000);
            const QString book = m_books.bytes("late.cbc", cab);
            QTest::newRow("cbc") << book << true << heroPages << QStringList() << QStringList()
                                 << QStringList() << QStringList()
                                 << QStringList{"Hero/a.jpg", "Hero/c.jpg", "Hero/b.jpg",
                                                "Hero/notes.bin"}
                                 << false
                                 << QStringList{"Hero", "Hero/a.jpg", "Hero/b.jpg", "Hero/c.jpg",
                                                "Hero/notes.bin"}
                                 << 0 << "Page X/X" << title(book);
        }
    }
    void failureLateInTheBook()
    {
        QFETCH(QString, book);
        QFETCH(bool, shownEarly);
        QFETCH(QStringList, early);
        QFETCH(QStringList, errors);
        QFETCH(QStringList, messages);
        QFETCH(QStringList, labels);
        QFETCH(QStringList, pages);
        QFETCH(QStringList, extracted);
        QFETCH(bool, anyOrder);
        QFETCH(QStringList, workspace);
        QFETCH(int, finalWidth);
        QFETCH(QString, finalLabel);
        QFETCH(QString, finalTitle);
        ReaderFixture f;
        TfrmReader &r = f.start();
        QStringList labelsSeen;
        f.prompter.onMessage = [&](const QString &) { labelsSeen << r.lblPage->text(); };
        f.prompter.onError = [&](const QString &) { labelsSeen << r.lblPage->text(); };
        bool seen = false;
        connect(&r.opener(), &BookSession::firstPageReady, this, [&] {
            seen = true;
            QVERIFY(r.opener().unpacked().isUnpacking());
            QCOMPARE(RelativePaths(r.book.FPages.items(), r.book.FWorkDir), early);
            QCOMPARE(r.imgPage->picture().width(), 10);
            QCOMPARE(r.lblPage->text(), QString("Page 1/3"));
        });
        r.opener().OpenBook(book);
        QCOMPARE(seen, shownEarly);
        QVERIFY(!r.opener().isOpening());
        QCOMPARE(f.prompter.errors, errors);
        QCOMPARE(f.prompter.messages, messages);
        QCOMPARE(labelsSeen, labels);
        QCOMPARE(RelativePaths(r.book.FPages.items(), r.book.FWorkDir), pages);
        QCOMPARE(r.book.FPageIndex, 0);
        QStringList extractedSeen = RelativePaths(r.book.FExtractedFiles, r.book.FWorkDir);
        if (anyOrder)
            extractedSeen.sort();
        QCOMPARE(extractedSeen, extracted);
        QCOMPARE(Tree(r.book.FWorkDir), workspace);
        QCOMPARE(r.imgPage->picture().width(), finalWidth);
        QCOMPARE(r.lblPage->text(), finalLabel);
        QCOMPARE(r.windowTitle(), finalTitle);
        QVERIFY(!r.opener().unpacked().isUnpacking());
    }
};

QTEST_MAIN(TestUnpackingFailure)
#include "test_unpacking_failure.moc"
