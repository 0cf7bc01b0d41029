#include "gui/library/libraryentry.h"

#include <QAction>
#include <QMenu>

LibraryEntry::LibraryEntry(QMenu *openMenu, LibraryWindow::Parts parts,
                           std::function<void(const QString &, bool)> open, QWidget *owner)
    : QObject(owner), m_parts(std::move(parts)), m_open(std::move(open)), m_owner(owner)
{
    m_action = openMenu->addAction(tr("&Library..."));
    m_action->setObjectName(QStringLiteral("Library1"));
    connect(m_action, &QAction::triggered, this, &LibraryEntry::show);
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
