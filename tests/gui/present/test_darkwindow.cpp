// Dark Window: the program's look dark at once and after a restart, the
// viewing area as it always is, and the desktop deciding only until the
// user chooses; on the real window.
#include "core/base/readingsettings.h"
#include "gui/present/backgrounds.h"
#include "gui/present/darkwindow.h"
#include "gui/present/presentation.h"
#include "gui/present/readingmenu.h"
#include "support/readerfixture.h"
#include "support/readingsteps.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QScrollArea>
#include <QStyle>
#include <QToolBar>
#include <QToolButton>
#include <QtTest>

namespace {

TfrmReader &restart(ReaderFixture &f)
{
    f.close();
    f.reader.reset();
    return f.start();
}

std::optional<bool> stored(const ReaderFixture &f)
{
    return ReadStoredReadingOption(f.programDir() + "/vumo-reader", ReadingOption::DarkWindow);
}

bool isDark(const QColor &c)
{
    return c.lightness() < 80;
}

// What the empty viewing area shows at its middle.
QColor shown(TfrmReader &r)
{
    QWidget *area = r.ScrollBox1->viewport();
    return area->grab().toImage().pixelColor(area->width() / 2, area->height() / 2);
}

const QColor kGrey(0x80, 0x80, 0x80);

// How light a tool bar picture is as shown normally: its opaque pixels' mean grey.
int pictureLightness(QToolButton *b)
{
    const QImage image = b->icon().pixmap(24, 24).toImage();
    long sum = 0;
    long count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) == 255) {
                sum += qGray(image.pixel(x, y));
                ++count;
            }
    return count ? int(sum / count) : -1;
}

} // namespace

class TestDarkWindow : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        PrepareReaderTests();
        m_style = QApplication::style()->name();
        m_palette = QApplication::palette();
    }
    void cleanup() { DarkWindow::Apply(false); }

    // Ticked, menus, tool bar and window turn dark at once and stay so
    // after a restart; unticked, the look the program started with comes
    // back. The viewing area keeps its grey throughout.
    void turnedOnKeptAndOff()
    {
        ReaderFixture f;
        TfrmReader *r = &f.start();
        r->show();
        QVERIFY(QTest::qWaitForWindowExposed(r));
        const int lightPicture = pictureLightness(r->ToolButton21);
        TurnReadingOn(*r, ReadingOption::DarkWindow);
        // The grey pictures lifted, so they show on the dark tool bar.
        QVERIFY(pictureLightness(r->ToolButton21) > lightPicture + 40);
        QCOMPARE(QApplication::style()->name(), QString("fusion"));
        QVERIFY(isDark(QApplication::palette().color(QPalette::Window)));
        // The widgets hear of the palette by a posted event.
        QTRY_VERIFY(isDark(r->ToolBar1->palette().color(QPalette::Window)));
        QVERIFY(isDark(r->btnOptions->palette().color(QPalette::Button)));
        QVERIFY(isDark(r->presentation().popOptions->palette().color(QPalette::Window)));
        QVERIFY(!isDark(r->presentation().popOptions->palette().color(QPalette::WindowText)));
        QCOMPARE(r->ScrollBox1->viewport()->palette().color(QPalette::Window), kGrey);
        QCOMPARE(shown(*r), kGrey);

        r = &restart(f);
        QCOMPARE(stored(f), std::optional<bool>(true));
        QVERIFY(ReadingTick(*r, ReadingOption::DarkWindow)->isChecked());
        QVERIFY(isDark(QApplication::palette().color(QPalette::Window)));
        QVERIFY(pictureLightness(r->ToolButton21) > lightPicture + 40);
        r->show();
        QVERIFY(QTest::qWaitForWindowExposed(r));
        QCOMPARE(shown(*r), kGrey);

        ReadingTick(*r, ReadingOption::DarkWindow)->trigger();
        QCOMPARE(QApplication::style()->name(), m_style);
        QCOMPARE(QApplication::palette(), m_palette);
        QCOMPARE(pictureLightness(r->ToolButton21), lightPicture);
        QCOMPARE(shown(*r), kGrey);
        r = &restart(f);
        QCOMPARE(stored(f), std::optional<bool>(false));
        QVERIFY(!ReadingTick(*r, ReadingOption::DarkWindow)->isChecked());
        QCOMPARE(QApplication::palette(), m_palette);
    }

    // A plain colour chosen shows exactly as chosen in the dark look too.
    void plainColourKept()
    {
        ReaderFixture f;
        TfrmReader &r = f.start();
        r.show();
        QVERIFY(QTest::qWaitForWindowExposed(&r));
        TurnReadingOn(r, ReadingOption::DarkWindow);
        const QColor blue(10, 120, 200);
        f.prompter.colourAnswers << blue;
        r.presentation().backgrounds().PlainColour1->trigger();
        QCOMPARE(shown(r), blue);
        ReadingTick(r, ReadingOption::DarkWindow)->trigger();
        QCOMPARE(shown(r), blue);
    }

    // With nothing stored, the desktop's preference decides the start and
    // nothing is stored for it; once the user unticks, the stored value
    // rules and the desktop is no longer asked.
    void desktopDecidesUntilChosen()
    {
        ReaderFixture f;
        int asked = 0;
        f.colorScheme = [&asked]() -> std::optional<unsigned> {
            ++asked;
            return 1; // prefer dark
        };
        TfrmReader *r = &f.start();
        QCOMPARE(asked, 1);
        QVERIFY(ReadingTick(*r, ReadingOption::DarkWindow)->isChecked());
        QVERIFY(isDark(QApplication::palette().color(QPalette::Window)));
        r = &restart(f);
        QVERIFY(!stored(f).has_value());
        QCOMPARE(asked, 2);
        QVERIFY(ReadingTick(*r, ReadingOption::DarkWindow)->isChecked());

        ReadingTick(*r, ReadingOption::DarkWindow)->trigger();
        QCOMPARE(QApplication::palette(), m_palette);
        r = &restart(f);
        QCOMPARE(stored(f), std::optional<bool>(false));
        QCOMPARE(asked, 2);
        QVERIFY(!ReadingTick(*r, ReadingOption::DarkWindow)->isChecked());
        QCOMPARE(QApplication::palette(), m_palette);
    }

    // Off (the default) and no preference: the look is not touched and
    // the settings file does not gain the value; a theme named dark
    // (GTK_THEME) is a preference too.
    void offByDefault_data()
    {
        QTest::addColumn<QByteArray>("gtkTheme");
        QTest::addColumn<bool>("dark");
        QTest::newRow("no theme") << QByteArray() << false;
        QTest::newRow("light theme") << QByteArray("Adwaita") << false;
        QTest::newRow("dark theme") << QByteArray("Adwaita:dark") << true;
    }
    void offByDefault()
    {
        QFETCH(QByteArray, gtkTheme);
        QFETCH(bool, dark);
        ReaderFixture f;
        if (!gtkTheme.isEmpty())
            qputenv("GTK_THEME", gtkTheme);
        TfrmReader &r = f.start();
        qunsetenv("GTK_THEME");
        QCOMPARE(ReadingTick(r, ReadingOption::DarkWindow)->isChecked(), dark);
        QCOMPARE(DarkWindow::IsApplied(), dark);
        if (!dark) {
            QCOMPARE(QApplication::style()->name(), m_style);
            QCOMPARE(QApplication::palette(), m_palette);
        }
        f.close();
        QVERIFY(!stored(f).has_value());
    }

private:
    QString m_style;
    QPalette m_palette;
};

QTEST_MAIN(TestDarkWindow)
#include "test_darkwindow.moc"
