/*
 * Asks the user for a page and goes to it. The answer is resolved to an index in the page list, by
 * number or by name, and the move itself is left to Navigation, so it is shown the same way as a
 * clicked thumbnail. An answer that fits no page ends in a message, with the index untouched.
 */
#include "gui/viewer/pagejump.h"

#include "core/book/bookstate.h"
#include "gui/base/prompter.h"
#include "gui/viewer/navigation.h"

#include <QCoreApplication>
#include <QFileInfo>

PageJump::PageJump(BookState &book, Navigation &navigation, Prompter &prompter, QWidget *window)
    : m_book(book), m_navigation(navigation), m_prompter(prompter), m_window(window)
{
}

int PageJump::PageForAnswer(const PageList &pages, const QString &root, const QString &answer)
{
    const QString wanted = answer.trimmed();
    if (wanted.isEmpty())
        return -1;
    bool isNumber = false;
    const int number = wanted.toInt(&isNumber);
    // An answer that reads as a number is never tried as a name: in a book of 10 pages "12" gives
    // -1, while "12.png" is looked up by name. The user counts from 1, the list from 0.
    if (isNumber)
        return number >= 1 && number <= pages.count() ? number - 1 : -1;
    // A name as the user reads it: its place in the book, or only the file
    // name, each with or without the extension.
    const auto matches = [&wanted](const QString &name) {
        const QFileInfo info(name);
        // QFileInfo gives "." as the path of a name without a folder, and that must not end up in
        // the text compared. "ch1/003.v2.png" becomes "ch1/003.v2", as only the last extension
        // goes.
        const QString bare = info.path() == QStringLiteral(".")
                                 ? info.completeBaseName()
                                 : info.path() + QLatin1Char('/') + info.completeBaseName();
        return name.compare(wanted, Qt::CaseInsensitive) == 0 ||
               bare.compare(wanted, Qt::CaseInsensitive) == 0;
    };
    const QStringList names = PageNames(pages, root);
    // Full places are tried over the whole book before bare file names, so "01.png" at the top
    // wins even when "ch1/01.png" comes earlier.
    for (int i = 0; i < names.size(); ++i)
        if (matches(names.at(i)))
            return i;
    for (int i = 0; i < names.size(); ++i)
        if (matches(QFileInfo(names.at(i)).fileName()))
            return i;
    return -1;
}

void PageJump::GoToPage1Click()
{
    if (m_book.FPages.isEmpty())
        return;
    const int count = m_book.FPages.count();
    QString answer = QString::number(m_book.FPageIndex + 1);
    // The box opens with the current page's number, and a false return, such as on cancel, changes
    // nothing.
    if (!m_prompter.askText(
            m_window,
            QCoreApplication::translate("PageJump", "Page (1 to %1) or its name:").arg(count),
            &answer))
        return;
    // The page is named against the book as it is now: an open may have
    // changed it while the question was up.
    const int index = PageForAnswer(m_book.FPages, m_book.FWorkDir, answer);
    if (index < 0) {
        m_prompter.showMessage(m_window, QCoreApplication::translate(
                                             "PageJump", "This book has no page \"%1\". Give a "
                                                         "number from 1 to %2 or a page's name.")
                                             .arg(answer.trimmed())
                                             .arg(m_book.FPages.count()));
        return;
    }
    m_navigation.imgPageClick(index);
}
