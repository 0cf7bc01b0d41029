/*
 * Ticks reading options while a book is open and checks that the page list and the index change
 * but the page on screen does not. Each row of the table names an option, a list of pages and the
 * expected index and count before and after. The list becomes an archive or a folder, the reader
 * opens it and goes to the page, and the option is triggered twice, on and off again. Two further
 * cases check the page lookup of BookReopen by itself and the options with no book open.
 */
#include "core/base/readingsettings.h"
#include "core/book/booksession.h"
#include "core/pictures/pagedecoder.h"
#include "gui/present/presentation.h"
#include "gui/present/readingmenu.h"
#include "gui/viewer/navigation.h"
#include "gui/viewer/pageview.h"
#include "gui/window/bookreopen.h"
#include "support/archivewriters.h"
#include "support/fixtures.h"
#include "support/readerfixture.h"

#include <QAction>
#include <QLabel>
#include <QtTest>

// Ticking a reading option that changes which pages a book has, or their
// order, opens the book on screen again at the page shown, on the real
// main window.
class TestOptionsReopen : public QObject {
    Q_OBJECT
private:
    QTemporaryDir m_dir;
    QString path(const QString &name) const { return m_dir.path() + QLatin1Char('/') + name; }

    // The book (a .cbz) or folder `name` holding `pages`, each a different picture.
    QString make(const QString &name, const QStringList &pages, bool folder) const
    {
        QList<ZipTestEntry> entries;
        // The number i + 1 gives each page its own picture, so a wrong page on screen shows up in
        // the picture comparison.
        for (int i = 0; i < pages.size(); ++i) {
            if (folder)
                WriteBytes(path(name) + QLatin1Char('/') + pages.at(i), TestJpegBytes(i + 1));
            else
                entries << ZipTestEntry::file(pages.at(i).toUtf8(), TestJpegBytes(i + 1));
        }
        if (!folder)
            WriteZip(path(name), entries);
        return path(name);
    }
    // Needs an open book, as it reads the page at FPageIndex. The result has no folder part, so
    // b/y.jpg counts as y.jpg.
    static QString shownName(const TfrmReader &r)
    {
        return QFileInfo(r.book.FPages.at(r.book.FPageIndex)).fileName();
    }
    // Twelve pages are enough for text order and number order to differ, since 10, 11 and 12 come
    // before 2 as text.
    static QStringList numbered()
    {
        QStringList pages;
        for (int i = 1; i <= 12; ++i)
            pages << QStringLiteral("%1.jpg").arg(i);
        return pages;
    }

private slots:
    void initTestCase() { PrepareReaderTests(); }

    void optionReopensAtThePageShown_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QStringList>("pages");
        QTest::addColumn<bool>("folder");
        QTest::addColumn<int>("option");
        QTest::addColumn<QString>("page"); // shown before and after
        QTest::addColumn<int>("before");   // its index before, and the page count
        QTest::addColumn<int>("countBefore");
        QTest::addColumn<int>("after");
        QTest::addColumn<int>("countAfter");
        const QStringList kinds = {"a.jpg", "b.jpeg", "c.jpg"};
        // As text the order is 1, 10, 11, 12, 2, 3, which puts 3.jpg at index 5. By number it is
        // at index 2, and the count stays at 12.
        QTest::newRow("number order, book")
            << "twelve.cbz" << numbered() << false << int(ReadingOption::NumberOrder) << "3.jpg"
            << 5 << 12 << 2 << 12;
        // By file name alone the order is c, x, y, with y.jpg at index 2. With the folders kept it
        // is a/x, b/y, c, with y.jpg at index 1.
        QTest::newRow("keep folders, book")
            << "folders.cbz" << QStringList{"a/x.jpg", "b/y.jpg", "c.jpg"} << false
            << int(ReadingOption::KeepFolders) << "y.jpg" << 2 << 3 << 1 << 3;
        // Without the option b.jpeg is left out and c.jpg is at index 1 of two pages; with it
        // c.jpg moves to index 2 of three.
        QTest::newRow("all picture kinds, book")
            << "kinds.cbz" << kinds << false << int(ReadingOption::AllPictureKinds) << "c.jpg" << 1
            << 2 << 2 << 3;
        // The folder rows use names without .cbz, because they share the temporary folder with the
        // archives above.
        QTest::newRow("number order, folder")
            << "twelve" << numbered() << true << int(ReadingOption::NumberOrder) << "3.jpg" << 5
            << 12 << 2 << 12;
        QTest::newRow("all picture kinds, folder")
            << "kinds" << kinds << true << int(ReadingOption::AllPictureKinds) << "c.jpg" << 1 << 2
            << 2 << 3;
    }
    void optionReopensAtThePageShown()
    {
        QFETCH(QString, name);
        QFETCH(QStringList, pages);
        QFETCH(bool, folder);
        QFETCH(int, option);
        QFETCH(QString, page);
        QFETCH(int, before);
        QFETCH(int, countBefore);
        QFETCH(int, after);
        QFETCH(int, countAfter);
        const QString book = make(name, pages, folder);
        ReaderFixture f;
        TfrmReader &r = f.start({book});
        QCOMPARE(r.book.FPages.count(), countBefore);
        r.navigation().imgPageClick(before);
        QCOMPARE(shownName(r), page);

        r.presentation().reading().action(ReadingOption(option))->trigger();
        QTRY_COMPARE(r.book.FPages.count(), countAfter);
        // In the ordering rows the count is the same before and after, so the wait for it ends at
        // once. There it is this wait that holds the test until the new list is in place.
        QTRY_COMPARE(r.book.FPageIndex, after);
        QCOMPARE(shownName(r), page);
        // The index counts from 0 and the label from 1: index 2 of twelve pages reads Page 3/12.
        QCOMPARE(r.lblPage->text(), QStringLiteral("Page %1/%2").arg(after + 1).arg(countAfter));
        // Decodes the file now listed at that index, so that the list and the screen have to
        // agree.
        QCOMPARE(r.imgPage->picture(), DecodePageFile(r.book.FPages.at(after)));
        QCOMPARE(r.book.FIsFolder, folder);
        QVERIFY(f.prompter.errors.isEmpty());

        // Off again: back to the first list, still at that page.
        r.presentation().reading().action(ReadingOption(option))->trigger();
        QTRY_COMPARE(r.book.FPages.count(), countBefore);
        QTRY_COMPARE(r.book.FPageIndex, before);
        QCOMPARE(shownName(r), page);
    }

    // A page whose name is gone is found by its file name, else by its index.
    void pageFoundByNameThenFileNameThenIndex()
    {
        const QStringList names = {"a/x.jpg", "b/y.jpg", "c.jpg"};
        // The whole name matches, so the index 0 given along with it is not used.
        QCOMPARE(BookReopen::PageIndexFor("c.jpg", 0, names), 2);
        // No entry is just y.jpg, so the file name part of b/y.jpg decides.
        QCOMPARE(BookReopen::PageIndexFor("y.jpg", 0, names), 1);
        QCOMPARE(BookReopen::PageIndexFor("gone.jpg", 1, names), 1);
        // Index 7 lies past the three names and is cut down to the last one, 2.
        QCOMPARE(BookReopen::PageIndexFor("gone.jpg", 7, names), 2);
        // With no names at all the result is 0; cutting down to the last index would give -1.
        QCOMPARE(BookReopen::PageIndexFor("gone.jpg", 7, {}), 0);
    }

    // Nothing open: ticking the options opens nothing.
    void nothingOpenStaysSo()
    {
        ReaderFixture f;
        TfrmReader &r = f.start();
        for (const ReadingOption o : {ReadingOption::NumberOrder, ReadingOption::KeepFolders,
                                      ReadingOption::AllPictureKinds})
            r.presentation().reading().action(o)->trigger();
        QVERIFY(r.book.FBookFile.isEmpty());
        QVERIFY(r.book.FPages.isEmpty());
        QVERIFY(f.prompter.messages.isEmpty());
    }
};

QTEST_MAIN(TestOptionsReopen)
#include "test_optionsreopen.moc"
