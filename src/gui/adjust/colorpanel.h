#pragma once

#include <QColor>
#include <QList>
#include <QWidget>

class QAbstractButton;
class QPushButton;

// Colour value of the adjustments (red in the lowest byte) from a QColor and back.
quint32 ColorValueOf(const QColor &colour);
QColor QColorOf(quint32 value);   // the red, green and blue bytes

// An office-style colour panel: an "Automatic" button, a grid of colour
// buttons and "Other Colors..." for the colour dialog. Choosing never closes
// the dialog the panel sits in.
class ColorPanel : public QWidget {
    Q_OBJECT
public:
    explicit ColorPanel(QWidget *parent = nullptr);

    // A colour value, or kDefaultColorValue when "Automatic" is chosen.
    quint32 selectedColor() const { return m_selected; }
    void setSelectedColor(quint32 value);

    QPushButton *automaticButton() const { return m_automatic; }
    QPushButton *otherColorsButton() const { return m_other; }
    const QList<QAbstractButton *> &colorButtons() const { return m_swatches; }
    // The colour of a grid button.
    static QColor buttonColor(const QAbstractButton *button);

signals:
    void selectedColorChanged(quint32 value);

private:
    void chooseOtherColor();
    void markSelection();

    quint32 m_selected;
    QPushButton *m_automatic = nullptr;
    QPushButton *m_other = nullptr;
    QList<QAbstractButton *> m_swatches;
};
