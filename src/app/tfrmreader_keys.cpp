// The window's commands and their keys: the list the keyboard shortcuts
// dialog shows, the stored keys applied at start-up, the page keys handed to
// the navigation. Kept apart from the window's wiring.
#include "app/tfrmreader.h"

#include "core/base/readingsettings.h"
#include "gui/base/commandkeys.h"
#include "gui/base/prompter.h"
#include "gui/present/presentation.h"
#include "gui/present/readingmenu.h"
#include "gui/present/shortcutsdialog.h"
#include "gui/present/slideshow.h"
#include "gui/present/viewmodes.h"
#include "gui/present/zoomcontrol.h"
#include "gui/viewer/navigation.h"

#include <QAction>
#include <QMenu>

namespace {

struct PageKeyRow {
    const char *name;
    const char *text;
    Navigation::PageCommand command;
};

} // namespace

void TfrmReader::buildCommandKeys()
{
    m_commandKeys = new CommandKeys(this, m_env.programFile);
    CommandKeys &keys = *m_commandKeys;

    KeyboardShortcuts1 = new QAction(tr("&Keyboard Shortcuts..."), this);
    KeyboardShortcuts1->setObjectName(QStringLiteral("KeyboardShortcuts1"));
    m_presentation->popOptions->addAction(KeyboardShortcuts1);
    connect(KeyboardShortcuts1, &QAction::triggered, this, [this] { KeyboardShortcuts1Click(); });

    // The page keys: handled by the window while the page or the window has
    // the focus, as they always were; the navigation knows their defaults.
    const PageKeyRow pageKeys[] = {
        {"FirstPage", QT_TR_NOOP("First Page"), Navigation::PageCommand::First},
        {"PreviousPage", QT_TR_NOOP("Previous Page"), Navigation::PageCommand::Back},
        {"NextPage", QT_TR_NOOP("Next Page"), Navigation::PageCommand::Next},
        {"LastPage", QT_TR_NOOP("Last Page"), Navigation::PageCommand::Last},
    };
    for (const PageKeyRow &row : pageKeys)
        keys.addWindowKey(QLatin1String(row.name), tr(row.text),
                          m_navigation->pageKeys(row.command));

    // The menus' commands, then the keys beside them; each keeps the keys it has.
    const auto menuEntry = [&keys](const char *name, QAction *action) {
        keys.addAction(QLatin1String(name), CommandText(action->text()), action);
    };
    const auto named = [this](const char *objectName) {
        return findChild<QAction *>(QLatin1String(objectName));
    };
    menuEntry("GoToPage", GoToPage1);
    menuEntry("Rotate", Rotate1);
    menuEntry("RotateLeft", RotateLeft1);
    menuEntry("RotateHalf", RotateHalf1);
    menuEntry("HideControls", HideControls1);
    keys.addAction(QStringLiteral("OpenFile"), tr("Open File"), named("OpenFile"));
    keys.addAction(QStringLiteral("OpenDirectory"), tr("Open Directory"), Directory1);
    ViewModes &modes = m_presentation->viewModes();
    menuEntry("Fullscreen", modes.Fullscreen1);
    keys.addAction(QStringLiteral("LeaveFullscreen"), tr("Leave Fullscreen"),
                   modes.LeaveFullscreen);
    menuEntry("Slideshow", m_presentation->slideShow().Slideshow1);
    menuEntry("SlideshowInterval", m_presentation->slideShow().SlideshowInterval1);
    menuEntry("Zoom", m_presentation->zoom().Zoom1);
    for (const ReadingOptionInfo &row : ReadingOptionTable())
        menuEntry(row.key, m_presentation->reading().action(row.option));
    menuEntry("KeyboardShortcuts", KeyboardShortcuts1);
    keys.addAction(QStringLiteral("AddBookmark"), tr("Add Bookmark"), named("AddBookmark"));
    //: Command (Space): scrolls on through the page, then turns to the next
    keys.addAction(QStringLiteral("ReadOn"), tr("Read On"), named("ReadOn"));
    //: Command (Shift+Space): scrolls back through the page, then turns to the previous
    keys.addAction(QStringLiteral("ReadBack"), tr("Read Back"), named("ReadBack"));
    keys.addAction(QStringLiteral("LargerScale"), tr("Larger Scale"), named("LargerScale"));
    keys.addAction(QStringLiteral("SmallerScale"), tr("Smaller Scale"), named("SmallerScale"));
    keys.addAction(QStringLiteral("HelpContents"), tr("Help Contents"), named("HelpContents"));
    //: Command: closes the window
    keys.addAction(QStringLiteral("CloseWindow"), tr("Close"), named("CloseWindow"));

    std::vector<std::pair<QString, Navigation::PageCommand>> pageCommands;
    for (const PageKeyRow &row : pageKeys)
        pageCommands.emplace_back(QLatin1String(row.name), row.command);
    connect(m_commandKeys, &CommandKeys::changed, this, [this, pageCommands] {
        for (const auto &[name, command] : pageCommands)
            m_navigation->setPageKeys(command, m_commandKeys->keys(name));
    });
    keys.load();
}

void TfrmReader::KeyboardShortcuts1Click()
{
    ShortcutsDialog dialog(*m_commandKeys, this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    if (!m_commandKeys->setKeys(dialog.keys()))
        m_prompter->showError(this, tr("The keys could not be saved."));
}
