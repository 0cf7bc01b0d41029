// The real message boxes and open dialogs behind the reader's prompter,
// answered from the test.
#include "core/base/apptitle.h"
#include "gui/base/prompter.h"
#include "support/fixtures.h"
#include "support/modalanswer.h"

#include <QDir>
#include <QFileDialog>
#include <QHeaderView>
#include <QInputDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScopeGuard>
#include <QScrollBar>
#include <QTreeView>
#include <QtTest>

// Drives WidgetPrompter's message boxes, file dialogs and input dialogs as a user would, and
// checks what they show and what they return. Since a modal dialog holds up the call that opened
// it, a test first hands AnswerModal a callback and only then asks the question. The callback
// copies what the open dialog shows into locals and closes it, and the checks on those copies
// follow once the prompter has returned. The application title is shared by the whole process, so
// it is emptied after every test.
class TestPrompter : public QObject {
    Q_OBJECT
private:
    // Plain copies of what the box showed, so the checks can run after it has closed.
    struct Seen {
        QString title;
        QString text;
        int width = 0;
        int titleWidth = 0;
    };

    // Runs `ask` and answers its box with `button`, keeping what it showed.
    static Seen answerBox(const std::function<void()> &ask,
                          QMessageBox::StandardButton button = QMessageBox::Ok)
    {
        Seen seen;
        // Must come before ask(), which does not return until the box is answered. The capture of
        // seen by reference holds because ask() runs in this same function.
        AnswerModal<QMessageBox>([&seen, button](QMessageBox *box) {
            seen.title = box->windowTitle();
            seen.text = box->text();
            seen.width = box->width();
            // Measured in the box's own font, to be comparable with the box's width in pixels.
            seen.titleWidth = QFontMetrics(box->font()).horizontalAdvance(seen.title);
            // The button must be one the box really has: QMessageBox::button() returns null for
            // any other.
            box->button(button)->click();
        });
        ask();
        return seen;
    }

private slots:
    // Qt Test runs this after each data row too, so no row starts with the title of the one
    // before.
    void cleanup() { SetApplicationTitle(QString()); }

    // Boxes carry the application title, and are wide enough for the window
    // manager to show it whole beside its icon and buttons.
    void boxesCarryTheApplicationTitle_data()
    {
        QTest::addColumn<QString>("applicationTitle");
        QTest::addColumn<QString>("expected");
        QTest::newRow("at start") << "Vumo - Reader" << "Vumo - Reader";
        // An empty title must fall back to the program's own name, not leave the box untitled.
        QTest::newRow("not set yet") << "" << "Vumo - Reader";
        QTest::newRow("a book") << "Hero 01.cbz" << "Hero 01.cbz";
        QTest::newRow("a long book name")
            << "The Adventures of Somebody With a Long Name, Volume 12 (Deluxe Edition).cbz"
            << "The Adventures of Somebody With a Long Name, Volume 12 (Deluxe Edition).cbz";
    }
    void boxesCarryTheApplicationTitle()
    {
        QFETCH(QString, applicationTitle);
        QFETCH(QString, expected);
        SetApplicationTitle(applicationTitle);
        WidgetPrompter prompter;

        const Seen message = answerBox([&] { prompter.showMessage(nullptr, "Unknown Format for that file"); });
        const Seen error = answerBox([&] { prompter.showError(nullptr, "Bad"); });
        // Starts as the opposite of the expected answer, so the check below passes only if OK came
        // back as true.
        bool answer = false;
        const Seen question = answerBox([&] { answer = prompter.askOkCancel(nullptr, "Go on?"); });
        QVERIFY(answer);
        for (const Seen &seen : {message, error, question}) {
            QCOMPARE(seen.title, expected);
            QVERIFY2(seen.width >= seen.titleWidth + 100,
                     qPrintable(QStringLiteral("%1 < %2").arg(seen.width).arg(seen.titleWidth)));
        }
        QCOMPARE(message.text, QString("Unknown Format for that file"));
        QCOMPARE(error.text, QString("Bad"));
        QCOMPARE(question.text, QString("Go on?"));
    }

    // The real open dialogs: 563 x 447, in the folder of what was last
    // opened with it selected (the home folder before anything was), and
    // every column readable: none cut short, none scrolled out of sight.
    void openDialogs_data()
    {
        QTest::addColumn<bool>("folderDialog");
        QTest::addColumn<bool>("first");
        QTest::newRow("open, first time") << false << true;
        QTest::newRow("open, after a book") << false << false;
        QTest::newRow("folder, first time") << true << true;
        QTest::newRow("folder, after a folder") << true << false;
    }
    void openDialogs()
    {
        QFETCH(bool, folderDialog);
        QFETCH(bool, first);
        QTemporaryDir dir;
        const QString shelf = dir.path() + "/shelf";
        QVERIFY(QDir().mkpath(shelf + "/Saga"));
        QVERIFY(WriteBytes(shelf + "/Hero 01.cbz", "x"));
        QVERIFY(WriteBytes(shelf + "/A rather long name for a book, volume 1.cbz", "x"));
        // In both cases the item lies directly in shelf, so the dialog should open on shelf with
        // the item selected, not inside Saga.
        const QString last = folderDialog ? shelf + "/Saga" : shelf + "/Hero 01.cbz";

        QString shown;
        QStringList selected;
        QSize size;
        AnswerModal<QFileDialog>([&](QFileDialog *d) {
            // Closed however the checks below end, so a failure cannot hang the test.
            const QScopeGuard close([d] { d->reject(); });
            // Read before the early return, because the checks after the dialog need the folder
            // and size on a first opening too.
            shown = d->directory().absolutePath();
            selected = d->selectedFiles();
            size = d->size();
            if (first)
                return;   // the home folder's contents are not ours to know
            auto *list = d->findChild<QTreeView *>(QStringLiteral("treeView"));
            // A failure here leaves only this callback. The guard then rejects the dialog and the
            // test function carries on, with the failure recorded.
            QVERIFY(list);
            // The dialog's file model fills in the background, so the rows may arrive late.
            // Without any, the text checks below would pass having compared nothing.
            QTRY_VERIFY(list->model()->rowCount(list->rootIndex()) > 0);
            QHeaderView *header = list->header();
            // A maximum of 0 means there is nothing to scroll to sideways: all the columns fit in
            // the view.
            QTRY_COMPARE(list->horizontalScrollBar()->maximum(), 0);
            // The name column must take more than two fifths of the view, for example over 160
            // pixels of 400.
            QVERIFY(header->sectionSize(0) > list->viewport()->width() * 2 / 5);
            const QFontMetrics metrics(list->font());
            const QModelIndex root = list->rootIndex();
            // Starts at 1 because names may be longer than their column, which is held only to the
            // share above.
            for (int column = 1; column < header->count(); ++column) {
                if (header->isSectionHidden(column))
                    continue;
                QVERIFY(header->sectionSize(column) >= header->sectionSizeHint(column));
                for (int row = 0; row < list->model()->rowCount(root); ++row) {
                    const QString text = list->model()->index(row, column, root).data().toString();
                    // Strictly less, so a text exactly as wide as its column fails.
                    QVERIFY2(metrics.horizontalAdvance(text) < header->sectionSize(column),
                             qPrintable(text));
                }
            }
        });
        WidgetPrompter prompter;
        const QString start = first ? QString() : last;
        const QString chosen = folderDialog
                                   ? prompter.chooseFolder(nullptr, start)
                                   : prompter.chooseOpenFile(nullptr, start, {"All Files (*.*)"},
                                                             {"*.*"});
        // The dialog was rejected, and a cancelled choice comes back as an empty string.
        QVERIFY(chosen.isEmpty());
        QCOMPARE(size, QSize(563, 447));
        QCOMPARE(shown, first ? QDir::homePath() : shelf);
        if (!first)
            QCOMPARE(selected, QStringList{last});
    }

    void cancelIsAnAnswer()
    {
        WidgetPrompter prompter;
        // Starts true, so only a real false from Cancel passes.
        bool answer = true;
        answerBox([&] { answer = prompter.askOkCancel(nullptr, "Go on?"); }, QMessageBox::Cancel);
        QVERIFY(!answer);
    }

    // The text and number questions: the real input dialog, titled like the
    // boxes, starting at the value given (a number brought into its range),
    // its answer taken on OK and the value kept on Cancel.
    void textAndNumberQuestions()
    {
        SetApplicationTitle("basic.cbz");
        WidgetPrompter prompter;
        QString title, startText;
        int startNumber = 0, lowest = 0, highest = 0;
        AnswerModal<QInputDialog>([&](QInputDialog *d) {
            title = d->windowTitle();
            startText = d->textValue();
            d->setTextValue("p12");
            d->accept();
        });
        QString text = "3";
        QVERIFY(prompter.askText(nullptr, "Page (1 to 20) or its name:", &text));
        QCOMPARE(title, QString("basic.cbz"));
        QCOMPARE(startText, QString("3"));
        QCOMPARE(text, QString("p12"));

        AnswerModal<QInputDialog>([&](QInputDialog *d) {
            startNumber = d->intValue();
            lowest = d->intMinimum();
            highest = d->intMaximum();
            d->setIntValue(45);
            d->accept();
        });
        // Outside 1 to 120 on purpose: the dialog must open at 120, the nearest end of the range.
        int number = 500;
        QVERIFY(prompter.askNumber(nullptr, "Seconds:", 1, 120, &number));
        QCOMPARE(startNumber, 120);
        QCOMPARE(lowest, 1);
        QCOMPARE(highest, 120);
        QCOMPARE(number, 45);

        // number still holds 45 from the accepted question, so finding 45 afterwards shows that
        // Cancel wrote nothing to it.
        AnswerModal<QInputDialog>([](QInputDialog *d) { d->reject(); });
        QVERIFY(!prompter.askNumber(nullptr, "Seconds:", 1, 120, &number));
        QCOMPARE(number, 45);
    }
};

// Supplies main() with the application object that widgets need. The moc include after it is
// required because the Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(TestPrompter)
#include "test_prompter.moc"
