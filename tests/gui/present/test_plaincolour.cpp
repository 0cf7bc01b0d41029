// "Plain Colour..." in the backgrounds menu: the colour dialog's answer
// behind everything, kept beside the background type, on the real window.
#include "core/base/settingsstore.h"
#include "gui/present/backgrounds.h"
#include "gui/present/presentation.h"
#include "support/fixtures.h"
#include "support/readerfixture.h"

#include <QAction>
#include <QMenu>
#include <QScrollArea>
#include <QtTest>

namespace {

QString iniOf(const ReaderFixture &f)
{
    return SettingsStore::settingsPathFor(f.programDir() + "/vumo-reader");
}

TfrmReader &restart(ReaderFixture &f)
{
    f.close();
    f.reader.reset();
    return f.start();
}

// The ticked entries of the backgrounds menu, the plain colour included.
QStringList ticked(TfrmReader &r)
{
    QStringList names;
    for (QAction *a : r.presentation().backgrounds().menu()->actions())
        if (a->isChecked())
            names << a->objectName();
    return names;
}

QAction *entry(TfrmReader &r, const QString &name)
{
    return r.presentation().backgrounds().menu()->findChild<QAction *>(name);
}

// What the empty viewing area shows at its middle.
QColor shown(TfrmReader &r)
{
    QWidget *area = r.ScrollBox1->viewport();
    return area->grab().toImage().pixelColor(area->width() / 2, area->height() / 2);
}

} // namespace

class TestPlainColour : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { PrepareReaderTests(); }

    // Chosen, the colour shows at once and after a restart; the dialog
    // starts at the viewing area's grey, later at the colour last chosen.
    void chosenShownAndKept()
    {
        ReaderFixture f;
        TfrmReader *r = &f.start();
        r->show();
        const QColor blue(10, 120, 200);
        f.prompter.colourAnswers << blue;
        entry(*r, "PlainColour1")->trigger();
        QCOMPARE(f.prompter.colourQuestions, QStringList{"Plain Colour"});
        QCOMPARE(f.prompter.colourStarts, QList<QColor>{QColor(0x80, 0x80, 0x80)});
        QCOMPARE(ticked(*r), QStringList{"PlainColour1"});
        QCOMPARE(shown(*r), blue);
        QCOMPARE(r->presentation().backgrounds().FBackground, Backgrounds::PlainColourValue);

        r = &restart(f);
        r->show();
        QCOMPARE(ticked(*r), QStringList{"PlainColour1"});
        QCOMPARE(shown(*r), blue);
        const QByteArray ini = ReadAll(iniOf(f));
        QVERIFY(ini.contains("Type=9"));
        QVERIFY(ini.contains(QByteArray("Colour=") + QByteArray::number(0x0A78C8)));

        // A picture after it: the picture is kept, the colour is remembered
        // for the dialog.
        entry(*r, "Metal1")->trigger();
        r = &restart(f);
        QCOMPARE(ticked(*r), QStringList{"Metal1"});
        entry(*r, "PlainColour1")->trigger(); // cancelled: no answer left
        QCOMPARE(f.prompter.colourStarts.last(), blue);
        QCOMPARE(ticked(*r), QStringList{"Metal1"});
        QCOMPARE(r->presentation().backgrounds().FBackground, 6);
    }

    // Cancelling the dialog leaves the background in force, whatever it is.
    void cancelKeepsTheBackground_data()
    {
        QTest::addColumn<QString>("before");
        QTest::newRow("none") << "None1";
        QTest::newRow("whirl") << "Whirl1";
        QTest::newRow("fire") << "Fire1";
    }
    void cancelKeepsTheBackground()
    {
        QFETCH(QString, before);
        ReaderFixture f;
        TfrmReader &r = f.start();
        entry(r, before)->trigger();
        const int value = r.presentation().backgrounds().FBackground;
        entry(r, "PlainColour1")->trigger();
        QCOMPARE(f.prompter.colourQuestions.size(), 1);
        QCOMPARE(ticked(r), QStringList{before});
        QCOMPARE(r.presentation().backgrounds().FBackground, value);
    }

    // What a settings file holds reads as before without the colour key,
    // and the key changes no picture's value.
    void storedValues_data()
    {
        QTest::addColumn<QByteArray>("stored");
        QTest::addColumn<QStringList>("ticks");
        QTest::addColumn<QColor>("area");
        const QColor grey(0x80, 0x80, 0x80);
        QTest::newRow("colour, no key") << QByteArray("Type=9\r\n") << QStringList() << grey;
        QTest::newRow("none with a colour")
            << QByteArray("Type=0\r\nColour=255\r\n") << QStringList{"None1"} << grey;
        QTest::newRow("whirl with a colour")
            << QByteArray("Type=5\r\nColour=255\r\n") << QStringList{"Whirl1"} << QColor();
        QTest::newRow("colour") << QByteArray("Type=9\r\nColour=255\r\n")
                                << QStringList{"PlainColour1"} << QColor(0, 0, 255);
        QTest::newRow("no colour value")
            << QByteArray("Type=9\r\nColour=-5\r\n") << QStringList() << grey;
    }
    void storedValues()
    {
        QFETCH(QByteArray, stored);
        QFETCH(QStringList, ticks);
        QFETCH(QColor, area);
        ReaderFixture f;
        QVERIFY(WriteBytes(iniOf(f), "[BG]\r\n" + stored));
        TfrmReader &r = f.start();
        r.show();
        QCOMPARE(ticked(r), ticks);
        if (area.isValid())
            QCOMPARE(shown(r), area);
        f.close();
        QVERIFY(ReadAll(iniOf(f)).startsWith("[BG]\r\n" + stored.left(stored.indexOf('\r'))));
    }
};

QTEST_MAIN(TestPlainColour)
#include "test_plaincolour.moc"
