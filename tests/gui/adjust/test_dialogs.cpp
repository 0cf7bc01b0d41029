/*
 * Opens the effect, RGB and colour dialogs and checks their layout, their limits and what they
 * return. Since exec() blocks until a dialog closes, a test first hands AnswerModal a function and
 * then calls exec(); the function works the open dialog and closes it, and the checks after exec()
 * read the result. The colour panel is tested inside its dialog and also alone, where its button
 * opens a further modal dialog that is answered in the same way. Colours pass through the panel as
 * integers with red in the lowest byte.
 */
#include "core/adjust/colour.h"
#include "gui/adjust/colorpanel.h"
#include "gui/adjust/tfrmcolor.h"
#include "gui/adjust/tfrmeffect.h"
#include "gui/adjust/tfrmrgb.h"
#include "gui/base/prompter.h"
#include "support/modalanswer.h"

#include <QColorDialog>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QtTest>

// The adjustment dialogs, run modally and answered from the test.
class TestDialogs : public QObject {
    Q_OBJECT
private:
    // The four ways a user can close a dialog. The data table stores them as int, which needs no
    // metatype declaration.
    enum class Answer { Ok, Cancel, Escape, CloseBox };

    // Closes an open dialog in the given way. The buttons are passed in because the three dialogs
    // name theirs differently.
    static void answer(QDialog *d, QPushButton *ok, QPushButton *cancel, Answer how)
    {
        switch (how) {
        case Answer::Ok:
            ok->click();
            break;
        case Answer::Cancel:
            cancel->click();
            break;
        case Answer::Escape:
            QTest::keyClick(d, Qt::Key_Escape);
            break;
        case Answer::CloseBox:
            // Closing a visible QDialog rejects it, which is why the table expects the same result
            // as for Cancel.
            d->close();
            break;
        }
    }

private slots:
    void answers_data()
    {
        QTest::addColumn<int>("how");
        QTest::addColumn<int>("result");
        QTest::newRow("OK") << int(Answer::Ok) << int(QDialog::Accepted);
        QTest::newRow("Cancel") << int(Answer::Cancel) << int(QDialog::Rejected);
        QTest::newRow("Escape") << int(Answer::Escape) << int(QDialog::Rejected);
        QTest::newRow("close box") << int(Answer::CloseBox) << int(QDialog::Rejected);
    }

    // Only the OK button gives OK, in each of the three dialogs.
    void answers()
    {
        QFETCH(int, how);
        QFETCH(int, result);
        const Answer a = Answer(how);
        {
            // Each block destroys its dialog before the next one is made.
            TfrmEffect d(nullptr);
            AnswerModal<TfrmEffect>([a](TfrmEffect *w) { answer(w, w->btnOK, w->btnCancel, a); });
            QCOMPARE(d.exec(), result);
        }
        {
            TfrmRGB d(nullptr);
            AnswerModal<TfrmRGB>([a](TfrmRGB *w) { answer(w, w->btnOK, w->Button2, a); });
            QCOMPARE(d.exec(), result);
        }
        {
            TfrmColor d(nullptr);
            AnswerModal<TfrmColor>([a](TfrmColor *w) { answer(w, w->Button1, w->Button2, a); });
            QCOMPARE(d.exec(), result);
        }
    }

    // The buttons are plain: none is the default, so Enter on a slider (or
    // anywhere else) presses nothing and the dialog stays up.
    void enterPressesNoButton()
    {
        TfrmEffect effect(nullptr);
        TfrmRGB rgb(nullptr);
        TfrmColor color(nullptr);
        const QList<QDialog *> dialogs = {&effect, &rgb, &color};
        // Matched to the dialogs by index. The colour dialog has no slider, so its panel takes the
        // keys instead.
        const QList<QWidget *> sliders = {effect.tbEffect, rgb.TBG, color.pnlcolor};
        for (int i = 0; i < dialogs.size(); ++i) {
            QDialog *d = dialogs[i];
            for (QPushButton *b : d->findChildren<QPushButton *>()) {
                QVERIFY2(!b->isDefault(), qPrintable(b->text()));
                // Checked as well as isDefault(), because an autoDefault button becomes the
                // default once it has the focus. QPushButton turns this on by itself inside a
                // QDialog, so the dialogs have to turn it off.
                QVERIFY2(!b->autoDefault(), qPrintable(b->text()));
            }
            // Becomes true only if the dialog is still visible after both keys.
            bool done = false;
            AnswerModal<QDialog>([&](QDialog *w) {
                QWidget *slider = sliders[i];
                slider->setFocus();
                // Return is the main key and Enter the one on the keypad. They go to the widget
                // with the focus, as real typing would, or straight to the slider when no window
                // is active.
                for (int key : {Qt::Key_Return, Qt::Key_Enter})
                    QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : slider,
                                    Qt::Key(key));
                for (QPushButton *b : w->findChildren<QPushButton *>())
                    QVERIFY2(!b->isDefault(), qPrintable(b->text()));
                // Read before reject(), which hides the dialog. The result of exec() could not
                // show that a key had pressed OK, since reject() would overwrite it with Rejected.
                done = w->isVisible();
                w->reject();
            });
            QCOMPARE(d->exec(), int(QDialog::Rejected));
            QVERIFY2(done, qPrintable(d->windowTitle()));
        }
    }

    void effectDialog()
    {
        TfrmEffect d(nullptr);
        QCOMPARE(d.windowTitle(), QString("Effect"));
        QCOMPARE(d.size(), QSize(248, 81));
        QCOMPARE(d.minimumSize(), d.maximumSize());   // not resizable
        QCOMPARE(d.tbEffect->orientation(), Qt::Horizontal);
        QCOMPARE(d.tbEffect->minimum(), 0);
        QCOMPARE(d.tbEffect->maximum(), 254);
        QCOMPARE(d.tbEffect->value(), 0);
        QCOMPARE(d.tbEffect->tickPosition(), QSlider::TicksBothSides);
        QCOMPARE(d.tbEffect->geometry(), QRect(0, 8, 245, 45));
        QCOMPARE(d.btnOK->text(), QString("&OK"));
        QCOMPARE(d.btnCancel->text(), QString("&Cancel"));
        // The buttons end at the dialog's lower edge, 56 + 25 = 81, with one pixel between them:
        // 96 + 75 = 171, and Cancel starts at 172.
        QCOMPARE(d.btnOK->geometry(), QRect(96, 56, 75, 25));
        QCOMPARE(d.btnCancel->geometry(), QRect(172, 56, 75, 25));
        // The slider itself cuts a value past its maximum, so a caller never sees more than 254.
        d.tbEffect->setValue(300);
        QCOMPARE(d.tbEffect->value(), 254);   // no more than 254
    }

    void rgbDialog()
    {
        TfrmRGB d(nullptr);
        QCOMPARE(d.windowTitle(), QString("Set Red/Green/Blue"));
        QCOMPARE(d.size(), QSize(387, 241));
        QCOMPARE(d.Label1->text(), QString("Red"));
        QCOMPARE(d.Label2->text(), QString("Green"));
        QCOMPARE(d.Label3->text(), QString("Blue"));
        const QList<QSlider *> bars = {d.tbR, d.TBG, d.tbB};
        // The three bars are equal but for their tops, 72 pixels apart.
        const int tops[] = {20, 92, 164};
        for (int i = 0; i < 3; ++i) {
            QCOMPARE(bars[i]->maximum(), 255);
            QCOMPARE(bars[i]->minimum(), 0);
            QCOMPARE(bars[i]->value(), 0);
            QCOMPARE(bars[i]->tickPosition(), QSlider::TicksBelow);
            QCOMPARE(bars[i]->geometry(), QRect(0, tops[i], 385, 45));
        }
        QCOMPARE(d.btnOK->text(), QString("OK"));
        QCOMPARE(d.Button2->text(), QString("Cancel"));
    }

    void colorDialog()
    {
        TfrmColor d(nullptr);
        QCOMPARE(d.windowTitle(), QString("Color Selection"));
        // The design is 152 x 213; the dialog is widened for its title (the
        // window manager would cut it short), the design centred in it.
        QCOMPARE(d.height(), 213);
        // A title needing 200 pixels makes the dialog 200 wide and dx (200 - 152) / 2 = 24, and
        // every part below shifts right by that much. A title that fits in 152 leaves dx at 0.
        QCOMPARE(d.width(), qMax(152, TitleRoom(d)));
        QCOMPARE(d.minimumSize(), d.maximumSize());   // not resizable
        const int dx = (d.width() - 152) / 2;
        QCOMPARE(d.Label1->text(), QString("Select Color"));
        QCOMPARE(d.Label1->pos(), QPoint(dx, 0));
        QCOMPARE(d.pnlcolor->geometry(), QRect(dx, 24, 152, 162));
        QCOMPARE(d.Button1->geometry(), QRect(dx, 188, 75, 25));
        QCOMPARE(d.Button2->geometry(), QRect(dx + 76, 188, 75, 25));
        QCOMPARE(d.Button1->text(), QString("OK"));
        QCOMPARE(d.Button2->text(), QString("&Cancel"));
        QCOMPARE(d.pnlcolor->automaticButton()->text(), QString("Automatic"));
        QCOMPARE(d.pnlcolor->otherColorsButton()->text(), QString("Other Colors..."));
        // Before any choice the panel stands at the automatic colour.
        QCOMPARE(d.pnlcolor->selectedColor(), kDefaultColorValue);
        // Every part of the panel lies inside it.
        for (QWidget *w : d.pnlcolor->findChildren<QWidget *>())
            QVERIFY(d.pnlcolor->rect().contains(w->geometry()));
    }

    // Choosing in the panel selects and keeps the dialog open; OK hands the
    // choice to the caller.
    void panelChoices()
    {
        TfrmColor d(nullptr);
        // Setting the colour from code also checks its button, here the first of the grid.
        d.pnlcolor->setSelectedColor(0);   // black, as colorize starts
        const auto &grid = d.pnlcolor->colorButtons();
        QVERIFY(grid.size() >= 40);
        QVERIFY(grid[0]->isChecked());
        QCOMPARE(ColorPanel::buttonColor(grid[0]), QColor(Qt::black));
        AnswerModal<TfrmColor>([](TfrmColor *w) {
            const auto &buttons = w->pnlcolor->colorButtons();
            // Found by colour and not by position, so the grid may be rearranged. The check after
            // the loop stops the handler before it would click a null pointer.
            QAbstractButton *red = nullptr;
            for (QAbstractButton *b : buttons)
                if (ColorPanel::buttonColor(b) == QColor(255, 0, 0))
                    red = b;
            QVERIFY(red);
            QTest::mouseClick(red, Qt::LeftButton);
            QVERIFY(w->isVisible());
            QVERIFY(red->isChecked());
            QVERIFY(!buttons[0]->isChecked());
            w->Button1->click();
        });
        QCOMPARE(d.exec(), int(QDialog::Accepted));
        // QRgb keeps red in the higher byte instead, where the same colour would be 0xff0000.
        QCOMPARE(d.pnlcolor->selectedColor(), 255u);   // red in the lowest byte

        // The dialog is closed by now, but the panel lives as long as d and still answers clicks.
        // Automatic excludes the whole grid: the red button chosen before must be released too.
        d.pnlcolor->automaticButton()->click();
        QCOMPARE(d.pnlcolor->selectedColor(), kDefaultColorValue);
        QVERIFY(d.pnlcolor->automaticButton()->isChecked());
        for (QAbstractButton *b : grid)
            QVERIFY(!b->isChecked());
    }

    void otherColors_data()
    {
        QTest::addColumn<bool>("choose");
        QTest::newRow("colour chosen") << true;
        QTest::newRow("dialog cancelled") << false;
    }

    // "Other Colors..." opens the colour dialog at the selected colour.
    void otherColors()
    {
        QFETCH(bool, choose);
        ColorPanel panel;
        // The shifts bind tighter than the ors, giving 0x336699. Three different channels make a
        // swap of red and blue show up in the colour seen below.
        const quint32 start = 153 | 102 << 8 | 51 << 16;
        panel.setSelectedColor(start);
        QColor seen;
        // Has to come before the click, which does not return until the colour dialog closes. The
        // handler writes to seen by reference, so it can be compared afterwards.
        AnswerModal<QColorDialog>([&seen, choose](QColorDialog *w) {
            seen = w->currentColor();
            if (choose) {
                w->setCurrentColor(QColor(1, 2, 3));
                w->accept();
            } else {
                w->reject();
            }
        });
        panel.otherColorsButton()->click();
        QCOMPARE(seen, QColor(153, 102, 51));
        // A chosen colour comes back packed the same way, 1 + 512 + 196608 = 197121; cancelling
        // leaves the starting colour.
        QCOMPARE(panel.selectedColor(), choose ? quint32(1 | 2 << 8 | 3 << 16) : start);
    }
};

// Widgets need a full QApplication, so the core-only main would not do here.
QTEST_MAIN(TestDialogs)
#include "test_dialogs.moc"
