/*
 * Shows a grid of fixed colours between an "Automatic" button and a button for the colour dialog,
 * and keeps one colour value as the selection. Clicks on the grid, on "Automatic" and an accepted
 * colour dialog all end in setSelectedColor, which stores the value, redraws the check marks
 * through markSelection and then signals a change. The buttons hold no selection of their own:
 * their checked state is derived from m_selected each time. Colours pass between Qt's form and the
 * adjustments' byte order through the two conversion functions.
 */
#include "gui/adjust/colorpanel.h"

#include "core/adjust/colour.h"

#include <QAbstractButton>
#include <QColorDialog>
#include <QPainter>
#include <QPushButton>

#include <iterator>

// Red goes in the lowest byte, the reverse of QRgb, so the two forms must not be mixed: the
// palette's Orange, 0xFF6600 as QRgb, becomes 0x0066FF here. Alpha is dropped.
quint32 ColorValueOf(const QColor &colour)
{
    return quint32(colour.red()) | quint32(colour.green()) << 8 | quint32(colour.blue()) << 16;
}

// The top byte is ignored, so a special value with bits there would come back as an ordinary
// colour; callers check IsRgbColorValue first where that matters.
QColor QColorOf(quint32 value)
{
    return QColor(int(value & 0xFF), int(value >> 8 & 0xFF), int(value >> 16 & 0xFF));
}

namespace {

// The name is kept untranslated and looked up when the panel is built; rgb has red in the high
// byte, as QRgb does.
struct NamedColor {
    const char *name;
    QRgb rgb;
};

// Five rows of eight, dark to light.
constexpr NamedColor kPalette[] = {
    {QT_TRANSLATE_NOOP("ColorPanel", "Black"), 0x000000},
    {QT_TRANSLATE_NOOP("ColorPanel", "Brown"), 0x993300},
    {QT_TRANSLATE_NOOP("ColorPanel", "Olive Green"), 0x333300},
    {QT_TRANSLATE_NOOP("ColorPanel", "Dark Green"), 0x003300},
    {QT_TRANSLATE_NOOP("ColorPanel", "Dark Teal"), 0x003366},
    {QT_TRANSLATE_NOOP("ColorPanel", "Dark Blue"), 0x000080},
    {QT_TRANSLATE_NOOP("ColorPanel", "Indigo"), 0x333399},
    {QT_TRANSLATE_NOOP("ColorPanel", "Gray-80%"), 0x333333},
    {QT_TRANSLATE_NOOP("ColorPanel", "Dark Red"), 0x800000},
    {QT_TRANSLATE_NOOP("ColorPanel", "Orange"), 0xFF6600},
    {QT_TRANSLATE_NOOP("ColorPanel", "Dark Yellow"), 0x808000},
    {QT_TRANSLATE_NOOP("ColorPanel", "Green"), 0x008000},
    {QT_TRANSLATE_NOOP("ColorPanel", "Teal"), 0x008080},
    {QT_TRANSLATE_NOOP("ColorPanel", "Blue"), 0x0000FF},
    {QT_TRANSLATE_NOOP("ColorPanel", "Blue-Gray"), 0x666699},
    {QT_TRANSLATE_NOOP("ColorPanel", "Gray-50%"), 0x808080},
    {QT_TRANSLATE_NOOP("ColorPanel", "Red"), 0xFF0000},
    {QT_TRANSLATE_NOOP("ColorPanel", "Light Orange"), 0xFF9900},
    {QT_TRANSLATE_NOOP("ColorPanel", "Lime"), 0x99CC00},
    {QT_TRANSLATE_NOOP("ColorPanel", "Sea Green"), 0x339966},
    {QT_TRANSLATE_NOOP("ColorPanel", "Aqua"), 0x33CCCC},
    {QT_TRANSLATE_NOOP("ColorPanel", "Light Blue"), 0x3366FF},
    {QT_TRANSLATE_NOOP("ColorPanel", "Violet"), 0x800080},
    {QT_TRANSLATE_NOOP("ColorPanel", "Gray-40%"), 0x999999},
    {QT_TRANSLATE_NOOP("ColorPanel", "Pink"), 0xFF00FF},
    {QT_TRANSLATE_NOOP("ColorPanel", "Gold"), 0xFFCC00},
    {QT_TRANSLATE_NOOP("ColorPanel", "Yellow"), 0xFFFF00},
    {QT_TRANSLATE_NOOP("ColorPanel", "Bright Green"), 0x00FF00},
    {QT_TRANSLATE_NOOP("ColorPanel", "Turquoise"), 0x00FFFF},
    {QT_TRANSLATE_NOOP("ColorPanel", "Sky Blue"), 0x00CCFF},
    {QT_TRANSLATE_NOOP("ColorPanel", "Plum"), 0x993366},
    {QT_TRANSLATE_NOOP("ColorPanel", "Gray-25%"), 0xC0C0C0},
    {QT_TRANSLATE_NOOP("ColorPanel", "Rose"), 0xFF99CC},
    {QT_TRANSLATE_NOOP("ColorPanel", "Tan"), 0xFFCC99},
    {QT_TRANSLATE_NOOP("ColorPanel", "Light Yellow"), 0xFFFF99},
    {QT_TRANSLATE_NOOP("ColorPanel", "Light Green"), 0xCCFFCC},
    {QT_TRANSLATE_NOOP("ColorPanel", "Light Turquoise"), 0xCCFFFF},
    {QT_TRANSLATE_NOOP("ColorPanel", "Pale Blue"), 0x99CCFF},
    {QT_TRANSLATE_NOOP("ColorPanel", "Lavender"), 0xCC99FF},
    {QT_TRANSLATE_NOOP("ColorPanel", "White"), 0xFFFFFF},
};
constexpr int kColumns = 8;

// One colour button of the grid: the colour in a frame, a heavier frame
// when it is the selection.
class Swatch : public QAbstractButton {
public:
    Swatch(const QColor &colour, QWidget *parent) : QAbstractButton(parent), m_colour(colour)
    {
        // The swatches are in no exclusive group, so a click just toggles the one clicked;
        // markSelection puts the whole grid right afterwards.
        setCheckable(true);
        setFocusPolicy(Qt::TabFocus);
    }
    QColor colour() const { return m_colour; }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        // drawRect with a one-pixel pen covers one pixel more than the rectangle's size, so the
        // frame needs a smaller one. In a 17-pixel cell the outer frame lies on pixels 0 and 16,
        // the second on 1 and 15, and the colour fills 2 to 14.
        const QRect r = rect().adjusted(0, 0, -1, -1);
        p.fillRect(r.adjusted(2, 2, -1, -1), m_colour);
        // Keyboard focus highlights the outer frame too, but the second frame is kept for the
        // selection, so the two can be told apart.
        p.setPen(isChecked() || hasFocus() ? palette().color(QPalette::Highlight)
                                           : palette().color(QPalette::Mid));
        p.drawRect(r);
        if (isChecked())
            p.drawRect(r.adjusted(1, 1, -1, -1));
    }

private:
    QColor m_colour;
};

} // namespace

ColorPanel::ColorPanel(QWidget *parent) : QWidget(parent), m_selected(kDefaultColorValue)
{
    resize(152, 162);
    m_automatic = new QPushButton(tr("Automatic"), this);
    m_automatic->setToolTip(tr("Automatic"));
    m_automatic->setCheckable(true);
    // In a dialog a push button is auto-default, and Enter could press it instead of OK.
    m_automatic->setAutoDefault(false);
    m_automatic->setGeometry(2, 2, 148, 24);
    connect(m_automatic, &QPushButton::clicked, this,
            [this] { setSelectedColor(kDefaultColorValue); });

    // The cells repeat every 19 pixels: entry 9 is in column 1, row 1, at x = 1 + 19 = 20 and y =
    // 30 + 19 = 49. Eight columns end at 151 of the panel's 152 pixels, and five rows end at 123,
    // above the button at 130.
    const int cell = 17, gap = 2, top = 30;
    for (int i = 0; i < int(std::size(kPalette)); ++i) {
        auto *s = new Swatch(QColor::fromRgb(kPalette[i].rgb), this);
        s->setToolTip(tr(kPalette[i].name));
        s->setGeometry(1 + (i % kColumns) * (cell + gap), top + (i / kColumns) * (cell + gap), cell,
                       cell);
        connect(s, &QAbstractButton::clicked, this,
                [this, s] { setSelectedColor(ColorValueOf(s->colour())); });
        m_swatches << s;
    }

    m_other = new QPushButton(tr("Other Colors..."), this);
    m_other->setToolTip(tr("Other Colors..."));
    m_other->setAutoDefault(false);
    m_other->setGeometry(2, 130, 148, 24);
    connect(m_other, &QPushButton::clicked, this, &ColorPanel::chooseOtherColor);
    // Needs the "Automatic" button and all swatches to exist, so it comes last.
    markSelection();
}

QColor ColorPanel::buttonColor(const QAbstractButton *button)
{
    // A null pointer or a button that is no Swatch gives an invalid QColor.
    const auto *s = dynamic_cast<const Swatch *>(button);
    return s ? s->colour() : QColor();
}

void ColorPanel::setSelectedColor(quint32 value)
{
    // Compared before the value is overwritten; the signal goes out last, so a receiver that asks
    // for selectedColor gets the new value.
    const bool changed = value != m_selected;
    m_selected = value;
    markSelection();   // a click on the chosen button unchecks it; mark again
    if (changed)
        emit selectedColorChanged(value);
}

void ColorPanel::markSelection()
{
    // setChecked does not emit clicked, so marking cannot lead back into setSelectedColor. A
    // colour from the dialog that matches no palette entry leaves the whole grid unchecked.
    m_automatic->setChecked(m_selected == kDefaultColorValue);
    for (QAbstractButton *b : std::as_const(m_swatches))
        b->setChecked(IsRgbColorValue(m_selected) && ColorValueOf(buttonColor(b)) == m_selected);
}

void ColorPanel::chooseOtherColor()
{
    // "Automatic" has no colour of its own; the dialog then starts at black.
    const QColor start = IsRgbColorValue(m_selected) ? QColorOf(m_selected) : QColor(Qt::black);
    const QColor chosen = QColorDialog::getColor(start, this);
    // Cancel in the colour dialog returns an invalid colour, and the selection stays as it was.
    if (chosen.isValid())
        setSelectedColor(ColorValueOf(chosen));
}
