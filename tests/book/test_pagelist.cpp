/*
 * Checks the page list through its public calls: pages added in scrambled order must come back
 * sorted, a repeat is refused, and a bad index raises an error with its text. Each test builds its
 * own list, so none depends on another.
 */
#include "app/vumo_error.h"
#include "book/pagelist.h"

#include <QtTest>

class TestPageList : public QObject {
    Q_OBJECT
private slots:
    void order_data()
    {
        QTest::addColumn<QStringList>("added");
        QTest::addColumn<QStringList>("expected");
        // After the p, '1' sorts before '2', so p10 precedes p2; p1.jpg leads because '.' sorts
        // before '0'.
        QTest::newRow("digits compared one by one")
            << QStringList{"/b/p2.jpg", "/b/p10.jpg", "/b/p1.jpg"}
            << QStringList{"/b/p1.jpg", "/b/p10.jpg", "/b/p2.jpg"};
        QTest::newRow("case does not order")
            << QStringList{"/b/B.jpg", "/b/a.jpg", "/b/C.png"}
            << QStringList{"/b/a.jpg", "/b/B.jpg", "/b/C.png"};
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

    void duplicateIgnoringCaseKeepsFirst()
    {
        PageList list;
        QVERIFY(list.add("/b/Page.JPG"));
        QVERIFY(!list.add("/b/page.jpg"));
        QCOMPARE(list.items(), QStringList{"/b/Page.JPG"});
    }

    void outOfBoundsRaisesListError()
    {
        PageList list;
        list.add("/b/a.jpg");
        QCOMPARE(list.at(0), QString("/b/a.jpg"));
        // One below the range, the first index past a list of one, and one far beyond it.
        for (int index : {-1, 1, 7}) {
            try {
                list.at(index);
                QFAIL("no error raised");
            } catch (const VumoError &e) {
                QCOMPARE(e.text(), QString("List index out of bounds (%1)").arg(index));
            }
        }
    }
};

QTEST_GUILESS_MAIN(TestPageList)
#include "test_pagelist.moc"
