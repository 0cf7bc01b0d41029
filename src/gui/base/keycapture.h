#pragma once

#include <QKeySequence>
#include <QLineEdit>

// A field that records the next key pressed in it, modifiers included, as
// one key: Tab, Esc and the window's own keys are recorded too instead of
// acting. It shows the key as the desktop writes it.
class KeyCapture : public QLineEdit {
    Q_OBJECT
public:
    explicit KeyCapture(QWidget *parent = nullptr);

    QKeySequence key() const { return m_key; }
    void setKey(const QKeySequence &key);

signals:
    void captured(const QKeySequence &key);

protected:
    bool event(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    QKeySequence m_key;
};
