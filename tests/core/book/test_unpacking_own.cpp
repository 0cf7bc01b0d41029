// Books of our own formats (.cbv, .ilib, .wes) while they unpack, on the
// real main window: a failure later in the book ends as it always did.
// Every check rests on the order of the reader's steps, never on timing.
#include "core/base/readingsettings.h"
#include "core/book/booksession.h"
#include "gui/present/presentation.h"
#include "gui/present/readingmenu.h"
#include "gui/viewer/navigation.h"
#include "gui/viewer/pagedisplay.h"
#include "gui/viewer/pageview.h"
#include "support/bookshelf.h"
#include "support/fixtures.h"
#include "support/ownbooks.h"
#include "support/readerfixture.h"

#include <QLabel>
#include <QScrollArea>
#include <QToolButton>
#include <QtTest>

class TestUnpackingOwn : public QObject {
    Q_OBJECT
    BookShelf m_books;

private slots:
    void initTestCase() { PrepareReaderTests(); }

    // A failure found after the first page was shown ends as it always
    // does: its report once, after the page, no pages, and the workspace
    // holding what the unpack in order left, also when the failure comes
    // before the first page's record in the book (the page written ahead
    // goes again).
    void failureLaterInTheBook_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QByteArray>("broken");
        QTest::addColumn<QStringList>("errors");
        QTest::addColumn<QStringList>("messages");
        QTest::addColumn<QStringList>("workspace");
        const QStringList all{"a.jpg", "b.jpg", "c.jpg"};
        const QString zlib = "zlib returned: data error";
        QTest::newRow("cbv, after the first page")
            << "cbv" << QByteArray("b.jpg") << QStringList{zlib} << QStringList() << all;
        QTest::newRow("cbv, before the first page")
            << "cbv" << QByteArray("c.jpg") << QStringList{zlib} << QStringList()
            << QStringList{"c.jpg"};
        QTest::newRow("ilib, after the first page")
            << "ilib" << QByteArray("b.jpg") << QStringList{"File (2) is corrupt"}
            << QStringList() << all;
        QTest::newRow("ilib, before the first page")
            << "ilib" << QByteArray("c.jpg") << QStringList{"File (0) is corrupt"}
            << QStringList() << QStringList{"c.jpg"};
        QTest::newRow("wes, after the first page")
            << "wes" << QByteArray("b.jpg") << QStringList() << QStringList{"Compression error"}
            << all;
        QTest::newRow("wes, before the first page")
            << "wes" << QByteArray("c.jpg") << QStringList() << QStringList{"Compression error"}
            << QStringList{"c.jpg"};
    }
    void failureLaterInTheBook()
    {
        QFETCH(QString, kind);
        QFETCH(QByteArray, broken);
        QFETCH(QStringList, errors);
        QFETCH(QStringList, messages);
        QFETCH(QStringList, workspace);
        QList<BookFile> files = ThreePagesOutOfOrder();
        files.removeLast(); // the notes would be written after the failure
        QByteArray bytes = OwnBook(kind, files);
        BreakFile(kind, files, broken, &bytes);
        const QString name = "late." + kind;
        const QString path = m_books.bytes(name, bytes);
        ReaderFixture f;
        TfrmReader &r = f.start();
        QStringList labels;
        f.prompter.onMessage = [&](const QString &) { labels << r.lblPage->text(); };
        f.prompter.onError = [&](const QString &) { labels << r.lblPage->text(); };
        bool seen = false;
        connect(&r.opener(), &BookSession::firstPageReady, this, [&] { seen = true; });
        r.opener().OpenBook(path);
        QVERIFY(seen);
        QCOMPARE(f.prompter.errors, errors);
        QCOMPARE(f.prompter.messages, messages);
        QCOMPARE(labels, QStringList{"Page 1/3"});
        QVERIFY(r.book.FPages.isEmpty());
        QCOMPARE(r.book.FPageIndex, 0);
        QCOMPARE(Tree(r.book.FWorkDir), workspace);
        QStringList extracted = RelativePaths(r.book.FExtractedFiles, r.book.FWorkDir);
        extracted.sort();
        QCOMPARE(extracted, workspace);
        QCOMPARE(r.windowTitle(), errors.isEmpty() ? "Vumo - Reader (" + name + ")"
                                                   : QString("Vumo - Reader ( -- Loading -- )"));
        // The failed book's page went with it; the label says what it said
        // before the open.
        QVERIFY(r.imgPage->picture().isNull());
        QCOMPARE(r.lblPage->text(), QString("Page X/X"));
        QVERIFY(!r.opener().unpacked().isUnpacking());
    }
};

QTEST_MAIN(TestUnpackingOwn)
#include "test_unpacking_own.moc"
