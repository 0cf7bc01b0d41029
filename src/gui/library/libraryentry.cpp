#include "gui/library/libraryentry.h"

#include "core/library/libraryindex.h"
#include "core/library/libraryrecords.h"

#include <QAction>
#include <QFileInfo>
#include <QMenu>

LibraryEntry::LibraryEntry(QMenu *openMenu, LibraryWindow::Parts parts,
                           std::function<void(const QString &, bool)> open,
                           std::function<QString()> shownAtEnd, QWidget *owner)
    : QObject(owner), m_parts(std::move(parts)), m_open(std::move(open)),
      m_shownAtEnd(std::move(shownAtEnd)), m_owner(owner)
{
    m_action = openMenu->addAction(tr("&Library..."));
    m_action->setObjectName(QStringLiteral("Library1"));
    connect(m_action, &QAction::triggered, this, &LibraryEntry::show);
    //: Open menu: opens the book after the one shown in its series (ComicInfo.xml's
    //: Series and Number, else the next book of its folder)
    m_nextAction = openMenu->addAction(tr("Next in &Series"));
    m_nextAction->setObjectName(QStringLiteral("NextInSeries1"));
    m_nextAction->setEnabled(false);
    connect(m_nextAction, &QAction::triggered, this, &LibraryEntry::openNext);
    // The library may have learnt of a next book since the page was shown.
    connect(openMenu, &QMenu::aboutToShow, this, &LibraryEntry::pageShown);
}

LibraryEntry::~LibraryEntry() = default;

void LibraryEntry::show()
{
    if (!m_window) {
        // A window of its own, not a child: it stays up beside the reader.
        m_window = std::make_unique<LibraryWindow>(m_parts);
        connect(m_window.get(), &LibraryWindow::openBook, this,
                [this](const QString &path, bool rightToLeft) {
                    m_open(path, rightToLeft);
                    if (m_owner) {
                        m_owner->raise();
                        m_owner->activateWindow();
                    }
                });
        // The folders may have changed since the last run: brought up to
        // date behind the covers the index already has.
        m_window->rescan();
    }
    m_window->reload();
    m_window->show();
    m_window->raise();
    m_window->activateWindow();
}

void LibraryEntry::closeWindow()
{
    if (m_window)
        m_window->close();
}

void LibraryEntry::pageShown()
{
    m_next.clear();
    m_nextRightToLeft = false;
    const QString book = m_shownAtEnd ? m_shownAtEnd() : QString();
    // Without an index the library was never used: nothing is made for it.
    if (!book.isEmpty() && !m_index && QFileInfo::exists(m_parts.indexFile))
        m_index = std::make_unique<LibraryIndex>(m_parts.indexFile);
    if (!book.isEmpty() && m_index) {
        if (const std::optional<LibraryBook> next = NextInSeries(m_index->sameSeries(book), book)) {
            m_next = next->path;
            m_nextRightToLeft = next->info.rightToLeft();
        }
    }
    m_nextAction->setEnabled(!m_next.isEmpty());
}

void LibraryEntry::openNext()
{
    pageShown();
    if (!m_next.isEmpty())
        m_open(m_next, m_nextRightToLeft);
}
