#pragma once

#include <QObject>
#include <QString>

class BookSession;
class OpenCommands;
class QStatusBar;

// Reading on past a book's end (Options > Reading > Next Book at the End):
// the next-page command on the last page names the next book of the folder
// in the status bar, and the same command again opens it; the back command
// on the first page does the same with the previous book. Off, the ends of
// a book are where reading stops, as without it.
class NextBook : public QObject {
    Q_OBJECT
public:
    NextBook(BookSession &session, OpenCommands &commands, QStatusBar *status);

    void setOn(bool on);
    // The page command went past the last page (`direction` 1) or before the
    // first (-1). Returns true when it was taken here (the offer made, or the
    // book opened), false when the command acts as it does without the option.
    bool pastEnd(int direction);
    // A page was shown: an offer standing is withdrawn.
    void pageShown();

    // The status texts: "Last page. Next: <name>", "First page. Previous:
    // <name>", or that there is none that way.
    static QString OfferText(int direction, const QString &name);

    // The book or folder on screen; "" while none.
    QString currentBook() const;

private:
    void withdraw();

    BookSession &m_session;
    OpenCommands &m_commands;
    QStatusBar *m_status;
    bool m_on = false;
    int m_offered = 0;     // the direction of the offer standing, 0 for none
    QString m_offeredBook; // its book
};
