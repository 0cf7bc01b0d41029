#pragma once

#include <QMetaObject>
#include <QObject>
#include <QString>
#include <QStringList>

class BookSession;
class OpenCommands;
class PageDisplay;

// Opens the book on screen again when an option changed which pages it has
// or their order, and goes back to the page that was shown, found by its
// name in the new list.
class BookReopen : public QObject {
    Q_OBJECT
public:
    BookReopen(BookSession &session, OpenCommands &commands, PageDisplay &display,
               QObject *parent = nullptr);

    // `folderToo`: the option changes a folder book's pages as well (a
    // folder's pages never come from sub-folders, so keeping the book's
    // folders changes nothing there).
    void reopen(bool folderToo);

    // Where `page` (a name as PageName gives it) is among `names`: the same
    // name, else the first page of the same file name (the name loses or
    // gains its folders with Keep Book Folders), else `index` brought into
    // the list.
    static int PageIndexFor(const QString &page, int index, const QStringList &names);

private:
    // Goes to the page once the book is open again.
    void goBack(const QString &page, int index, const QString &root);

    BookSession &m_session;
    OpenCommands &m_commands;
    PageDisplay &m_display;
    // The folder book opened again, until its open ends or another begins.
    QMetaObject::Connection m_folderOpened;
    QMetaObject::Connection m_otherOpening;
};
