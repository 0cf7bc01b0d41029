#include "core/pages/pagelist.h"
#include "gui/viewer/navigation.h"
#include "gui/viewer/pagejump.h"
#include "gui/window/opencommands.h"
#include "support/fixtures.h"
#include "support/readerfixture.h"

#include <QAction>
#include <QLabel>
#include <QtTest>

// "Go to Page": which page an answer names, and the command on the real
// main window.
class TestPageJump : public QObject {
    Q_OBJECT
private:
    QTemporaryDir pics;
    QString book() const { return pics.path() + "/book"; } // p1.png, p2.png, p3.png

private slots:
    void initTestCase()
    {
        PrepareReaderTests();
        for (const char *name : {"p1", "p2", "p3"})
            QVERIFY(WritePng(book() + "/" + name + ".png", MakeTestPicture(60, 90, name[1])));
    }

    void pageForAnswer_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<int>("index");
        // The pages of a book kept with its folders: a/01.jpg, b/01.jpg, b/Cover.PNG.
        QTest::newRow("first number") << "1" << 0;
        QTest::newRow("last number") << "3" << 2;
        QTest::newRow("spaces around") << "  2 " << 1;
        QTest::newRow("zero") << "0" << -1;
        QTest::newRow("past the end") << "4" << -1;
        QTest::newRow("negative") << "-1" << -1;
        QTest::newRow("empty") << "" << -1;
        QTest::newRow("file name, first of two") << "01.jpg" << 0;
        QTest::newRow("without extension") << "01" << 0;
        QTest::newRow("place in the book") << "b/01.jpg" << 1;
        QTest::newRow("place without extension") << "b/01" << 1;
        QTest::newRow("case ignored") << "cover" << 2;
        QTest::newRow("leading zero") << "02" << 1;
        QTest::newRow("no such name") << "02.jpg" << -1;
        QTest::newRow("part of a name") << "Cov" << -1;
    }
    void pageForAnswer()
    {
        QFETCH(QString, answer);
        QFETCH(int, index);
        PageList pages;
        const QString root = "/work/ws/";
        for (const char *page : {"a/01.jpg", "b/01.jpg", "b/Cover.PNG"})
            QVERIFY(pages.add(root + page));
        QCOMPARE(pages.at(2), root + "b/Cover.PNG");
        QCOMPARE(PageJump::PageForAnswer(pages, root, answer), index);
    }

    // Ctrl+G asks for the page, starting at the one shown, and goes there by
    // number or name; an answer naming no page says so and stays; Cancel
    // stays. Without a book the command is off.
    void goToPageOnTheWindow()
    {
        ReaderFixture f;
        TfrmReader &r = f.create();
        QVERIFY(!r.GoToPage1->isEnabled());
        r.show();
        QVERIFY(QTest::qWaitForWindowActive(&r));
        QTest::keyClick(&r, Qt::Key_G, Qt::ControlModifier);
        QVERIFY(f.prompter.textQuestions.isEmpty());

        r.openCommands().OpenFromCommandLine(book());
        QVERIFY(r.GoToPage1->isEnabled());
        QCOMPARE(r.lblPage->text(), QString("Page 1/3"));
        f.prompter.textAnswers = {"3", "P2", "7", "p2.png"};
        QTest::keyClick(&r, Qt::Key_G, Qt::ControlModifier);
        QCOMPARE(r.lblPage->text(), QString("Page 3/3"));
        QCOMPARE(r.book.FPageIndex, 2);
        QCOMPARE(f.prompter.textQuestions, QStringList{"Page (1 to 3) or its name:"});
        QCOMPARE(f.prompter.textStarts, QStringList{"1"});
        r.GoToPage1->trigger(); // "P2": the name, case aside
        QCOMPARE(r.lblPage->text(), QString("Page 2/3"));
        QCOMPARE(f.prompter.textStarts.last(), QString("3"));
        r.GoToPage1->trigger(); // "7": no such page
        QCOMPARE(r.lblPage->text(), QString("Page 2/3"));
        QCOMPARE(f.prompter.messages,
                 QStringList{"This book has no page \"7\". Give a number from 1 to 3 or a "
                             "page's name."});
        r.navigation().ToolButton19Click();
        r.GoToPage1->trigger(); // "p2.png"
        QCOMPARE(r.lblPage->text(), QString("Page 2/3"));
        r.GoToPage1->trigger(); // no answer left: Cancel
        QCOMPARE(r.lblPage->text(), QString("Page 2/3"));
        QCOMPARE(f.prompter.textQuestions.size(), 5);
        QCOMPARE(f.prompter.messages.size(), 1);
    }
};

QTEST_MAIN(TestPageJump)
#include "test_pagejump.moc"
