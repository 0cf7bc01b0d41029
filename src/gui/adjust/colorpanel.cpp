#include "gui/adjust/colorpanel.h"

#include "core/adjust/colour.h"

#include <QAbstractButton>
#include <QColorDialog>
#include <QPainter>
#include <QPushButton>

#include <iterator>

quint32 ColorValueOf(const QColor &colour)
{
    return quint32(colour.red()) | quint32(colour.green()) << 8 | quint32(colour.blue()) << 16;
}

QColor QColorOf(quint32 value)
{
    return QColor(int(value & 0xFF), int(value >> 8 & 0xFF), int(value >> 16 & 0xFF));
}

namespace {

struct NamedColor {
    const char *name;
    QRgb rgb;
};

// Five rows of eight, dark to light.
constexpr NamedColor kPalette[] = {
    {"Black", 0x000000},        {"Brown", 0x993300},       {"Olive Green", 0x333300},
    {"Dark Green", 0x003300},   {"Dark Teal", 0x003366},   {"Dark Blue", 0x000080},
    {"Indigo", 0x333399},       {"Gray-80%", 0x333333},    {"Dark Red", 0x800000},
    {"Orange", 0xFF6600},       {"Dark Yellow", 0x808000}, {"Green", 0x008000},
    {"Teal", 0x008080},         {"Blue", 0x0000FF},        {"Blue-Gray", 0x666699},
    {"Gray-50%", 0x808080},     {"Red", 0xFF0000},         {"Light Orange", 0xFF9900},
    {"Lime", 0x99CC00},         {"Sea Green", 0x339966},   {"Aqua", 0x33CCCC},
    {"Light Blue", 0x3366FF},   {"Violet", 0x800080},      {"Gray-40%", 0x999999},
    {"Pink", 0xFF00FF},         {"Gold", 0xFFCC00},        {"Yellow", 0xFFFF00},
    {"Bright Green", 0x00FF00}, {"Turquoise", 0x00FFFF},   {"Sky Blue", 0x00CCFF},
    {"Plum", 0x993366},         {"Gray-25%", 0xC0C0C0},    {"Rose", 0xFF99CC},
    {"Tan", 0xFFCC99},          {"Light Yellow", 0xFFFF99}, {"Light Green", 0xCCFFCC},
    {"Light Turquoise", 0xCCFFFF}, {"Pale Blue", 0x99CCFF}, {"Lavender", 0xCC99FF},
    {"White", 0xFFFFFF},
};
constexpr int kColumns = 8;

// One colour button of the grid: the colour in a frame, a heavier frame
// when it is the selection.
class Swatch : public QAbstractButton {
public:
    Swatch(const QColor &colour, QWidget *parent) : QAbstractButton(parent), m_colour(colour)
    {
        setCheckable(true);
        setFocusPolicy(Qt::TabFocus);
    }
    QColor colour() const { return m_colour; }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        const QRect r = rect().adjusted(0, 0, -1, -1);
        p.fillRect(r.adjusted(2, 2, -1, -1), m_colour);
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
    m_automatic = new QPushButton("Automatic", this);
    m_automatic->setToolTip("Automatic");
    m_automatic->setCheckable(true);
    m_automatic->setAutoDefault(false);
    m_automatic->setGeometry(2, 2, 148, 24);
    connect(m_automatic, &QPushButton::clicked, this,
            [this] { setSelectedColor(kDefaultColorValue); });

    const int cell = 17, gap = 2, top = 30;
    for (int i = 0; i < int(std::size(kPalette)); ++i) {
        auto *s = new Swatch(QColor::fromRgb(kPalette[i].rgb), this);
        s->setToolTip(kPalette[i].name);
        s->setGeometry(1 + (i % kColumns) * (cell + gap), top + (i / kColumns) * (cell + gap), cell,
                       cell);
        connect(s, &QAbstractButton::clicked, this,
                [this, s] { setSelectedColor(ColorValueOf(s->colour())); });
        m_swatches << s;
    }

    m_other = new QPushButton("Other Colors...", this);
    m_other->setToolTip("Other Colors...");
    m_other->setAutoDefault(false);
    m_other->setGeometry(2, 130, 148, 24);
    connect(m_other, &QPushButton::clicked, this, &ColorPanel::chooseOtherColor);
    markSelection();
}

QColor ColorPanel::buttonColor(const QAbstractButton *button)
{
    const auto *s = dynamic_cast<const Swatch *>(button);
    return s ? s->colour() : QColor();
}

void ColorPanel::setSelectedColor(quint32 value)
{
    const bool changed = value != m_selected;
    m_selected = value;
    markSelection();   // a click on the chosen button unchecks it; mark again
    if (changed)
        emit selectedColorChanged(value);
}

void ColorPanel::markSelection()
{
    m_automatic->setChecked(m_selected == kDefaultColorValue);
    for (QAbstractButton *b : std::as_const(m_swatches))
        b->setChecked(IsRgbColorValue(m_selected) && ColorValueOf(buttonColor(b)) == m_selected);
}

void ColorPanel::chooseOtherColor()
{
    // "Automatic" has no colour of its own; the dialog then starts at black.
    const QColor start = IsRgbColorValue(m_selected) ? QColorOf(m_selected) : QColor(Qt::black);
    const QColor chosen = QColorDialog::getColor(start, this);
    if (chosen.isValid())
        setSelectedColor(ColorValueOf(chosen));
}
