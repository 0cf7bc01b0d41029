// The library window in the reader: opened by --library and the Open menu's
// entry, it scans the added folders, shows their books grouped and sorted,
// filters as the user types, and opens a book at the page it was left at.
#include "core/book/readingplaces.h"
#include "core/library/libraryindex.h"
#include "gui/library/librarymodel.h"
#include "gui/library/librarywindow.h"
#include "support/archivewriters.h"
#include "support/fixtures.h"
#include "support/readerfixture.h"
#include "gui/present/presentation.h"
#include "gui/present/readingmenu.h"
#include "gui/viewer/navigation.h"
#include "gui/viewer/readingview.h"
#include "gui/window/opencommands.h"
#include "core/base/readingsettings.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFileSystemWatcher>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QSignalSpy>
#include <QTest>

namespace {

bool WriteBook(const QString &path, int pages, const QByteArray &series = {},
               const QByteArray &number = {}, const QByteArray &manga = {})
{
    QList<ZipTestEntry> entries;
    for (int i = 0; i < pages; ++i)
        entries << ZipTestEntry::file(QByteArray("p") + QByteArray::number(i + 1) + ".jpg",
                                      TestJpegBytes(i));
    if (!series.isEmpty() || !manga.isEmpty())
        entries << ZipTestEntry::file("ComicInfo.xml", "<ComicInfo><Series>" + series +
                                                           "</Series><Number>" + number +
                                                           "</Number><Manga>" + manga +
                                                           "</Manga></ComicInfo>");
    return QDir().mkpath(QFileInfo(path).absolutePath()) && WriteZip(path, entries);
}

// Adds `folder` to the library the reader opens.
bool AddToLibrary(const QString &folder)
{
    LibraryIndex index(LibraryIndex::DefaultFile());
    return index.addFolder(folder);
}

LibraryWindow *FindLibrary()
{
    for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *library = qobject_cast<LibraryWindow *>(w))
            return library;
    return nullptr;
}

QStringList Rows(LibraryModel &model)
{
    QStringList out;
    for (int i = 0; i < model.rowCount(); ++i) {
        const QModelIndex index = model.index(i);
        out << (index.data(LibraryModel::HeadingRole).toBool() ? "# " : "") +
                   QFileInfo(index.data().toString()).fileName();
    }
    return out;
}

// Opens the book shown as `name` in the library's grid as the user does.
void OpenFromLibrary(LibraryWindow *library, const QString &name)
{
    const int row = int(Rows(library->model()).indexOf(name));
    QVERIFY2(row >= 0, qPrintable(name));
    library->grid()->setCurrentIndex(library->model().index(row));
    QTest::keyClick(library->grid(), Qt::Key_Return);
}

} // namespace

class TestLibrary : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { PrepareReaderTests(); }
    void withoutLibraryTheMenuIsAsBefore();
    void browseSearchAndOpen();
    void mangaOpensRightToLeft();
    void nextInSeries();
    void foldersAreWatchedWithTheirSubfolders();
    void closingTheReaderClosesTheLibrary();
};

void TestLibrary::withoutLibraryTheMenuIsAsBefore()
{
    ReaderFixture f;
    TfrmReader &r = f.start({"--library"});
    QVERIFY(!FindLibrary());
    QStringList captions;
    for (QAction *a : r.popFile->actions())
        captions << a->text();
    QCOMPARE(captions, (QStringList{"&File", "&Directory"}));
}

void TestLibrary::browseSearchAndOpen()
{
    ReaderFixture f;
    f.library = true;
    const QString books = f.root.path() + "/books";
    QVERIFY(WriteBook(books + "/Moon/Moon ten.cbz", 2, "Moon", "10"));
    QVERIFY(WriteBook(books + "/Moon/Moon one.cbz", 5, "Moon", "1"));
    QVERIFY(WriteBook(books + "/Other/Moon two.cbz", 3, "Moon", "2"));
    QVERIFY(WriteBook(books + "/Other/Loose.cbz", 2));
    QVERIFY(!MakePageFolder(books + "/Pictures", 3).isEmpty());
    {
        LibraryIndex index(LibraryIndex::DefaultFile());
        QVERIFY(index.addFolder(books));
    }
    // Moon one was left at its fourth page.
    ReadingPlaces places(f.stateDir() + "/VumoReader/places.json");
    QVERIFY(places.store(books + "/Moon/Moon one.cbz", {3, "p4.jpg"}));

    TfrmReader &r = f.start({"--library"});
    LibraryWindow *library = FindLibrary();
    QVERIFY(library);
    QCOMPARE(library->windowTitle(), QStringLiteral("Vumo - Library"));
    QVERIFY(library->isVisible());
    LibraryModel &model = library->model();
    QTRY_COMPARE_WITH_TIMEOUT(model.bookCount(), 5, 60000);
    QCOMPARE(library->countLabel()->text(), QStringLiteral("5 books"));
    QCOMPARE(Rows(model), (QStringList{"# books", "Pictures", "# Moon", "Moon one", "Moon ten",
                                       "# Other", "Loose", "Moon two"}));

    // The covers in view are made, and kept in the covers' cache.
    QVERIFY(QTest::qWaitForWindowExposed(library));
    QTRY_VERIFY_WITH_TIMEOUT(!QDir(f.cacheDir() + "/VumoReader/covers")
                                  .entryList(QDir::Files | QDir::NoDotAndDotDot)
                                  .isEmpty(),
                             30000);

    // By series in number order; then a search as the user types.
    model.setGroup(LibraryModel::Group::Series);
    model.setSort(LibraryModel::Sort::SeriesOrder);
    QCOMPARE(Rows(model), (QStringList{"# books", "Pictures", "# Other", "Loose", "# Moon",
                                       "Moon one", "Moon two", "Moon ten"}));
    QCOMPARE(library->nextInSeries(books + "/Other/Moon two.cbz"), books + "/Moon/Moon ten.cbz");
    QTest::keyClicks(library->searchField(), "LOO");
    QCOMPARE(model.bookCount(), 1);
    QCOMPARE(library->countLabel()->text(), QStringLiteral("1 books"));
    library->searchField()->clear();
    QCOMPARE(model.bookCount(), 5);

    // Enter on Moon one opens it in the reader at its page, though Resume
    // Books is off; the details pane shows its fields.
    const QModelIndex moonOne = model.index(int(Rows(model).indexOf("Moon one")));
    library->grid()->setCurrentIndex(moonOne);
    QVERIFY(library->details()->text().contains("Series: Moon"));
    QVERIFY(library->details()->text().contains("Left at page: 4"));
    QTest::keyClick(library->grid(), Qt::Key_Return);
    QTRY_COMPARE(r.book.FPages.count(), 5);
    QTRY_COMPARE(r.book.FPageIndex, 3);
    // Read on to the last page; the place is kept when the reader leaves it.
    r.book.FPageIndex = 4;
    f.close();
    QCOMPARE(places.find(books + "/Moon/Moon one.cbz")->index, 4);
    // Back in the library, its bar and details say so.
    QApplication::setActiveWindow(nullptr);
    QApplication::setActiveWindow(library);
    QTRY_VERIFY(library->details()->text().contains("Left at page: 5"));
    QVERIFY(model.record(moonOne.row())->read());
}

void TestLibrary::mangaOpensRightToLeft()
{
    ReaderFixture f;
    f.library = true;
    const QString books = f.root.path() + "/books";
    QVERIFY(WriteBook(books + "/Manga.cbz", 4, {}, {}, "YesAndRightToLeft"));
    QVERIFY(WriteBook(books + "/Plain.cbz", 3, {}, {}, "Yes"));
    QVERIFY(AddToLibrary(books));
    TfrmReader &r = f.start({"--library"});
    LibraryWindow *library = FindLibrary();
    QVERIFY(library);
    QTRY_COMPARE_WITH_TIMEOUT(library->model().bookCount(), 2, 60000);
    ReadingView &view = r.readingView();
    const auto option = [&r] {
        return r.presentation().reading().settings().on(ReadingOption::RightToLeft);
    };

    // The manga reads right to left (the arrows swapped), the option as it was.
    OpenFromLibrary(library, "Manga");
    QTRY_COMPARE(r.book.FPages.count(), 4);
    QVERIFY(view.rightToLeft());
    QCOMPARE(view.mapKey(Qt::Key_Left), int(Qt::Key_Right));
    QVERIFY(!option());
    // Another book from the library, or opened otherwise, reads as the
    // option says.
    OpenFromLibrary(library, "Plain");
    QTRY_COMPARE(r.book.FPages.count(), 3);
    QVERIFY(!view.rightToLeft());
    OpenFromLibrary(library, "Manga");
    QTRY_COMPARE(r.book.FPages.count(), 4);
    QVERIFY(view.rightToLeft());
    r.openCommands().OpenFromCommandLine(books + "/Plain.cbz");
    QTRY_COMPARE(r.book.FPages.count(), 3);
    QVERIFY(!view.rightToLeft());
    // Nor does the manga opened otherwise than from the library.
    r.openCommands().OpenFromCommandLine(books + "/Manga.cbz");
    QTRY_COMPARE(r.book.FPages.count(), 4);
    QVERIFY(!view.rightToLeft());

    // The user's own choice holds over the book's, for this book too.
    OpenFromLibrary(library, "Manga");
    QTRY_VERIFY(view.rightToLeft());
    QAction *tick = r.presentation().reading().action(ReadingOption::RightToLeft);
    tick->trigger();
    QVERIFY(option());
    QVERIFY(view.rightToLeft());
    tick->trigger();
    QVERIFY(!option());
    QVERIFY(!view.rightToLeft());
}

void TestLibrary::nextInSeries()
{
    ReaderFixture f;
    f.library = true;
    const QString books = f.root.path() + "/books";
    // By number: 2, then 10, though "Saga 10" comes first by name.
    QVERIFY(WriteBook(books + "/Saga/Saga 2.cbz", 2, "Saga", "2", "YesAndRightToLeft"));
    QVERIFY(WriteBook(books + "/Saga/Saga 10.cbz", 2, "Saga", "10"));
    QVERIFY(WriteBook(books + "/Loose/a.cbz", 1));
    QVERIFY(WriteBook(books + "/Loose/b.cbz", 1));
    QVERIFY(WriteBook(f.root.path() + "/elsewhere/c.cbz", 1));
    QVERIFY(AddToLibrary(books));
    TfrmReader &r = f.start({"--library"});
    LibraryWindow *library = FindLibrary();
    QVERIFY(library);
    QTRY_COMPARE_WITH_TIMEOUT(library->model().bookCount(), 4, 60000);
    QAction *next = r.findChild<QAction *>("NextInSeries1");
    QVERIFY(next);
    QCOMPARE(next->text(), QStringLiteral("Next in &Series"));
    QVERIFY(r.popFile->actions().contains(next));

    // Only at the last page.
    OpenFromLibrary(library, "Saga 2");
    QTRY_COMPARE(r.book.FPages.count(), 2);
    QVERIFY(r.readingView().rightToLeft());
    QVERIFY(!next->isEnabled());
    r.navigation().ToolButton21Click();
    QCOMPARE(r.book.FPageIndex, 1);
    QVERIFY(next->isEnabled());
    next->trigger();
    QTRY_COMPARE(r.book.FBookFile, books + "/Saga/Saga 10.cbz");
    QTRY_COMPARE(r.book.FPages.count(), 2);
    // It opens as from the library: this one reads left to right.
    QVERIFY(!r.readingView().rightToLeft());
    QVERIFY(!next->isEnabled());
    r.navigation().ToolButton21Click();
    QVERIFY(!next->isEnabled());   // the last of its series

    // Without a series: the next book of the folder, also when the book
    // was not opened from the library.
    r.openCommands().OpenFromCommandLine(books + "/Loose/a.cbz");
    QTRY_COMPARE(r.book.FBookFile, books + "/Loose/a.cbz");
    QTRY_VERIFY(next->isEnabled());
    next->trigger();
    QTRY_COMPARE(r.book.FBookFile, books + "/Loose/b.cbz");
    QTRY_COMPARE(r.book.FPages.count(), 1);
    QVERIFY(!next->isEnabled());
    // A book the library does not hold has no series.
    r.openCommands().OpenFromCommandLine(f.root.path() + "/elsewhere/c.cbz");
    QTRY_COMPARE(r.book.FBookFile, f.root.path() + "/elsewhere/c.cbz");
    QTRY_COMPARE(r.book.FPages.count(), 1);
    QVERIFY(!next->isEnabled());
}

void TestLibrary::foldersAreWatchedWithTheirSubfolders()
{
    ReaderFixture f;
    f.library = true;
    const QString books = f.root.path() + "/books";
    QVERIFY(WriteBook(books + "/Top.cbz", 1));
    QVERIFY(WriteBook(books + "/deep/er/Old.cbz", 1));
    QVERIFY(AddToLibrary(books));
    f.start({"--library"});
    LibraryWindow *library = FindLibrary();
    QVERIFY(library);
    QTRY_COMPARE_WITH_TIMEOUT(library->model().bookCount(), 2, 60000);
    QTRY_VERIFY(library->watcher()->directories().contains(books + "/deep/er"));
    // A book is put (whole, by a rename) into a subfolder, then into a
    // folder made after the scan: both come in while the window is open.
    const auto put = [&](const QString &path) {
        const QString made = f.root.path() + "/" + QFileInfo(path).fileName();
        return WriteBook(made, 1) && QDir().mkpath(QFileInfo(path).absolutePath()) &&
               QFile::rename(made, path);
    };
    QVERIFY(put(books + "/deep/er/New.cbz"));
    QTRY_COMPARE_WITH_TIMEOUT(library->model().bookCount(), 3, 30000);
    QVERIFY(put(books + "/later/Newer.cbz"));
    QTRY_COMPARE_WITH_TIMEOUT(library->model().bookCount(), 4, 30000);
    QTRY_VERIFY(library->watcher()->directories().contains(books + "/later"));
    QVERIFY(put(books + "/later/Newest.cbz"));
    QTRY_COMPARE_WITH_TIMEOUT(library->model().bookCount(), 5, 30000);
}

void TestLibrary::closingTheReaderClosesTheLibrary()
{
    ReaderFixture f;
    f.library = true;
    TfrmReader &r = f.start({"--library"});
    r.show();
    LibraryWindow *library = FindLibrary();
    QVERIFY(library);
    QVERIFY(library->isVisible());
    QVERIFY(r.close());
    QVERIFY(!library->isVisible());
    // No window is left up, so the program ends (as it quits when its last
    // window closes).
    for (QWidget *w : QApplication::topLevelWidgets())
        QVERIFY2(!w->isVisible(), qPrintable(w->objectName()));
}

QTEST_MAIN(TestLibrary)
#include "test_library.moc"
