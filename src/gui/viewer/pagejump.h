#pragma once

#include <QString>

class Navigation;
class PageList;
class Prompter;
class QWidget;
struct BookState;

// "&Go to Page...": asks for a page by its number or its name and shows it.
class PageJump {
public:
    PageJump(BookState &book, Navigation &navigation, Prompter &prompter, QWidget *window);

    // Asks, starting at the number of the page shown; an answer that names
    // no page of the book says so and leaves the page as it is.
    void GoToPage1Click();

    // The index of the page `answer` names, or -1: a number within
    // 1..count, else a page's name inside the book below `root` or its file
    // name, with or without the extension and ignoring case (the first page
    // in the book's order that matches).
    static int PageForAnswer(const PageList &pages, const QString &root, const QString &answer);

private:
    BookState &m_book;
    Navigation &m_navigation;
    Prompter &m_prompter;
    QWidget *m_window;
};
