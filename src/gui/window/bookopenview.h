#pragma once

#include "core/book/booksession.h"

#include <QList>
#include <QObject>

struct AdjustmentState;
class PageDisplay;
class Prompter;
class QMainWindow;
class QWidget;
class ReadingHistory;
struct StripBook;
class ThumbnailBrowser;

// The window's side of every open the session runs: the place in the book
// left, the hourglass and the loading caption while it runs, then the place
// in the new book, its first page (as soon as it is unpacked), the page
// controls, the thumbnail strip and its name; the application's error report
// when an error ends it.
class BookOpenView : public QObject {
    Q_OBJECT
public:
    struct Parts {
        QMainWindow *window;          // its caption; the parent of the error report
        QWidget *viewingArea;         // shows the hourglass
        QList<QWidget *> pageControls;   // enabled once something was opened
        AdjustmentState *adjust;
        PageDisplay *display;
        ThumbnailBrowser *thumbs;
        ReadingHistory *history;
        Prompter *prompter;
    };
    BookOpenView(BookSession &session, Parts parts);

private:
    void bookOpening(const BookSession::Request &request);
    void bookOpened(const BookSession::Request &request);
    // The first page while the rest of the book unpacks: shown, and the page
    // controls usable; the open's end sets the rest as always.
    void firstPageReady();
    void bookFailed(const BookSession::Request &request, const QString &error);
    // The common tail of a book file's open.
    void commonTail(const QString &F);
    void folderTail(const QString &folder);
    void buildThumbnails(const StripBook &book);
    void enablePageControls();

    BookSession &m_session;
    Parts m_parts;
};
