/*
 * Starts a reader for each case, gives it commands that open a book or move about in it, and reads
 * the title, the page label and the page list to see what came of them. The prompter of the
 * fixture stands in for the dialogs: it hands out answers queued beforehand and records where
 * dialogs started and which messages came. Two picture folders made once serve most cases as
 * books, and some cases add archives or plain files beside them. Two cases let a second command
 * arrive while a book is still being opened.
 */
#include "core/book/booksession.h"
#include "gui/viewer/navigation.h"
#include "gui/viewer/pageview.h"
#include "gui/window/opencommands.h"
#include "support/archivewriters.h"
#include "support/fixtures.h"
#include "support/readerfixture.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QMimeData>
#include <QScrollArea>
#include <QScrollBar>
#include <QSlider>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QtTest>

// The ways into a book: the Open menu, the folder dialog, drops and the
// command line; the window's states around them; keys, menus and the wheel.
class TestOpenCommands : public QObject {
    Q_OBJECT
private:
    QTemporaryDir pics;
    // The space and the accented letter make the title and file checks cover a path that is not
    // plain ASCII.
    QString folderA() const { return pics.path() + "/A folder é"; }
    QString folderB() const { return pics.path() + "/-B"; }

    // Bare file names in page order, so that the expected lists do not depend on the temporary
    // folder.
    static QStringList names(const TfrmReader &r)
    {
        QStringList out;
        for (const QString &p : r.book.FPages.items())
            out << QFileInfo(p).fileName();
        return out;
    }

private slots:
    void initTestCase()
    {
        PrepareReaderTests();
        // At 900 pixels this picture is higher than the window, which starts 572 high, so the
        // wheel case has something to scroll.
        QVERIFY(WriteJpeg(folderA() + "/1.jpg", MakeTestPicture(64, 900, 1)));
        QVERIFY(WritePng(folderA() + "/2.png", MakeTestPicture(32, 48, 2)));
        // Lies one level down and must not become a page: the folder is expected to have three
        // pages, not four.
        QVERIFY(WriteJpeg(folderA() + "/sub/3.jpg", MakeTestPicture(16, 16, 3)));
        QVERIFY(WriteJpeg(folderA() + "/4.jpg", MakeTestPicture(20, 20, 4)));
        QVERIFY(WritePng(folderB() + "/b1.png", MakeTestPicture(10, 10, 5)));
        QVERIFY(WritePng(folderB() + "/b2.png", MakeTestPicture(10, 10, 6)));
    }

    void startsWithoutBook()
    {
        ReaderFixture f;
        TfrmReader &r = f.start();
        QCOMPARE(r.windowTitle(), QString("Vumo - Reader ( --- Untitled --- )"));
        QCOMPARE(r.lblPage->text(), QString("Page X/X"));
        QCOMPARE(r.size(), QSize(810, 572));
        const QList<QToolButton *> enabled = {r.ToolButton25, r.ToolButton26, r.btnOptions,
                                              r.ToolButton9, r.ToolButton5};
        const QList<QToolButton *> disabled = {r.ToolButton19, r.ToolButton20, r.ToolButton21,
                                               r.ToolButton22, r.ToolButton4, r.ToolButton7,
                                               r.btnBrowser};
        // QVERIFY2 adds the object name to a failure, since the line alone would not tell which
        // button of the list was wrong.
        for (QToolButton *b : enabled)
            QVERIFY2(b->isEnabled(), qPrintable(b->objectName()));
        for (QToolButton *b : disabled)
            QVERIFY2(!b->isEnabled(), qPrintable(b->objectName()));
        QVERIFY(!r.TrackBar1->isEnabled());
        QCOMPARE(r.TrackBar1->value(), 5);
        QCOMPARE(r.ToolButton21->toolTip(), QString("Go to next page"));
        // Keys, menu entries and buttons are harmless without a book.
        r.navigation().FormKeyDown(Qt::Key_End);
        r.Next1->trigger();
        QCOMPARE(r.lblPage->text(), QString("Page X/X"));
        QVERIFY(f.prompter.messages.isEmpty());
    }

    void folderCommand()
    {
        ReaderFixture f;
        TfrmReader &r = f.start();
        // One answer is used for each dialog, in this order. The empty one stands for Cancel.
        f.prompter.folderAnswers = {"", folderA()};
        r.Directory1->trigger();   // cancelled: nothing changes
        QCOMPARE(r.book.FBookFile, QString());
        QVERIFY(!r.book.FIsFolder);
        r.Directory1->trigger();
        QCOMPARE(names(r), (QStringList{"1.jpg", "2.png", "4.jpg"}));
        // For a folder FBookFile holds this fixed word and not a path, so code that needs the path
        // cannot take it from there. FIsFolder tells the two kinds of book apart.
        QCOMPARE(r.book.FBookFile, QString("Directory"));
        QVERIFY(r.book.FIsFolder);
        // The pages of a folder are the user's own pictures, so none may be listed as extracted.
        // The check after the close looks whether they are still on disk.
        QVERIFY(r.book.FExtractedFiles.isEmpty());
        QCOMPARE(r.windowTitle(), "Vumo - Reader (" + folderA() + ")");
        QCOMPARE(r.lblPage->text(), QString("Page 1/3"));
        QVERIFY(r.ToolButton21->isEnabled() && r.TrackBar1->isEnabled() && r.btnBrowser->isEnabled());
        r.navigation().ToolButton22Click();
        QCOMPARE(r.lblPage->text(), QString("Page 3/3"));
        // Closing deletes none of the folder's pictures and leaves no workspace.
        const QString work = r.book.FWorkDir;
        // The workspace path was copied beforehand, because it can only be checked for removal
        // once the window has closed.
        f.close();
        QVERIFY(QFile::exists(folderA() + "/1.jpg"));
        QVERIFY(!QFileInfo::exists(work));
    }

    void openDialogFilterAndCancel()
    {
        ReaderFixture f;
        TfrmReader &r = f.start();
        f.prompter.openFileAnswers = {""};
        r.File1->trigger();
        QCOMPARE(f.prompter.lastFilterDescriptions.size(), 9);
        // The text is compared as it stands, with the uneven spaces after its commas, so a change
        // to the filter text has to be made here too.
        QCOMPARE(f.prompter.lastFilterDescriptions.first(),
                 QString("All Known Files (*.cbz, *.cbr, *.zip, *.rar,*.cb7,*.7z,*.cbv,*.ilib,*.wes,*.cbc)"));
        // Index 5 is the sixth filter. Its patterns include *.cab, which the description of all
        // known files does not mention.
        QCOMPARE(f.prompter.lastFilterPatterns.at(5), QString("*.cbc;*.cab"));
        QCOMPARE(r.windowTitle(), QString("Vumo - Reader ( --- Untitled --- )"));
    }

    // Both dialogs start at the book or folder last opened in this run,
    // whichever way it was opened; before the first, at none ("" = home).
    void dialogsStartAtTheLastOpened()
    {
        const QString book = pics.path() + "/shelf/Hero 01.cbz";
        QVERIFY(WriteZip(book, {ZipTestEntry::file("p1.jpg", TestJpegBytes(1))}));
        ReaderFixture f;
        TfrmReader &r = f.start();
        // File and folder dialogs have separate queues. The three file dialogs below get Cancel,
        // the book and Cancel; the two folder dialogs get folderA and Cancel.
        f.prompter.openFileAnswers = {"", book, ""};
        f.prompter.folderAnswers = {folderA(), ""};
        r.File1->trigger();              // nothing opened yet: cancelled
        r.File1->trigger();              // the book
        QCOMPARE(r.book.FPages.count(), 1);
        r.Directory1->trigger();         // a folder
        r.File1->trigger();              // cancelled: still the folder
        r.opener().OpenBook(book);       // as a bookmark opens it
        r.Directory1->trigger();
        // One entry for each dialog, in the order they came up. The first two start at none, as a
        // cancelled dialog leaves nothing behind. The folder dialog then starts at the book, the
        // third file dialog at folderA, and the last one at the book again, because OpenBook had
        // opened it in between.
        QCOMPARE(f.prompter.dialogStarts,
                 (QStringList{"", "", book, folderA(), book}));

        // A folder given on the command line counts too.
        ReaderFixture g;
        // A fresh fixture is a run of its own, so the start folder can only come from its command
        // line and not from what f opened.
        TfrmReader &s = g.start({folderB()});
        s.File1->trigger();
        QCOMPARE(g.prompter.dialogStarts, QStringList{folderB()});
    }

    void unknownFormatRefusedBeforeAnythingChanges()
    {
        ReaderFixture f;
        TfrmReader &r = f.start({folderA()});
        const QStringList before = r.book.FPages.items();
        const QString title = r.windowTitle();
        // The second name is refused although .cbz stands inside it, because it does not end in
        // it; the third has no extension at all.
        for (const char *name : {"notes.txt", "book.cbz.bak", "noextension"}) {
            const QString path = pics.path() + "/" + QString::fromUtf8(name);
            QVERIFY(WriteBytes(path, "x"));
            r.opener().OpenBook(path);
        }
        // One message for each of the three names. The pages and the title are compared with the
        // copies taken before the first attempt, so folderA must have stayed open throughout.
        QCOMPARE(f.prompter.messages, QStringList(3, "Unknown Format for that file"));
        QCOMPARE(r.book.FPages.items(), before);
        QCOMPARE(r.windowTitle(), title);
        QVERIFY(r.book.FIsFolder);
    }

    void commandLineTakesFirstArgumentOnly()
    {
        ReaderFixture f;
        TfrmReader &r = f.start({folderB(), folderA()});
        QCOMPARE(names(r), (QStringList{"b1.png", "b2.png"}));
        QCOMPARE(r.windowTitle(), "Vumo - Reader (" + folderB() + ")");
    }

    void dropOpensFirstPathOnViewingAreaOnly()
    {
        ReaderFixture f;
        TfrmReader &r = f.start();
        r.show();
        QVERIFY(QTest::qWaitForWindowExposed(&r));
        // The drag and drop events keep only a pointer to this object, so it has to live until the
        // last of them has been handled.
        QMimeData mime;
        mime.setUrls({QUrl::fromLocalFile(folderB()), QUrl::fromLocalFile(folderA())});
        // A drop on the tool bar does nothing.
        QDropEvent onToolbar(QPointF(5, 5), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(r.ToolBar1, &onToolbar);
        // Gives an opening that was put off a chance to run, so that the empty page list means the
        // drop was ignored and not merely late.
        QCoreApplication::processEvents();
        QVERIFY(r.book.FPages.isEmpty());
        // On a desktop a drop arrives only where the drag was accepted, so the acceptance is
        // checked on its own before the drop is sent.
        QDragEnterEvent enter(QPoint(20, 20), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(r.ScrollBox1->viewport(), &enter);
        QVERIFY(enter.isAccepted());
        QDropEvent onArea(QPointF(20, 20), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(r.ScrollBox1->viewport(), &onArea);
        // The opening may end after the drop event has returned, hence the wait. Only the pictures
        // of folderB appear, as the first of the two links counts.
        QTRY_COMPARE(names(r), (QStringList{"b1.png", "b2.png"}));
    }

    void pageCommandsByKeyMenuButtonAndDoubleClick()
    {
        ReaderFixture f;
        TfrmReader &r = f.start({folderA()});
        // Reads the index afresh at each call; a copy taken here would stay at 0.
        auto index = [&] { return r.book.FPageIndex; };
        QTest::keyClick(r.imgPage, Qt::Key_PageDown);
        QCOMPARE(index(), 1);
        QTest::keyClick(r.imgPage, Qt::Key_Right);
        QTest::keyClick(r.imgPage, Qt::Key_Right);   // past the end: stays on the last
        QCOMPARE(index(), 2);
        QTest::keyClick(r.imgPage, Qt::Key_Home);
        QCOMPARE(index(), 0);
        QTest::keyClick(r.imgPage, Qt::Key_Left);    // before the start: stays on the first
        QCOMPARE(index(), 0);
        QTest::keyClick(r.imgPage, Qt::Key_End);
        QCOMPARE(index(), 2);
        QTest::keyClick(r.imgPage, Qt::Key_PageUp);
        QCOMPARE(index(), 1);
        r.First1->trigger();
        QCOMPARE(index(), 0);
        r.ToolButton21->click();
        QCOMPARE(index(), 1);
        QTest::mouseDClick(r.imgPage, Qt::LeftButton);
        QCOMPARE(index(), 2);
        // Back goes from index 2 to 1 and Last returns to 2, which the label shows as page 3.
        r.Back1->trigger();
        r.Last1->trigger();
        QCOMPARE(r.lblPage->text(), QString("Page 3/3"));
        // The argument counts from 0 and the label from 1, so 1 gives page 2.
        r.navigation().imgPageClick(1);
        QCOMPARE(r.lblPage->text(), QString("Page 2/3"));
        // The page's context menu in its order.
        QStringList captions;
        // Separators are written as a hyphen, so the comparison covers the grouping as well as the
        // entries. The ampersands mark the access keys and are part of the text.
        for (QAction *a : r.popSystem->actions())
            captions << (a->isSeparator() ? "-" : a->text());
        QCOMPARE(captions, (QStringList{"&First", "&Back", "-", "&Next", "&Last",
                                        "&Go to Page...", "-", "&Rotate", "Rotate L&eft",
                                        "Rotate Half a &Turn", "-", "&Hide Controls"}));
        r.HideControls1->trigger();
        // isHidden tells whether the bar itself was hidden. isVisible would also be false for a
        // bar in a window that is not shown.
        QVERIFY(r.ToolBar1->isHidden());
        r.HideControls1->trigger();
        QVERIFY(!r.ToolBar1->isHidden());
    }

    void wheelScrollsFiftyPixelsPerHandler()
    {
        ReaderFixture f;
        TfrmReader &r = f.start({folderA()});   // first page is 900 high
        r.show();
        QVERIFY(QTest::qWaitForWindowExposed(&r));
        r.imgPage->setFocus();
        QScrollBar *bar = r.ScrollBox1->verticalScrollBar();
        // Sends one wheel event to the viewport. 120 is the angle of one usual notch and a
        // negative angle scrolls down; the pixel delta is left empty, so only the angle counts.
        auto wheel = [&](int delta) {
            QWheelEvent e(QPointF(10, 10), r.ScrollBox1->viewport()->mapToGlobal(QPointF(10, 10)),
                          QPoint(), QPoint(0, delta), Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
            QCoreApplication::sendEvent(r.ScrollBox1->viewport(), &e);
        };
        QCOMPARE(bar->value(), 0);
        wheel(-120);
        // The event is handled twice, 50 pixels by each handler, which makes 100 for a notch. If
        // one of them stopped passing it on or acting on it, this would show 50.
        QCOMPARE(bar->value(), 100);   // the viewing area and the window
        wheel(120);
        // The first notch up already reaches 0, and this one must not go beyond it.
        wheel(120);
        QCOMPARE(bar->value(), 0);
        // Forty notches of 100 pixels would be 4000, far more than a page of 900 has, so the bar
        // has to stop at its end.
        for (int i = 0; i < 40; ++i)
            wheel(-120);
        QCOMPARE(bar->value(), bar->maximum());
        // A new page starts at the top.
        r.navigation().ToolButton21Click();
        QCOMPARE(bar->value(), 0);
    }

    void secondOpenDuringPumpWaitsForTheFirst()
    {
        ReaderFixture f;
        TfrmReader &r = f.start();
        // The folder scan pumps events; a second open arriving there runs
        // once the first has finished, and the lists never mix.
        QTimer::singleShot(0, &r, [&] { r.opener().OpenFolder(folderB()); });
        // The timer cannot fire before events are processed, which first happens inside this call.
        // The waiting open of folderB must also be finished when the call returns, because the
        // checks below do not wait.
        r.opener().OpenFolder(folderA());
        // A mixed list would hold up to five names, three from folderA and two from folderB.
        QCOMPARE(names(r), (QStringList{"b1.png", "b2.png"}));
        QCOMPARE(r.windowTitle(), "Vumo - Reader (" + folderB() + ")");
        QCOMPARE(r.lblPage->text(), QString("Page 1/2"));
    }

    void pageCommandDuringOpenDoesNotOutrunTheNewBook()
    {
        ReaderFixture f;
        TfrmReader &r = f.start({folderA()});
        const QString zip = pics.path() + "/one page.cbz";
        QVERIFY(WriteZip(zip, {ZipTestEntry::file("only.jpg", TestJpegBytes(7))}));
        // "Last" pressed while the book is extracted moves over the old list.
        QTimer::singleShot(0, &r, [&] { r.navigation().ToolButton22Click(); });
        // The command moves to index 2 of the three pages in folderA, an index the new book with
        // its single page does not have. The opening must therefore set the page back to the
        // first, or the label and the picture would point past the end.
        r.opener().OpenBook(zip);
        QVERIFY(f.prompter.errors.isEmpty());
        QCOMPARE(names(r), QStringList{"only.jpg"});
        QCOMPARE(r.lblPage->text(), QString("Page 1/1"));
    }

    void menusDropBelowTheirButton()
    {
        ReaderFixture f;
        TfrmReader &r = f.start();
        r.show();
        QVERIFY(QTest::qWaitForWindowExposed(&r));
        r.ToolButton25->click();
        QTRY_VERIFY(r.popFile->isVisible());
        // The menu is a window of its own and its position is in screen coordinates, so the point
        // 32 pixels below the top of the button is converted before the comparison.
        const QPoint expected = r.mapToGlobal(r.ToolButton25->mapTo(&r, QPoint(0, 32)));
        QCOMPARE(r.popFile->pos(), expected);
        QStringList captions;
        for (QAction *a : r.popFile->actions())
            captions << a->text();
        QCOMPARE(captions, (QStringList{"&File", "&Directory"}));
        r.popFile->close();
    }
};

QTEST_MAIN(TestOpenCommands)
#include "test_opencommands.moc"
