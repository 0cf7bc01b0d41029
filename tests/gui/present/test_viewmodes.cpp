// View modes, slideshow, backgrounds and the settings they keep, on the real main window.
#include "core/base/settingsstore.h"
#include "core/book/booksession.h"
#include "core/present/backgroundart.h"
#include "gui/present/backgrounds.h"
#include "gui/present/presentation.h"
#include "gui/present/readingmenu.h"
#include "gui/present/slideshow.h"
#include "gui/present/viewmodes.h"
#include "support/fixtures.h"
#include "support/readerfixture.h"

#include <QAction>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QScreen>
#include <QScrollArea>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QtTest>

namespace {

// Drives the reader through its menu actions and click methods, then compares ticks, widget state,
// painted pixels and the bytes of the settings file. A test that starts the reader builds its own
// ReaderFixture, so no test sees settings written by another. Settings prepared by hand go into
// the file before start(), and stored ones are read back after the window has closed. Tests that
// cover a restart hold the reader by pointer, because restart() replaces the window and whatever
// was fetched from the old one must be fetched again.
QString iniOf(const ReaderFixture &f)
{
    return SettingsStore::settingsPathFor(f.programDir() + "/vumo-reader");
}

// A file that cannot be opened gives an empty array, so a check for expected text fails as an
// ordinary comparison.
QByteArray contents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Closes the window and starts the program again on the same settings.
TfrmReader &restart(ReaderFixture &f)
{
    // The order matters: closing stores the settings, reset() then destroys the old window, and
    // only after that does the new one start on the same file. Pointers and references into the
    // old reader dangle from here on.
    f.close();
    f.reader.reset();
    return f.start();
}

// Returns a list, not a single caption, so that two ticks at once or no tick at all shows up in
// the comparison.
QStringList tickedBackgrounds(TfrmReader &r)
{
    QStringList ticked;
    for (QAction *a : r.presentation().backgrounds().entries())
        if (a->isChecked())
            ticked << a->text();
    return ticked;
}

// The caption has to match the entry's text exactly. Callers use the result unchecked, so a
// misspelt caption ends in a null pointer there.
QAction *backgroundEntry(TfrmReader &r, const QString &caption)
{
    for (QAction *a : r.presentation().backgrounds().entries())
        if (a->text() == caption)
            return a;
    return nullptr;
}

// What a widget itself shows at its top-left 200 x 200 (its children left out).
QImage ownPicture(QWidget *w)
{
    // Magenta marks whatever the widget leaves unpainted, so a missing background cannot pass for
    // the grey or for a picture.
    QImage img(200, 200, QImage::Format_RGB32);
    img.fill(Qt::magenta);
    w->render(&img, QPoint(), QRegion(0, 0, 200, 200), QWidget::DrawWindowBackground);
    return img;
}

// What the widget shows at `pos` (an empty viewing area shows its background).
QRgb shownPixel(QWidget *w, QPoint pos)
{
    // Unlike ownPicture(), grab() paints the children as well and covers the full widget, so
    // positions beyond 200 can be read.
    return w->grab().toImage().pixel(pos);
}

} // namespace

// Qt Test runs the private slots in the order they are declared and feeds each slot from the one
// of the same name ending in _data, if there is one.
class TestViewModes : public QObject {
    Q_OBJECT
private:
    // Written once by initTestCase() and only opened as a book afterwards, so the tests can share
    // it.
    QTemporaryDir pics;

private slots:
    void initTestCase()
    {
        PrepareReaderTests();
        // Three pages, p1.png to p3.png; the slideshow tests count on this number in "Page 1/3"
        // and the like.
        for (int i = 1; i <= 3; ++i)
            QVERIFY(WritePng(pics.path() + QStringLiteral("/book/p%1.png").arg(i),
                             MakeTestPicture(60, 40, i)));
    }

    void firstRunDefaults()
    {
        ReaderFixture f;
        TfrmReader &r = f.start();
        Presentation &p = r.presentation();
        QCOMPARE(tickedBackgrounds(r), QStringList({"None"}));
        // 0 means no picture. It cannot also mean the first picture, which is why "Fire" is kept
        // under another value.
        QCOMPARE(p.backgrounds().FBackground, 0);
        QVERIFY(!p.viewModes().Fullscreen1->isChecked());
        QVERIFY(p.viewModes().Scrollbars1->isChecked());
        QCOMPARE(r.ScrollBox1->verticalScrollBarPolicy(), Qt::ScrollBarAsNeeded);
        QCOMPARE(r.ScrollBox1->horizontalScrollBarPolicy(), Qt::ScrollBarAsNeeded);
        QVERIFY(!p.slideShow().Slideshow1->isChecked());
        QVERIFY(!p.slideShow().tmrSlideShow->isActive());
        QVERIFY(!r.windowFlags().testFlag(Qt::FramelessWindowHint));
    }

    void optionsMenuInOrder()
    {
        ReaderFixture f;
        TfrmReader &r = f.start();
        QMenu *menu = r.presentation().popOptions;
        QStringList shown;
        // Hidden entries are still part of actions(), so they are marked instead of skipped; the
        // test then fixes their place as well as their being hidden.
        for (QAction *a : menu->actions())
            shown << (a->isSeparator() ? "-" : a->text()) + (a->isVisible() ? "" : " (hidden)");
        QCOMPARE(shown, QStringList({"Background", "-", "Fullscreen", "- (hidden)",
                                     "Scrollbars (hidden)", "&Slideshow", "Slideshow &Interval...",
                                     "&Zoom", "&Reading", "&Language", "&Keyboard Shortcuts..."}));
        QStringList sub;
        // The data of a picture entry is its picture index plus one: "Fire" is picture 0 and
        // carries 1, "Whirl" is picture 5 and carries 6. FBackground does not use this numbering.
        for (QAction *a : r.presentation().backgrounds().menu()->actions())
            sub << (a->isSeparator() ? "-" : a->text() + "/" + a->data().toString());
        QCOMPARE(sub, QStringList({"None/0", "-", "Fire/1", "Fire Water/2", "Line Effect/3",
                                   "Sine Wave/4", "Waves and Stuff/5", "Whirl/6", "Metal/7",
                                   "Brushed Metal/8", "-", "Plain &Colour.../9"}));
        QStringList reading;
        for (QAction *a : r.presentation().reading().menu()->actions())
            reading << a->text();
        QCOMPARE(reading, QStringList({"Fit &Page", "Fit &Width", "&Smooth Pages", "&Two Pages",
                                       "&Right to Left", "&Continuous Pages",
                                       "Gap Between Pages", "R&esume Books", "Keep Book &Folders",
                                       "All &Picture Kinds", "&Number Order", "&Larger Scales",
                                       "Next &Book at the End",
                                       "&Remember Window", "&Dark Window",
                                       "&Click to Turn Pages"}));

        r.show();
        QTest::mouseClick(r.btnOptions, Qt::LeftButton);
        QTRY_VERIFY(menu->isVisible());
        // The menu's top-left corner is expected 32 pixels below the top of the button, in screen
        // coordinates.
        const QPoint below = r.mapToGlobal(r.btnOptions->mapTo(&r, QPoint(0, 32)));
        QCOMPARE(menu->pos(), below);
        menu->close();
    }

    void fullscreenOnAndOff()
    {
        ReaderFixture f;
        TfrmReader &r = f.start();
        ViewModes &v = r.presentation().viewModes();
        r.show();
        // The window system may apply a new geometry late, so the size is polled before the bounds
        // are taken as the reference.
        r.setGeometry(100, 50, 900, 700);
        QTRY_COMPARE(r.size(), QSize(900, 700));
        // geometry() leaves the window frame out and frameGeometry() includes it. Mixing up the
        // two when restoring would shift the window by the frame's thickness, so both are
        // remembered.
        const QRect before = r.geometry();
        const QRect beforeFrame = r.frameGeometry();

        v.Fullscreen1Click();
        QVERIFY(v.Fullscreen1->isChecked());
        QVERIFY(r.windowFlags().testFlag(Qt::FramelessWindowHint));
        // Qt hides a widget when its window flags change, so the switch has to show the window
        // again.
        QVERIFY(r.isVisible());
        QTRY_COMPARE(r.geometry(), QGuiApplication::primaryScreen()->geometry());
        // The saved bounds are those without the frame, taken before the window grew to the
        // screen.
        QCOMPARE(QRect(v.FSavedLeft, v.FSavedTop, v.FSavedWidth, v.FSavedHeight), before);

        // Back where it was, frame included; and again, without creeping.
        for (int round = 0; round < 2; ++round) {
            // The first round leaves the fullscreen mode entered above; the second enters it again
            // itself, so a shift that adds up with each switch would show.
            if (round == 1) {
                v.Fullscreen1Click();
                QTRY_COMPARE(r.geometry(), QGuiApplication::primaryScreen()->geometry());
            }
            v.Fullscreen1Click();
            QVERIFY(!v.Fullscreen1->isChecked());
            QVERIFY(!r.windowFlags().testFlag(Qt::FramelessWindowHint));
            QVERIFY(r.isVisible());
            QTRY_COMPARE(r.geometry(), before);
            QTRY_COMPARE(r.frameGeometry(), beforeFrame);
        }
    }

    void fullscreenSurvivesRestart()
    {
        ReaderFixture f;
        TfrmReader *r = &f.start();
        r->show();
        r->setGeometry(100, 50, 900, 700);
        QTRY_COMPARE(r->size(), QSize(900, 700));
        const QRect before = r->geometry();
        // Fullscreen is left on, so the window closes in that mode and the next start has to come
        // up in it.
        r->presentation().viewModes().Fullscreen1Click();

        r = &restart(f);
        r->show();
        ViewModes &v = r->presentation().viewModes();
        QVERIFY(v.Fullscreen1->isChecked());
        QVERIFY(r->windowFlags().testFlag(Qt::FramelessWindowHint));
        QTRY_COMPARE(r->geometry(), QGuiApplication::primaryScreen()->geometry());
        v.Fullscreen1Click();
        // The new window never had these bounds itself; it can only take them from the settings
        // file.
        QTRY_COMPARE(r->geometry(), before);

        // Moving in the normal mode leaves the stored restore bounds alone.
        r->setGeometry(10, 20, 640, 480);
        QTRY_COMPARE(r->size(), QSize(640, 480));
        f.close();
        const ReaderSettings s = ReadReaderSettings(f.programDir() + "/vumo-reader");
        // Still 100, 50, 900 x 700: the saved bounds are set on entering fullscreen, not by the
        // later move to 10, 20, 640 x 480.
        QCOMPARE(QRect(s.FSavedLeft, s.FSavedTop, s.FSavedWidth, s.FSavedHeight), before);
        QVERIFY(!s.Fullscreen);
    }

    void storedScrollbarsOff()
    {
        ReaderFixture f;
        // The Scrollbars entry is hidden in the menu, so the stored value is what switches the
        // bars off here.
        QVERIFY(WriteBytes(iniOf(f), "[options]\r\nSCROLLBARS=\"0\"\r\n"));
        TfrmReader &r = f.start();
        QVERIFY(!r.presentation().viewModes().Scrollbars1->isChecked());
        QCOMPARE(r.ScrollBox1->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
        QCOMPARE(r.ScrollBox1->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
        f.close();
        QVERIFY(contents(iniOf(f)).contains("SCROLLBARS=\"0\"\r\n"));
    }

    void hideControlsHidesOnlyTheToolBar()
    {
        ReaderFixture f;
        TfrmReader &r = f.start();
        r.show();
        // No book is open in this test, and click() on a disabled button does nothing, so the
        // button is enabled by hand first.
        r.btnBrowser->setEnabled(true);
        r.btnBrowser->click(); // the strip shown
        QVERIFY(r.pnlBrowser->isVisible());
        r.HideControls1->trigger();
        QVERIFY(!r.ToolBar1->isVisible());
        QVERIFY(r.pnlBrowser->isVisible());
        QVERIFY(r.ScrollBox1->isVisible());
        r.HideControls1->trigger();
        QVERIFY(r.ToolBar1->isVisible());
    }

    void bothWaysOfClosingStoreTheSame()
    {
        // Each way of closing gets a fixture of its own but goes through the same steps, so the
        // two files can be compared byte for byte, order of the entries included.
        QByteArray stored[2];
        for (int way = 0; way < 2; ++way) {
            ReaderFixture f;
            TfrmReader &r = f.start();
            Presentation &p = r.presentation();
            r.show();
            // Both runs start from the same place, since entering fullscreen saves the bounds and
            // a difference would end up in the file.
            r.move(30, 40);
            QTRY_COMPARE(r.pos(), QPoint(30, 40));
            backgroundEntry(r, "Metal")->trigger();
            p.viewModes().Fullscreen1Click();
            // Left running at the close, so that the last check below has something to prove.
            p.slideShow().Slideshow1Click();
            if (way == 0)
                r.ToolButton26Click();
            else
                f.close();
            QVERIFY(!r.isVisible());
            stored[way] = contents(iniOf(f));
        }
        QCOMPARE(stored[0], stored[1]);
        // "Metal" is picture 6 and is stored as such, although its menu entry carries 7.
        QVERIFY(stored[0].startsWith("[BG]\r\nType=6\r\n"));
        QVERIFY(stored[0].contains("Fullscreen=\"1\""));
        // Neither the running slideshow nor its untouched default pace is written. The text is
        // lowered first, so no spelling of the key slips through.
        QVERIFY(!stored[0].toLower().contains("slideshow"));
    }

    void slideshowTurnsPages()
    {
        ReaderFixture f;
        TfrmReader &r = f.start({pics.path() + "/book"});
        SlideShow &s = r.presentation().slideShow();
        QCOMPARE(r.lblPage->text(), QString("Page 1/3"));
        QCOMPARE(s.tmrSlideShow->interval(), 10000);

        s.Slideshow1Click();
        QVERIFY(s.Slideshow1->isChecked());
        QVERIFY(s.tmrSlideShow->isActive());
        QCOMPARE(s.tmrSlideShow->interval(), 10000);
        // The timer really drives the pages (shortened here instead of waiting).
        s.tmrSlideShow->setInterval(1);
        // Further ticks may come before the poll notices the last page; they do no harm, because
        // the last page stays.
        QTRY_COMPARE(r.lblPage->text(), QString("Page 3/3"));
        // Back to the long period, so that no real tick falls between the direct call below and
        // its checks.
        s.tmrSlideShow->setInterval(10000);
        s.tmrSlideShow->start();
        // At the end every tick shows the last page again.
        s.tmrSlideShowTimer();
        QCOMPARE(r.lblPage->text(), QString("Page 3/3"));
        // The index counts from 0, so page 3 of 3 is index 2.
        QCOMPARE(r.book.FPageIndex, 2);

        s.Slideshow1Click();
        QVERIFY(!s.Slideshow1->isChecked());
        QVERIFY(!s.tmrSlideShow->isActive());
        // Switched on again: a fresh period, the first turn a full interval away.
        s.Slideshow1Click();
        QVERIFY(s.tmrSlideShow->isActive());
        // A fresh period starts at 10000 ms; the limit of 9000 leaves a second for a slow machine.
        QVERIFY(s.tmrSlideShow->remainingTime() > 9000);
    }

    void slideshowStepsOneByOneAndWaitsForABook()
    {
        ReaderFixture f;
        TfrmReader &r = f.start();
        SlideShow &s = r.presentation().slideShow();
        s.Slideshow1Click();
        s.tmrSlideShowTimer(); // nothing open: nothing happens
        QCOMPARE(r.lblPage->text(), QString("Page X/X"));
        // The timer keeps running without a book, so a book opened later is picked up without
        // switching the slideshow on again.
        QVERIFY(s.tmrSlideShow->isActive());

        r.opener().OpenFolder(pics.path() + "/book");
        QCOMPARE(r.lblPage->text(), QString("Page 1/3"));
        QStringList seen;
        // Three ticks on three pages, called directly to save the waiting: from page 1 to 2, to 3,
        // and then 3 again.
        for (int tick = 0; tick < 3; ++tick) {
            s.tmrSlideShowTimer();
            seen << r.lblPage->text();
        }
        QCOMPARE(seen, QStringList({"Page 2/3", "Page 3/3", "Page 3/3"}));
    }

    // "Slideshow Interval..." asks for 1 to 120 seconds, starting at the
    // pace in force; the timer turns pages at the new pace, and the pace is
    // kept as SlideshowSeconds in the Reading section across a restart,
    // while the slideshow itself starts off again. Cancel keeps the pace.
    void slideshowIntervalSetAndKept()
    {
        ReaderFixture f;
        TfrmReader *r = &f.start({pics.path() + "/book"});
        QAction *entry = nullptr;
        for (QAction *a : r->presentation().popOptions->actions())
            if (a->text() == "Slideshow &Interval...")
                entry = a;
        // The entry is looked up by its caption; without this check a renamed entry would crash
        // the test at trigger().
        QVERIFY(entry);
        SlideShow *s = &r->presentation().slideShow();
        QCOMPARE(s->seconds(), 10);

        // A single answer is queued. The first trigger() uses it up, so the second one finds none
        // and counts as Cancel.
        f.prompter.numberAnswers = {1};
        entry->trigger();
        QCOMPARE(f.prompter.numberQuestions, QStringList{"Seconds between pages (1 to 120):"});
        QCOMPARE(f.prompter.numberStarts, QList<int>{10});
        QCOMPARE(f.prompter.numberRanges, (QList<QPair<int, int>>{{1, 120}}));
        QCOMPARE(s->tmrSlideShow->interval(), 1000);
        s->Slideshow1Click();
        // Ticks need the event loop, which has not run since the slideshow was switched on, so the
        // first page is still there.
        QCOMPARE(r->lblPage->text(), QString("Page 1/3"));
        QTRY_COMPARE(r->lblPage->text(), QString("Page 2/3"));
        entry->trigger(); // no answer: Cancel
        // The question now starts at 1, the pace just set, and no longer at the default of 10.
        QCOMPARE(f.prompter.numberStarts.last(), 1);
        QCOMPARE(s->seconds(), 1);

        r = &restart(f);
        QVERIFY(contents(iniOf(f)).contains("[Reading]\r\nSlideshowSeconds=1\r\n"));
        // The old slideshow went with the old window, so it is fetched anew; the prompter belongs
        // to the fixture and lives on.
        s = &r->presentation().slideShow();
        QCOMPARE(s->seconds(), 1);
        QCOMPARE(s->tmrSlideShow->interval(), 1000);
        QVERIFY(!s->Slideshow1->isChecked());
        QVERIFY(!s->tmrSlideShow->isActive());

        // Back to the default: kept as such, since the file holds a pace.
        f.prompter.numberAnswers = {10};
        s->SlideshowInterval1Click();
        r = &restart(f);
        QVERIFY(contents(iniOf(f)).contains("SlideshowSeconds=10\r\n"));
        QCOMPARE(r->presentation().slideShow().seconds(), 10);
    }

    // A pace written by hand is brought into 1..120; anything but a number
    // is the default.
    void storedSlideshowSeconds_data()
    {
        // Raw bytes as they stand in the file, so that a row can bring its own quotes.
        QTest::addColumn<QByteArray>("stored");
        QTest::addColumn<int>("seconds");
        QTest::newRow("one") << QByteArray("1") << 1;
        QTest::newRow("two minutes") << QByteArray("120") << 120;
        QTest::newRow("quoted") << QByteArray("\"45\"") << 45;
        // Zero is a number and goes to the lower bound, not to the default. An interval of 0 ms
        // would make a QTimer fire on every pass of the event loop.
        QTest::newRow("zero") << QByteArray("0") << 1;
        QTest::newRow("negative") << QByteArray("-5") << 1;
        QTest::newRow("too long") << QByteArray("500") << 120;
        QTest::newRow("not a number") << QByteArray("soon") << 10;
    }
    void storedSlideshowSeconds()
    {
        QFETCH(QByteArray, stored);
        QFETCH(int, seconds);
        ReaderFixture f;
        QVERIFY(WriteBytes(iniOf(f), "[Reading]\r\nSlideshowSeconds=" + stored + "\r\n"));
        TfrmReader &r = f.start();
        QCOMPARE(r.presentation().slideShow().seconds(), seconds);
        // The timer counts in milliseconds: a stored 45 gives 45000, a stored 500 becomes 120 and
        // gives 120000.
        QCOMPARE(r.presentation().slideShow().tmrSlideShow->interval(), seconds * 1000);
    }

    void backgroundChoiceTickAndRestart()
    {
        ReaderFixture f;
        TfrmReader *r = &f.start();
        r->show();
        Backgrounds *b = &r->presentation().backgrounds();
        backgroundEntry(*r, "Whirl")->trigger();
        QCOMPARE(tickedBackgrounds(*r), QStringList({"Whirl"}));
        // For pictures 1 to 7 the value is the index BackgroundPicture() takes, so "Whirl" is 5 in
        // both.
        QCOMPARE(b->FBackground, 5);
        const QImage whirl = BackgroundPicture(5);
        // Tiled behind the viewing area, the strip panel and the window.
        QCOMPARE(shownPixel(r->ScrollBox1->viewport(), QPoint(10, 10)), whirl.pixel(10, 10));
        // The tile is 200 pixels wide, so column 210 shows column 10 of the next copy, while row
        // 20 is still in the first.
        QCOMPARE(shownPixel(r->ScrollBox1->viewport(), QPoint(210, 20)), whirl.pixel(10, 20));
        QCOMPARE(ownPicture(r->pnlBrowser).pixel(100, 100), whirl.pixel(100, 100));
        QCOMPARE(ownPicture(r).copy(0, 0, 200, 200), whirl);

        r = &restart(f);
        r->show();
        QCOMPARE(tickedBackgrounds(*r), QStringList({"Whirl"}));
        QCOMPARE(shownPixel(r->ScrollBox1->viewport(), QPoint(10, 10)), whirl.pixel(10, 10));

        // A picture chosen in this run comes first, so "None" has to clear more than the one
        // loaded at the start.
        backgroundEntry(*r, "Metal")->trigger();
        backgroundEntry(*r, "None")->trigger();
        QCOMPARE(tickedBackgrounds(*r), QStringList({"None"}));
        QCOMPARE(r->presentation().backgrounds().FBackground, 0);
        QCOMPARE(shownPixel(r->ScrollBox1->viewport(), QPoint(10, 10)), qRgb(0x80, 0x80, 0x80));
        QVERIFY(ownPicture(r).pixel(100, 100) != whirl.pixel(100, 100));

        r = &restart(f);
        QCOMPARE(tickedBackgrounds(*r), QStringList({"None"}));
        QVERIFY(!r->presentation().backgrounds().sysBG().isActive());
    }

    // "Fire" is told from "None" after a restart by a value of its own.
    void storedBackgroundValues_data()
    {
        QTest::addColumn<QByteArray>("stored");
        QTest::addColumn<QString>("ticked");
        // The index of the picture expected behind the viewing area, or -1 for plain grey.
        QTest::addColumn<int>("picture");
        QTest::newRow("none") << QByteArray("0") << "None" << -1;
        QTest::newRow("negative") << QByteArray("-3") << "None" << -1;
        QTest::newRow("fire water") << QByteArray("1") << "Fire Water" << 1;
        QTest::newRow("brushed metal") << QByteArray("7") << "Brushed Metal" << 7;
        // Picture 0 is stored as 8, the number after the last picture index, because a stored 0
        // already means "None".
        QTest::newRow("fire") << QByteArray("8") << "Fire" << 0;
        // An unknown number ticks nothing, not even "None"; the empty list of ticks joins to an
        // empty text.
        QTest::newRow("no such picture") << QByteArray("42") << "" << -1;
    }
    void storedBackgroundValues()
    {
        QFETCH(QByteArray, stored);
        QFETCH(QString, ticked);
        QFETCH(int, picture);
        // The same size and format as the image from ownPicture(), so that the two can be compared
        // as a whole.
        QImage grey(200, 200, QImage::Format_RGB32);
        grey.fill(QColor(0x80, 0x80, 0x80));
        ReaderFixture f;
        QVERIFY(WriteBytes(iniOf(f), "[BG]\r\nType=" + stored + "\r\n"));
        TfrmReader &r = f.start();
        QCOMPARE(tickedBackgrounds(r).join(','), ticked);
        const QImage shown = ownPicture(r.ScrollBox1->viewport());
        QCOMPARE(shown, picture < 0 ? grey : BackgroundPicture(picture));
        f.close();
        // Closing leaves the value as it was found, even -3 and 42, which stand for no picture.
        QVERIFY(contents(iniOf(f)).startsWith("[BG]\r\nType=" + stored + "\r\n"));
    }

    void fireSurvivesRestart()
    {
        ReaderFixture f;
        TfrmReader *r = &f.start();
        backgroundEntry(*r, "Fire")->trigger();
        QCOMPARE(tickedBackgrounds(*r), QStringList({"Fire"}));
        // Here the value comes from choosing the entry, whereas the table above starts from a
        // value already in the file.
        QCOMPARE(r->presentation().backgrounds().FBackground, Backgrounds::FireValue);
        r = &restart(f);
        QCOMPARE(tickedBackgrounds(*r), QStringList({"Fire"}));
        QCOMPARE(ownPicture(r->ScrollBox1->viewport()), BackgroundPicture(0));
    }
};

// The class is declared in a source file, so the moc output is included below it, where the class
// is already known.
QTEST_MAIN(TestViewModes)
#include "test_viewmodes.moc"
