/*
 * Runs the dialog that deletes bookmarks against real files in a temporary folder, and judges it
 * by the files left, the message reported and what the menu and a newly built dialog list
 * afterwards. The tests build TfrmSelect themselves instead of going through the menu, so it is
 * never run modally and can be worked step by step. Its list is filled on construction, so the
 * bookmark files have to be written first.
 */
#include "core/aids/bookmarkfile.h"
#include "gui/aids/bookmarkmenu.h"
#include "gui/aids/tfrmselect.h"
#include "support/fixtures.h"
#include "support/readerfixture.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QtTest>

#include <unistd.h>

// The bookmark deletion dialog on the real main window.
class TestBookmarkDelete : public QObject {
    Q_OBJECT
private:
    // Without a name this is the folder itself; the name is appended directly, so the folder path
    // has to end in a slash. It goes through f.reader, so the tests call it after f.start().
    static QString bmk(ReaderFixture &f, const QString &name = QString())
    {
        return BookmarkFolder(f.reader->environment().programFile) + name;
    }
    static QStringList remaining(ReaderFixture &f)
    {
        return QDir(bmk(f)).entryList(QDir::Files, QDir::Name);
    }
    // What the bookmark menu lists below its separator.
    static QStringList menuEntries(TfrmReader &r)
    {
        BookmarkMenu &m = r.bookmarks();
        m.popBookmarksPopup();
        QStringList out;
        // Skips Add, Delete and the separator. The popup handler called above rebuilds the
        // entries, so the list reflects the folder as it is now.
        for (const QAction *a : m.popBookmarks->actions().mid(3))
            out << a->text();
        return out;
    }
    static QStringList dialogEntries(TfrmReader &r)
    {
        // A new dialog each time, never shown: its constructor reads the folders, so this gives
        // the current list and not that of an earlier dialog.
        TfrmSelect dlg(&r, r.prompter(), r.environment().programFile);
        QStringList out;
        for (int k = 0; k < dlg.lbBooks->count(); ++k)
            out << dlg.lbBooks->item(k)->text();
        return out;
    }
    // Clicks list item `row`, with Ctrl held when `add` is set.
    static void clickItem(TfrmSelect &dlg, int row, bool add)
    {
        QListWidget *list = dlg.lbBooks;
        // visualItemRect gives viewport coordinates, so the click has to go to the viewport and
        // not to the list widget. In extended selection a plain click replaces the selection,
        // while Ctrl adds to it.
        const QRect rect = list->visualItemRect(list->item(row));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, add ? Qt::ControlModifier : Qt::NoModifier,
                          rect.center());
    }

private slots:
    void initTestCase() { PrepareReaderTests(); }

    void layout()
    {
        ReaderFixture f;
        TfrmReader &r = f.start();
        TfrmSelect dlg(&r, r.prompter(), r.environment().programFile);
        QCOMPARE(dlg.windowTitle(), QStringLiteral("Select Bookmarks To Delete"));
        QCOMPARE(dlg.size(), QSize(370, 369));
        QCOMPARE(dlg.lbBooks->geometry(), QRect(0, 0, 370, 344));
        QCOMPARE(dlg.lbBooks->selectionMode(), QAbstractItemView::ExtendedSelection);
        QCOMPARE(dlg.Label1->text(), QStringLiteral("Press CTRL to multi select items"));
        QCOMPARE(dlg.Button1->text(), QStringLiteral("&Delete"));
        QCOMPARE(dlg.Button2->text(), QStringLiteral("&Cancel"));
        QCOMPARE(dlg.Button1->mapTo(&dlg, QPoint()), QPoint(216, 344));
        QCOMPARE(dlg.Button2->mapTo(&dlg, QPoint()), QPoint(292, 344));
        // With neither a default nor an auto-default button, Enter in the list cannot press Delete
        // by accident.
        QVERIFY(!dlg.Button1->isDefault() && !dlg.Button1->autoDefault());
        QVERIFY(!dlg.Button2->isDefault() && !dlg.Button2->autoDefault());
        QCOMPARE(dlg.lbBooks->count(), 0);   // empty bookmark folder
    }

    void deletesTheSelected_data()
    {
        QTest::addColumn<QList<int>>("rows");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QStringList>("left");
        const QStringList all = {"Hero 01.bmk", "Middle.BMK", "Zed.bmk"};
        // Delete with nothing selected still reports a count and closes the dialog.
        QTest::newRow("nothing") << QList<int>() << "0 files deleted." << all;
        QTest::newRow("one") << QList<int>({1}) << "1 files deleted."
                             << QStringList({"Hero 01.bmk", "Zed.bmk"});
        QTest::newRow("two with ctrl") << QList<int>({0, 2}) << "2 files deleted."
                                       << QStringList({"Middle.BMK"});
    }
    void deletesTheSelected()
    {
        QFETCH(QList<int>, rows);
        QFETCH(QString, message);
        QFETCH(QStringList, left);
        ReaderFixture f;
        TfrmReader &r = f.start();
        // Written out of order, with one extension in capitals and one file that is no bookmark,
        // to show that the list is sorted, accepts .BMK and leaves keep.txt out.
        for (const char *name : {"Zed.bmk", "Hero 01.bmk", "Middle.BMK", "keep.txt"})
            QVERIFY(WriteBytes(bmk(f, name), "x"));
        TfrmSelect dlg(&r, r.prompter(), r.environment().programFile);
        dlg.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dlg));
        QCOMPARE(dlg.lbBooks->count(), 3);
        QCOMPARE(dlg.lbBooks->item(0)->text(), QStringLiteral("Hero 01"));
        QCOMPARE(dlg.lbBooks->item(1)->text(), QStringLiteral("Middle"));
        QCOMPARE(dlg.lbBooks->item(2)->text(), QStringLiteral("Zed"));
        // For rows 0 and 2 this is a plain click on the first and a Ctrl click on the third,
        // leaving both selected.
        for (int k = 0; k < rows.size(); ++k)
            clickItem(dlg, rows[k], k > 0);
        QCOMPARE(dlg.lbBooks->selectedItems().size(), rows.size());

        QTest::mouseClick(dlg.Button1, Qt::LeftButton);
        QCOMPARE(f.prompter.messages, QStringList(message));
        QVERIFY(!dlg.isVisible());
        QCOMPARE(dlg.result(), int(QDialog::Accepted));
        left << "keep.txt";
        // Matches the case-sensitive name order of remaining(), where capitals come before
        // "keep.txt".
        left.sort(Qt::CaseSensitive);
        QCOMPARE(remaining(f), left);
    }

    // A bookmark of the same name beside the program, which an earlier copy
    // kept there and the reader never writes, goes from the lists with the
    // deleted one: neither the menu nor the dialog lists it again, and its
    // file stays. A bookmark added again under that name is listed.
    void sameNameBesideTheProgramGoesToo_data()
    {
        QTest::addColumn<QStringList>("mine");
        QTest::newRow("in both folders") << QStringList{"Hero.bmk", "Mine.bmk"};
        QTest::newRow("beside the program only") << QStringList{"Mine.bmk"};
    }
    void sameNameBesideTheProgramGoesToo()
    {
        QFETCH(QStringList, mine);
        ReaderFixture f;
        const QString beside = f.programDir() + "/BMK/";
        for (const char *name : {"Hero.bmk", "Old.bmk"})
            QVERIFY(WriteBytes(beside + name, "x"));
        TfrmReader &r = f.start();
        for (const QString &name : mine)
            QVERIFY(WriteBytes(bmk(f, name), "x"));
        {
            // The inner block destroys this dialog before the lists are read again. Hero is in the
            // first row in both cases, even when its only file is the one beside the program.
            TfrmSelect dlg(&r, r.prompter(), r.environment().programFile);
            QCOMPARE(dlg.lbBooks->item(0)->text(), QStringLiteral("Hero"));
            dlg.lbBooks->item(0)->setSelected(true);
            dlg.Button1Click();
        }
        // The count goes by list entry: one for Hero whether it has a file in both folders or only
        // beside the program.
        QCOMPARE(f.prompter.messages, QStringList("1 files deleted."));
        QCOMPARE(menuEntries(r), QStringList({"Mine", "Old"}));
        QCOMPARE(dialogEntries(r), QStringList({"Mine", "Old"}));
        QVERIFY(!QFile::exists(bmk(f, "Hero.bmk")));
        QCOMPARE(QDir(beside).entryList(QDir::Files, QDir::Name), QStringList({"Hero.bmk", "Old.bmk"}));
        WriteBookmark(bmk(f, "Hero.bmk"), "/books/Hero.cbz", 0);
        QCOMPARE(menuEntries(r), QStringList({"Hero", "Mine", "Old"}));
        // The file beside the program holds just "x", so getting this path back proves that the
        // entry leads to the new bookmark.
        QCOMPARE(ReadBookmark(r.bookmarks().FBookmarkFiles.first()).Filename, QString("/books/Hero.cbz"));
    }

    void cancelAndEscapeDeleteNothing()
    {
        ReaderFixture f;
        TfrmReader &r = f.start();
        QVERIFY(WriteBytes(bmk(f, "A.bmk"), "x"));
        TfrmSelect dlg(&r, r.prompter(), r.environment().programFile);
        dlg.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dlg));
        // Selects the bookmark first, so that a Cancel which deleted would be noticed.
        dlg.lbBooks->item(0)->setSelected(true);
        QTest::keyClick(&dlg, Qt::Key_Escape);   // not a cancel button: stays open
        QVERIFY(dlg.isVisible());
        QTest::mouseClick(dlg.Button2, Qt::LeftButton);
        QVERIFY(!dlg.isVisible());
        QVERIFY(f.prompter.messages.isEmpty());
        QCOMPARE(remaining(f), QStringList("A.bmk"));
    }

    // Only bookmarks that are really gone are counted.
    void countsWhatWasDeleted()
    {
        ReaderFixture f;
        TfrmReader &r = f.start();
        QVERIFY(WriteBytes(bmk(f, "A.bmk"), "x"));
        QVERIFY(WriteBytes(bmk(f, "B.bmk"), "x"));
        TfrmSelect dlg(&r, r.prompter(), r.environment().programFile);
        dlg.lbBooks->selectAll();
        // One went away while the dialog was open: gone is gone.
        QVERIFY(QFile::remove(bmk(f, "A.bmk")));
        const QString folder = bmk(f);
        // Removing a file needs write permission on its folder, so this keeps B.bmk from being
        // deleted.
        QVERIFY(QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner));
        // Runs even when a failed check returns early; otherwise the temporary folder could not be
        // emptied afterwards.
        const auto restore = qScopeGuard([&] {
            QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        });
        // Asks the system instead of assuming: a process running as root can write despite the
        // permission bits, and then both files go and the count is 2.
        const bool readOnly = ::access(QFile::encodeName(folder).constData(), W_OK) != 0;
        dlg.Button1Click();
        QCOMPARE(f.prompter.messages,
                 QStringList(readOnly ? "1 files deleted." : "2 files deleted."));
        QCOMPARE(QFile::exists(bmk(f, "B.bmk")), readOnly);
    }
};

QTEST_MAIN(TestBookmarkDelete)
#include "test_bookmarkdelete.moc"
