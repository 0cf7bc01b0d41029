#include "support/readingsteps.h"

#include "gui/present/presentation.h"
#include "gui/present/readingmenu.h"
#include "gui/viewer/pageview.h"
#include "support/readerfixture.h"

#include <QAction>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <QtTest>

QAction *ReadingTick(TfrmReader &r, ReadingOption option)
{
    return r.presentation().reading().action(option);
}

void TurnReadingOn(TfrmReader &r, ReadingOption option)
{
    if (!ReadingTick(r, option)->isChecked())
        ReadingTick(r, option)->trigger();
}

TfrmReader &ShownReader(ReaderFixture &f, const QString &book)
{
    TfrmReader &r = f.start({book});
    r.show();
    if (!QTest::qWaitForWindowExposed(&r))
        qWarning("window not exposed");
    return r;
}

void CheckFitsWhole(TfrmReader &r)
{
    const QSize area = r.ScrollBox1->maximumViewportSize();
    const QSize view = r.imgPage->size();
    QVERIFY2(view.width() <= area.width() && view.height() <= area.height(),
             qPrintable(QString("%1x%2 in %3x%4")
                            .arg(view.width())
                            .arg(view.height())
                            .arg(area.width())
                            .arg(area.height())));
    QVERIFY(view.width() >= area.width() - 1 || view.height() >= area.height() - 1);
    QCOMPARE(r.imgPage->x(), (area.width() - view.width()) / 2);
    QCOMPARE(r.ScrollBox1->horizontalScrollBar()->maximum(), 0);
    QCOMPARE(r.ScrollBox1->verticalScrollBar()->maximum(), 0);
}

void SettleEvents()
{
    bool done = false;
    QTimer::singleShot(0, [&done] { done = true; });
    QTRY_VERIFY(done);
}
