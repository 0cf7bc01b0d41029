/*
 * Checks how a page list orders its paths, refuses duplicates and answers a bad index. Data rows
 * give paths in the order of adding and the list expected back, once for the plain order, which
 * compares digits as characters, and once for the number order, which compares runs of digits by
 * value. The comparison itself is also tried directly over pairs and triples of awkward names,
 * since sorting depends on it. The remaining tests change the order on a filled list and look at
 * what the list keeps and returns.
 */
#include "core/base/vumo_error.h"
#include "core/pages/pagelist.h"

#include <QtTest>

class TestPageList : public QObject {
    Q_OBJECT
private slots:
    void order_data()
    {
        QTest::addColumn<QStringList>("added");
        QTest::addColumn<QStringList>("expected");
        // The 1 of p10 comes before the 2 of p2, and the dot after p1 comes before the 0 of p10.
        QTest::newRow("digits compared one by one")
            << QStringList{"/b/p2.jpg", "/b/p10.jpg", "/b/p1.jpg"}
            << QStringList{"/b/p1.jpg", "/b/p10.jpg", "/b/p2.jpg"};
        // By character code B and C would both come before a; here they follow it.
        QTest::newRow("case does not order")
            << QStringList{"/b/B.jpg", "/b/a.jpg", "/b/C.png"}
            << QStringList{"/b/a.jpg", "/b/B.jpg", "/b/C.png"};
        // Folder m falls between a.jpg and z.jpg, so its page does too, rather than coming before
        // or after all the parent's files.
        QTest::newRow("subfolder pages sort among the parent's by folder name")
            << QStringList{"/b/z.jpg", "/b/m/1.jpg", "/b/a.jpg"}
            << QStringList{"/b/a.jpg", "/b/m/1.jpg", "/b/z.jpg"};
    }
    void order()
    {
        QFETCH(QStringList, added);
        QFETCH(QStringList, expected);
        PageList list;
        for (const QString &p : added)
            list.add(p);
        QCOMPARE(list.items(), expected);
    }

    void numberOrder_data()
    {
        QTest::addColumn<QStringList>("added");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("runs by value")
            << QStringList{"/b/p2.jpg", "/b/p10.jpg", "/b/p1.jpg"}
            << QStringList{"/b/p1.jpg", "/b/p2.jpg", "/b/p10.jpg"};
        QTest::newRow("one to twelve")
            << QStringList{"/b/12.jpg", "/b/3.jpg", "/b/10.jpg", "/b/1.jpg", "/b/11.jpg", "/b/2.jpg"}
            << QStringList{"/b/1.jpg", "/b/2.jpg", "/b/3.jpg", "/b/10.jpg", "/b/11.jpg", "/b/12.jpg"};
        // Equal values keep the plain order between them: 0 before 1.
        QTest::newRow("leading zeros")
            << QStringList{"/b/p1.jpg", "/b/p2.jpg", "/b/p01.jpg", "/b/p001.jpg", "/b/p010.jpg", "/b/p9.jpg"}
            << QStringList{"/b/p001.jpg", "/b/p01.jpg", "/b/p1.jpg", "/b/p2.jpg", "/b/p9.jpg",
                           "/b/p010.jpg"};
        // Both runs are worth zero, so the plain order decides: after the first 0, the dot of p0
        // comes before the second 0 of p00.
        QTest::newRow("zero")
            << QStringList{"/b/p1.jpg", "/b/p00.jpg", "/b/p0.jpg"}
            << QStringList{"/b/p0.jpg", "/b/p00.jpg", "/b/p1.jpg"};
        // Longer than any integer type: compared by length, then digit by digit.
        QTest::newRow("very long runs")
            << QStringList{"/b/p123456789012345678901234567891.jpg", "/b/p99999999999999999999.jpg",
                           "/b/p123456789012345678901234567890.jpg", "/b/p0000000000000000000000000000000000007.jpg"}
            << QStringList{"/b/p0000000000000000000000000000000000007.jpg", "/b/p99999999999999999999.jpg",
                           "/b/p123456789012345678901234567890.jpg", "/b/p123456789012345678901234567891.jpg"};
        // A run's length of ten or more digits against a shorter one.
        QTest::newRow("ten digits against two")
            << QStringList{"/b/p1000000000.jpg", "/b/p99.jpg", "/b/p9.jpg"}
            << QStringList{"/b/p9.jpg", "/b/p99.jpg", "/b/p1000000000.jpg"};
        // The first run that differs decides. v1-100 leads because 1 is below 2, whatever follows;
        // v2-9 and v2-10 tie on 2 and are settled by 9 against 10.
        QTest::newRow("every run counts")
            << QStringList{"/b/v2-10.jpg", "/b/v10-1.jpg", "/b/v2-9.jpg", "/b/v1-100.jpg"}
            << QStringList{"/b/v1-100.jpg", "/b/v2-9.jpg", "/b/v2-10.jpg", "/b/v10-1.jpg"};
        // ch2 comes before ch10 by value, and inside ch2 page 9 comes before page 10.
        QTest::newRow("folders by value too")
            << QStringList{"/b/ch10/p1.jpg", "/b/ch2/p10.jpg", "/b/ch2/p9.jpg"}
            << QStringList{"/b/ch2/p9.jpg", "/b/ch2/p10.jpg", "/b/ch10/p1.jpg"};
        // Where no run decides, the plain order holds: punctuation, digits, letters.
        QTest::newRow("runs against other characters")
            << QStringList{"/b/pa.jpg", "/b/p10.jpg", "/b/p.jpg", "/b/p2.jpg"}
            << QStringList{"/b/p.jpg", "/b/p2.jpg", "/b/p10.jpg", "/b/pa.jpg"};
        // P and p count as the same letter, so 2 against 10 decides between these two.
        QTest::newRow("case does not order")
            << QStringList{"/b/P10.jpg", "/b/p2.JPG", "/b/a.jpg"}
            << QStringList{"/b/a.jpg", "/b/p2.JPG", "/b/P10.jpg"};
    }
    void numberOrder()
    {
        QFETCH(QStringList, added);
        QFETCH(QStringList, expected);
        PageList list;
        list.setNumberOrder(true);
        // Each add must succeed: p1, p01 and p001 have one value but are three pages, not
        // duplicates.
        for (const QString &p : added)
            QVERIFY(list.add(p));
        QCOMPARE(list.items(), expected);
        // The same pages in any other order of adding give the same list.
        PageList reversed;
        reversed.setNumberOrder(true);
        for (auto it = added.crbegin(); it != added.crend(); ++it)
            reversed.add(*it);
        QCOMPARE(reversed.items(), expected);
    }

    // A sort with a comparison that is not a strict weak order loses or
    // repeats pages; both orders must be one over names that tempt it.
    void bothOrdersAreStrictWeakOrders()
    {
        // The names mix case, leading zeros, runs followed by letters or punctuation, an empty
        // name and numbers too long for 64 bits. a01b2 and a1b02 are zero padded in different
        // runs, where a tie broken too early could contradict a later run.
        const QStringList names{"p1", "p01", "P1", "p001", "p1a", "p01a", "p1-", "p10", "p9", "p",
                                "p.", "pa", "a1b2", "a01b2", "a1b02", "a01b02", "1", "01", "",
                                "0", "00", "x99999999999999999999999", "x099999999999999999999999",
                                "x100000000000000000000000", "é1", "e2", "E10"};
        for (bool on : {false, true}) {
            PathCollator c;
            c.setNumberOrder(on);
            // Both tests come from the one compare(), because a sort needs its "before" and its
            // "equal" to agree.
            const auto less = [&c](const QString &a, const QString &b) { return c.compare(a, b) < 0; };
            const auto same = [&c](const QString &a, const QString &b) { return c.compare(a, b) == 0; };
            for (const QString &a : names) {
                QVERIFY2(same(a, a), qPrintable(a));
                for (const QString &b : names) {
                    // If a comes before b, then b must come after a. The loops visit each pair
                    // both ways round.
                    QCOMPARE(c.compare(a, b) < 0, c.compare(b, a) > 0);
                    for (const QString &d : names) {
                        // Every triple is tried, 27 names cubed or 19683 for each order, as a
                        // cycle among three names would not show in any pair.
                        if (less(a, b) && less(b, d))
                            QVERIFY2(less(a, d), qPrintable(a + " " + b + " " + d));
                        // Being equal must carry over too, or names the sort treats as one group
                        // could be split by a third.
                        if (same(a, b) && same(b, d))
                            QVERIFY2(same(a, d), qPrintable(a + " " + b + " " + d));
                    }
                }
            }
        }
    }

    void numberOrderKeepsTheSameDuplicates()
    {
        PageList list;
        list.setNumberOrder(true);
        // A duplicate is the same path apart from case. page10.jpg is refused, while page010.jpg
        // differs by a digit and is taken, though both runs are worth ten.
        QVERIFY(list.add("/b/Page10.JPG"));
        QVERIFY(!list.add("/b/page10.jpg"));
        // Equal in value, yet other files.
        QVERIFY(list.add("/b/page010.jpg"));
        // The values tie at ten, so the plain order puts 0 before 1. The page added first keeps
        // its own spelling.
        QCOMPARE(list.items(), QStringList({"/b/page010.jpg", "/b/Page10.JPG"}));
    }

    void switchingTheOrderSortsAgain()
    {
        PageList list;
        for (const char *p : {"/b/p2.jpg", "/b/p10.jpg", "/b/p1.jpg"})
            list.add(p);
        // Pages already in the list must be sorted anew here, not just those added later.
        list.setNumberOrder(true);
        QVERIFY(list.numberOrder());
        QCOMPARE(list.items(), QStringList({"/b/p1.jpg", "/b/p2.jpg", "/b/p10.jpg"}));
        // A page added after the switch has to land by value: p3 between p2 and p10.
        list.add("/b/p3.jpg");
        QCOMPARE(list.items(), QStringList({"/b/p1.jpg", "/b/p2.jpg", "/b/p3.jpg", "/b/p10.jpg"}));
        list.setNumberOrder(false);
        // Going back sorts the later page as well, and p10 returns to its place before p2.
        QCOMPARE(list.items(), QStringList({"/b/p1.jpg", "/b/p10.jpg", "/b/p2.jpg", "/b/p3.jpg"}));
    }

    void duplicateIgnoringCaseKeepsFirst()
    {
        PageList list;
        QVERIFY(list.add("/b/Page.JPG"));
        // add() reports the refusal by returning false, and the list stays as it was.
        QVERIFY(!list.add("/b/page.jpg"));
        QCOMPARE(list.items(), QStringList{"/b/Page.JPG"});
    }

    void outOfBoundsRaisesListError()
    {
        PageList list;
        list.add("/b/a.jpg");
        QCOMPARE(list.at(0), QString("/b/a.jpg"));
        // With one page held, -1 lies just below the range, 1 is the first index past the end and
        // 7 is well beyond it.
        for (int index : {-1, 1, 7}) {
            try {
                list.at(index);
                QFAIL("no error raised");
            } catch (const VumoError &e) {
                // The error text carries the index asked for, so each of the three values gives
                // its own message.
                QCOMPARE(e.text(), QString("List index out of bounds (%1)").arg(index));
            }
        }
    }
};

QTEST_GUILESS_MAIN(TestPageList)
#include "test_pagelist.moc"
