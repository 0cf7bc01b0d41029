#include "gui/base/keycapture.h"

#include <QKeyEvent>

KeyCapture::KeyCapture(QWidget *parent) : QLineEdit(parent)
{
    setReadOnly(true);
    //: The key field's placeholder: a key pressed in it is taken
    setPlaceholderText(tr("Press a key"));
}

void KeyCapture::setKey(const QKeySequence &key)
{
    m_key = key;
    setText(key.toString(QKeySequence::NativeText));
}

bool KeyCapture::event(QEvent *event)
{
    switch (event->type()) {
    case QEvent::ShortcutOverride:
        // Every key is the field's while it has the focus.
        event->accept();
        return true;
    case QEvent::KeyPress:
        // Before the focus chain takes Tab and Backtab.
        keyPressEvent(static_cast<QKeyEvent *>(event));
        return true;
    default:
        return QLineEdit::event(event);
    }
}

void KeyCapture::keyPressEvent(QKeyEvent *event)
{
    event->accept();
    switch (event->key()) {
    case Qt::Key_unknown:
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Alt:
    case Qt::Key_AltGr:
    case Qt::Key_Meta:
    case Qt::Key_Super_L:
    case Qt::Key_Super_R:
    case Qt::Key_CapsLock:
    case Qt::Key_NumLock:
        return;   // a modifier alone is no key yet
    default:
        break;
    }
    Qt::KeyboardModifiers held = event->modifiers() &
        (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    // A symbol typed with Shift ("+", "?") is its own key: Shift made it.
    const QString text = event->text();
    if (held.testFlag(Qt::ShiftModifier) && text.size() == 1 && text.at(0).isPrint() &&
        !text.at(0).isLetterOrNumber() && !text.at(0).isSpace())
        held &= ~Qt::ShiftModifier;
    // Backtab is Shift+Tab as a key.
    int key = event->key();
    if (key == Qt::Key_Backtab) {
        key = Qt::Key_Tab;
        held |= Qt::ShiftModifier;
    }
    setKey(QKeySequence(QKeyCombination(held, Qt::Key(key))));
    emit captured(m_key);
}
