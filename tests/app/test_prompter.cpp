// The real message boxes behind the reader's prompter, answered from the test.
#include "app/apptitle.h"
#include "app/prompter.h"
#include "support/modalanswer.h"

#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QtTest>

// Checks the boxes by handing each prompter call to answerBox, which arranges the click first,
// lets the call run, and returns what the box showed. The title is set through SetApplicationTitle
// rather than passed to the prompter, so it outlasts a test and is cleared after each one.
class TestPrompter : public QObject {
    Q_OBJECT
private:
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
        // Set up before ask() runs, because a modal call returns only once its box is answered.
        // The callback writes into the local `seen`, which is still alive while ask() runs.
        AnswerModal<QMessageBox>([&seen, button](QMessageBox *box) {
            seen.title = box->windowTitle();
            seen.text = box->text();
            seen.width = box->width();
            // Measured in the box's own font, so it only approximates the width in the title bar.
            seen.titleWidth = QFontMetrics(box->font()).horizontalAdvance(seen.title);
            // Clicked last, since the click closes the box. The box must have this button:
            // QMessageBox::button() returns null for one it lacks.
            box->button(button)->click();
        });
        ask();
        return seen;
    }

private slots:
    // Qt Test calls this after every data row too, so no row inherits the title before it.
    void cleanup() { SetApplicationTitle(QString()); }

    // Boxes carry the application title, and are wide enough for the window
    // manager to show it whole beside its icon and buttons.
    void boxesCarryTheApplicationTitle_data()
    {
        QTest::addColumn<QString>("applicationTitle");
        QTest::addColumn<QString>("expected");
        QTest::newRow("at start") << "Vumo - Reader" << "Vumo - Reader";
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
        // Starts as the opposite of the expected answer, so a call that never assigned it would
        // fail.
        bool answer = false;
        const Seen question = answerBox([&] { answer = prompter.askOkCancel(nullptr, "Go on?"); });
        QVERIFY(answer);
        for (const Seen &seen : {message, error, question}) {
            QCOMPARE(seen.title, expected);
            // A title 300 pixels wide needs a box of at least 400.
            QVERIFY2(seen.width >= seen.titleWidth + 100,
                     qPrintable(QStringLiteral("%1 < %2").arg(seen.width).arg(seen.titleWidth)));
        }
        QCOMPARE(message.text, QString("Unknown Format for that file"));
        QCOMPARE(error.text, QString("Bad"));
        QCOMPARE(question.text, QString("Go on?"));
    }

    void cancelIsAnAnswer()
    {
        WidgetPrompter prompter;
        bool answer = true;
        answerBox([&] { answer = prompter.askOkCancel(nullptr, "Go on?"); }, QMessageBox::Cancel);
        QVERIFY(!answer);
    }
};

QTEST_MAIN(TestPrompter)
#include "test_prompter.moc"
