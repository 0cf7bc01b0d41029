#pragma once

#include <QObject>
#include <QString>

class QMenu;
class QWidget;

// The options menu's "&Language" submenu: "System" (the user's language from
// the environment), then each shipped language by its own name, one ticked.
// A choice is stored at once (Options/Language) and takes effect at the
// next start, when main() installs the translations.
class LanguageMenu : public QObject {
    Q_OBJECT
public:
    LanguageMenu(QWidget *owner, const QString &programFile);
    QMenu *menu() const { return m_menu; }

private:
    void choose(const QString &code);

    QMenu *m_menu = nullptr;
    QString m_programFile;
};
