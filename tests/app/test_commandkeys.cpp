/*
 * Drives a complete reader window through its real shortcuts dialog and checks what a key change
 * does to the live commands, the page keys and the settings file. Each window test starts its own
 * reader on a shared six-page folder, queues an answer for the dialog, then triggers the menu
 * entry that opens it. The answer has to be queued first, because the dialog is worked while that
 * trigger is still running. Results are then read back from the key table, from simulated key
 * presses and from the raw settings text. Caption cleaning is tested separately, without a window.
 */
#include "core/base/settingsstore.h"
#include "gui/base/commandkeys.h"
#include "gui/base/keycapture.h"
#include "gui/present/presentation.h"
#include "gui/present/shortcutsdialog.h"
#include "gui/present/viewmodes.h"
#include "gui/viewer/pageview.h"
#include "support/fixtures.h"
#include "support/modalanswer.h"
#include "support/readerfixture.h"

#include <QAction>
#include <QDialogButtonBox>
#include <QFile>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTreeWidget>
#include <QtTest>

// The window's commands and their keys: the list, the dialog, the clash
// question, the "Keys" section and a restart.
class TestCommandKeys : public QObject {
    Q_OBJECT
private:
    QTemporaryDir pics;
    QString book() const { return pics.path() + "/book"; }   // 6 pages

    // Raw bytes of the settings file, so the tests can check the exact quoting and line ends. A
    // file that cannot be opened gives an empty array: a check that some text is absent then
    // passes too, while a check that it is present fails.
    static QByteArray settings(ReaderFixture &f)
    {
        QFile file(SettingsStore::settingsPathFor(f.reader->environment().programFile));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    static TfrmReader &show(ReaderFixture &f, const QString &book)
    {
        TfrmReader &r = f.start({book});
        r.show();
        // Shortcuts fire only in the active window, so a test without one could not be trusted;
        // the whole run stops here instead.
        if (!QTest::qWaitForWindowActive(&r))
            qFatal("no active window");
        r.imgPage->setFocus();
        return r;
    }
    // In the open dialog: choose the command's row, press `key` in the key field.
    static void chooseAndPress(ShortcutsDialog *d, const QString &command, QKeyCombination key)
    {
        auto *list = d->findChild<QTreeWidget *>("commandList");
        const QList<QTreeWidgetItem *> rows = list->findItems(command, Qt::MatchExactly, 0);
        // A failed comparison leaves only this helper, not the test that called it. It still
        // protects the first() below from an empty list.
        QCOMPARE(rows.size(), 1);
        list->setCurrentItem(rows.first());
        auto *capture = d->findChild<KeyCapture *>("keyCapture");
        QTest::keyClick(capture, key.key(), key.keyboardModifiers());
    }
    static QPushButton *button(ShortcutsDialog *d, const char *name)
    {
        return d->findChild<QPushButton *>(name);
    }
    static void ok(ShortcutsDialog *d)
    {
        d->findChild<QDialogButtonBox *>("buttons")->button(QDialogButtonBox::Ok)->click();
    }

private slots:
    void initTestCase()
    {
        PrepareReaderTests();
        // Pages are taller than wide, so a quarter turn shows in the picture's width: 120 becomes
        // 160.
        MakePageFolder(book(), 6, 120, 160);
    }

    // A command's name is its menu caption without the accelerator, in
    // whichever form the language writes it, and without "...".
    void commandText_data()
    {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("text");
        QTest::newRow("plain") << "Fullscreen" << "Fullscreen";
        QTest::newRow("mark") << "Fit &Page" << "Fit Page";
        QTest::newRow("dots") << "Slideshow &Interval..." << "Slideshow Interval";
        QTest::newRow("ampersand") << "Black && &White" << "Black & White";
        // The bracket exists only to carry the accelerator, so it goes along with it.
        QTest::newRow("bracketed") << QString::fromUtf8("ズーム(&Z)") << QString::fromUtf8("ズーム");
        QTest::newRow("bracketed dots")
            << QString::fromUtf8("キーボードショートカット(&K)...")
            << QString::fromUtf8("キーボードショートカット");
        QTest::newRow("wide bracket") << QString::fromUtf8("缩放（&Z）") << QString::fromUtf8("缩放");
        // A doubled ampersand is a literal one, not an accelerator, so these brackets belong to
        // the name and stay.
        QTest::newRow("ampersand in brackets") << "Light (&&)" << "Light (&)";
    }
    void commandText()
    {
        QFETCH(QString, caption);
        QFETCH(QString, text);
        QCOMPARE(CommandText(caption), text);
    }

    // The default table: each listed command exists, and a sample of them has the expected keys in
    // the expected order. Names are tested by containment, so a newly added command does not fail
    // this test, but a renamed or removed one does.
    void everyCommandWithTodaysKeys()
    {
        ReaderFixture f;
        TfrmReader &r = show(f, book());
        const CommandKeys &keys = r.commandKeys();
        QStringList names;
        for (const CommandKeys::Command &c : keys.commands())
            names << c.name;
        for (const char *name : {"FirstPage", "PreviousPage", "NextPage", "LastPage", "GoToPage",
                                 "Rotate", "RotateLeft", "RotateHalf", "HideControls", "OpenFile",
                                 "OpenDirectory", "Fullscreen", "LeaveFullscreen", "Slideshow",
                                 "SlideshowInterval", "Zoom", "FitPage", "RightToLeft",
                                 "ClickToTurnPages", "KeyboardShortcuts", "AddBookmark", "ReadOn",
                                 "ReadBack", "LargerScale", "SmallerScale", "HelpContents",
                                 "CloseWindow"})
            QVERIFY2(names.contains(name), name);
        QCOMPARE(keys.keys("NextPage"),
                 (QList{QKeySequence(Qt::Key_Right), QKeySequence(Qt::Key_PageDown)}));
        QCOMPARE(keys.keys("GoToPage"), QList{QKeySequence(Qt::CTRL | Qt::Key_G)});
        QCOMPARE(keys.keys("CloseWindow"),
                 (QList{QKeySequence(Qt::CTRL | Qt::Key_W), QKeySequence(Qt::CTRL | Qt::Key_Q)}));
        QCOMPARE(keys.keys("Fullscreen"), QList{QKeySequence(Qt::Key_F11)});
        QCOMPARE(keys.holder(QKeySequence(Qt::Key_Space)), QStringLiteral("ReadOn"));
        // Held modifiers are no page key's business, as before.
        QTest::keyClick(r.imgPage, Qt::Key_Right, Qt::ShiftModifier);
        // The book opens at index 0, so Shift+Right has turned one page just as Right alone would.
        QCOMPARE(r.book.FPageIndex, 1);
        // Nothing changed, nothing kept.
        f.close();
        QVERIFY(!settings(f).contains("[Keys]"));
    }

    // Follows three edits from the dialog to the running window, the file and a second run, then
    // undoes them with Restore Defaults.
    void aChangedKeyWorksAtOnceAndAfterARestart()
    {
        ReaderFixture f;
        TfrmReader &r = show(f, book());
        AnswerModal<ShortcutsDialog>([](ShortcutsDialog *d) {
            chooseAndPress(d, "Next Page", QKeyCombination(Qt::Key_N));
            QVERIFY(d->findChild<QLabel *>("keyNote")->text().isEmpty());
            // Changing replaces the command's whole list: Next Page loses both Right and Page Down
            // and is left with N.
            button(d, "changeKey")->click();
            chooseAndPress(d, "Last Page", Qt::CTRL | Qt::Key_Right);
            // Adding appends instead, so Last Page keeps End and is stored as "End; Ctrl+Right".
            button(d, "addKey")->click();
            chooseAndPress(d, "Fullscreen", QKeyCombination(Qt::Key_F));
            button(d, "changeKey")->click();
            ok(d);
        });
        r.KeyboardShortcuts1->trigger();
        QCOMPARE(r.commandKeys().keys("NextPage"), QList{QKeySequence(Qt::Key_N)});

        QTest::keyClick(r.imgPage, Qt::Key_N);
        QCOMPARE(r.book.FPageIndex, 1);
        QTest::keyClick(r.imgPage, Qt::Key_Right);   // no longer a key of next
        QCOMPARE(r.book.FPageIndex, 1);
        QTest::keyClick(r.imgPage, Qt::Key_Right, Qt::ControlModifier);
        QCOMPARE(r.book.FPageIndex, 5);
        QTest::keyClick(r.imgPage, Qt::Key_End);     // still last's
        QCOMPARE(r.book.FPageIndex, 5);
        QCOMPARE(r.presentation().viewModes().Fullscreen1->shortcuts(), QList{QKeySequence(Qt::Key_F)});
        // Read while the reader is still open: accepting the dialog writes the keys, not closing
        // the program.
        const QByteArray stored = settings(f);
        QVERIFY2(stored.contains("[Keys]\r\n"), stored);
        QVERIFY(stored.contains("NextPage=\"N\"\r\n"));
        QVERIFY(stored.contains("LastPage=\"End; Ctrl+Right\"\r\n"));
        QVERIFY(stored.contains("Fullscreen=\"F\"\r\n"));
        // Only commands that differ from their defaults get an entry.
        QVERIFY(!stored.contains("PreviousPage"));

        // The next run has them.
        f.close();
        TfrmReader &again = show(f, book());
        QCOMPARE(again.commandKeys().keys("NextPage"), QList{QKeySequence(Qt::Key_N)});
        QTest::keyClick(again.imgPage, Qt::Key_N);
        QCOMPARE(again.book.FPageIndex, 1);
        QTest::keyClick(again.imgPage, Qt::Key_PageDown);
        QCOMPARE(again.book.FPageIndex, 1);
        QCOMPARE(again.presentation().viewModes().Fullscreen1->shortcuts(),
                 QList{QKeySequence(Qt::Key_F)});

        // Restore Defaults: today's keys, and the section empties.
        AnswerModal<ShortcutsDialog>([](ShortcutsDialog *d) {
            d->findChild<QDialogButtonBox *>("buttons")
                ->button(QDialogButtonBox::RestoreDefaults)
                ->click();
            ok(d);
        });
        again.KeyboardShortcuts1->trigger();
        QTest::keyClick(again.imgPage, Qt::Key_Right);
        // From index 1, where N left it, Right moves on to 2 without another restart.
        QCOMPARE(again.book.FPageIndex, 2);
        QCOMPARE(again.presentation().viewModes().Fullscreen1->shortcuts(),
                 QList{QKeySequence(Qt::Key_F11)});
        const QByteArray restored = settings(f);
        QVERIFY(!restored.contains("NextPage="));
        QVERIFY(!restored.contains("Fullscreen=\"F\""));
    }

    // Both answers to the clash question, run through the same steps; the flag also gives the
    // expected result in most comparisons.
    void aClashIsFlaggedAndTheUserChooses_data()
    {
        QTest::addColumn<bool>("take");   // the command asking for the key takes it
        QTest::newRow("the holder keeps it") << false;
        QTest::newRow("the command takes it") << true;
    }
    void aClashIsFlaggedAndTheUserChooses()
    {
        QFETCH(bool, take);
        ReaderFixture f;
        TfrmReader &r = show(f, book());
        QString note;
        QString question;
        AnswerModal<ShortcutsDialog>([&](ShortcutsDialog *d) {
            // Ctrl+G is Go to Page's; Rotate asks for it.
            chooseAndPress(d, "Rotate", Qt::CTRL | Qt::Key_G);
            note = d->findChild<QLabel *>("keyNote")->text();
            // Queued inside the outer answer and before the click, because the question opens
            // during that click.
            AnswerModal<QMessageBox>([&](QMessageBox *box) {
                question = box->text();
                box->findChild<QPushButton *>(take ? "commandTakes" : "holderKeeps")->click();
            });
            button(d, "changeKey")->click();
            const QString keys = d->findChild<QTreeWidget *>("commandList")
                                     ->findItems("Go to Page", Qt::MatchExactly, 0)
                                     .first()
                                     ->text(1);
            // Go to Page has a single key, so losing it leaves its column empty. The list shows
            // this before OK is pressed.
            QCOMPARE(keys.isEmpty(), take);
            ok(d);
        });
        r.KeyboardShortcuts1->trigger();
        QCOMPARE(note, QStringLiteral("Ctrl+G is already the key of \"Go to Page\"."));
        QCOMPARE(question,
                 QStringLiteral("Ctrl+G is already the key of \"Go to Page\". Which command keeps it?"));
        const QKeySequence ctrlG(Qt::CTRL | Qt::Key_G);
        QCOMPARE(r.commandKeys().holder(ctrlG), QString(take ? "Rotate" : "GoToPage"));
        QCOMPARE(r.Rotate1->shortcuts(), take ? QList{ctrlG} : QList{QKeySequence(Qt::CTRL | Qt::Key_R)});
        QCOMPARE(r.GoToPage1->shortcuts().isEmpty(), take);
        // The key does what its new command does.
        if (take) {
            // The dialog had the focus, and Ctrl+G works as a shortcut only once the reader's
            // window is active again.
            r.activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(&r));
            QTest::keyClick(&r, Qt::Key_G, Qt::ControlModifier);
            QTRY_COMPARE(r.imgPage->picture().width(), 160);   // turned a quarter
        }
    }

    // A command may be left with no key at all, and that choice has to survive a cancelled Restore
    // Defaults.
    void clearingAndCancelling()
    {
        ReaderFixture f;
        TfrmReader &r = show(f, book());
        AnswerModal<ShortcutsDialog>([](ShortcutsDialog *d) {
            chooseAndPress(d, "Next Page", QKeyCombination(Qt::Key_X));
            // X was pressed but never assigned, so clearing leaves nothing behind, not even X.
            button(d, "clearKeys")->click();
            ok(d);
        });
        r.KeyboardShortcuts1->trigger();
        QTest::keyClick(r.imgPage, Qt::Key_Right);
        QTest::keyClick(r.imgPage, Qt::Key_PageDown);
        QCOMPARE(r.book.FPageIndex, 0);
        // The empty entry is written out because a command without an entry has its default keys.
        QVERIFY(settings(f).contains("NextPage=\"\"\r\n"));
        // Cancel changes nothing.
        AnswerModal<ShortcutsDialog>([](ShortcutsDialog *d) {
            d->findChild<QDialogButtonBox *>("buttons")
                ->button(QDialogButtonBox::RestoreDefaults)
                ->click();
            d->reject();
        });
        r.KeyboardShortcuts1->trigger();
        QVERIFY(r.commandKeys().keys("NextPage").isEmpty());
    }
};

// The class is declared in this source file, so its generated meta-object code has to be included
// at the end.
QTEST_MAIN(TestCommandKeys)
#include "test_commandkeys.moc"
