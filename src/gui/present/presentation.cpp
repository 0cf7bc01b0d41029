/*
 * Builds the presentation parts, gathers their entries in the options menu and carries their state
 * to and from the settings. At start-up readSettings() fills the fields and ticks, and
 * ApplyViewSettings() then makes background and view modes act on them, so the order matters. On
 * closing, writeSettings() collects the same fields again. Dark Window is handled apart, with two
 * flags telling the desktop's wish from the user's choice.
 */
#include "gui/present/presentation.h"

#include "core/base/darkwindowstart.h"
#include "core/base/readingsettings.h"
#include "core/base/settingsstore.h"
#include "gui/base/menubelow.h"
#include "gui/base/portalcolorscheme.h"
#include "gui/present/backgrounds.h"
#include "gui/present/darkwindow.h"
#include "gui/present/helpmenu.h"
#include "gui/present/languagemenu.h"
#include "gui/present/readingmenu.h"
#include "gui/present/slideshow.h"
#include "gui/present/viewmodes.h"
#include "gui/present/windowmemory.h"
#include "gui/present/zoomcontrol.h"

#include <QMainWindow>
#include <QMenu>
#include <QScrollArea>
#include <QToolButton>

// The display, prompter and navigation pointers are dereferenced here and must not be null. The
// prompter also has to outlive the backgrounds and help menu, which keep a reference to it.
Presentation::Presentation(const Parts &parts)
    : m_optionsButton(parts.optionsButton), m_programFile(parts.programFile),
      m_askColorScheme(parts.askColorScheme)
{
    QMainWindow *window = parts.window;
    m_viewModes = new ViewModes(window, parts.viewingArea, *parts.display);
    m_backgrounds = new Backgrounds(window, parts.viewingArea, parts.stripPanel, *parts.prompter);
    m_slideShow = new SlideShow(window, *parts.navigation, *parts.prompter);
    m_zoom = new ZoomControl(window, this);
    m_help = new HelpMenu(window, *parts.prompter, parts.helpButton, parts.programFile);
    m_reading = new ReadingMenu(window);
    m_language = new LanguageMenu(window, parts.programFile);
    m_windowMemory =
        std::make_unique<WindowMemory>(window, parts.stripPanel, parts.showStrip, parts.programFile);

    popOptions = new QMenu(window);
    popOptions->setObjectName(QStringLiteral("popOptions"));
    popOptions->addMenu(m_backgrounds->menu());
    popOptions->addSeparator();
    m_viewModes->addEntries(popOptions);
    popOptions->addAction(m_slideShow->Slideshow1);
    popOptions->addAction(m_slideShow->SlideshowInterval1);
    popOptions->addAction(m_zoom->Zoom1);
    // After the menu's own entries, once there is an option to offer.
    if (!ReadingOptionTable().empty())
        popOptions->addMenu(m_reading->menu());
    popOptions->addMenu(m_language->menu());

    connect(m_optionsButton, &QToolButton::clicked, this, &Presentation::btnOptionsClick);
    // The look changes at once; once chosen, the stored value rules.
    connect(m_reading, &ReadingMenu::changed, this, [this](ReadingOption option, bool on) {
        if (option != ReadingOption::DarkWindow)
            return;
        // Never reset, so ticking and then unticking still counts as a choice and writeSettings()
        // stores the result.
        m_darkChosen = true;
        DarkWindow::Apply(on);
    });
}

// Defined here, where WindowMemory is a complete type; the header only declares it, and the
// unique_ptr needs the full type to delete it.
Presentation::~Presentation() = default;

void Presentation::btnOptionsClick()
{
    ShowMenuBelow(m_optionsButton, popOptions);
}

void Presentation::readSettings()
{
    const ReaderSettings s = ReadReaderSettings(m_programFile);
    m_backgrounds->FBackground = s.FBackground;
    // The colour is not part of ReaderSettings and is read on its own; a stored 9 needs it to show
    // anything.
    m_backgrounds->FColour = ReadBackgroundColour(m_programFile);
    m_viewModes->Scrollbars1->setChecked(s.Scrollbars);
    m_viewModes->Fullscreen1->setChecked(s.Fullscreen);
    m_viewModes->FSavedTop = s.FSavedTop;
    m_viewModes->FSavedLeft = s.FSavedLeft;
    m_viewModes->FSavedWidth = s.FSavedWidth;
    m_viewModes->FSavedHeight = s.FSavedHeight;
    m_zoom->FZoomTop = s.FZoomTop;
    m_zoom->FZoomLeft = s.FZoomLeft;
    ReadingSettings reading = ReadReadingSettings(m_programFile);
    // Empty means nothing is stored, which is different from a stored off.
    const std::optional<bool> darkStored =
        ReadStoredReadingOption(m_programFile, ReadingOption::DarkWindow);
    // An injected function replaces the portal query. It is handed on uncalled, so the desktop is
    // asked only if DarkWindowAtStart() calls it.
    const auto askPortal = [this] {
        return m_askColorScheme ? m_askColorScheme() : AskPortalColorScheme();
    };
    const bool dark = DarkWindowAtStart(darkStored, askPortal, qEnvironmentVariable("GTK_THEME"));
    // Tests whether a value is stored, not what it is: dark with nothing stored sets the flag,
    // dark with a stored value does not.
    m_darkFromDesktop = dark && !darkStored;
    reading.set(ReadingOption::DarkWindow, dark);
    m_reading->setSettings(reading);
    // Before the window shows, so it never flashes light first.
    DarkWindow::Apply(dark);
    m_slideShow->setSeconds(ReadSlideshowSeconds(m_programFile));
    // Uses the settings just handed to the menu, so this has to follow setSettings().
    if (m_reading->settings().on(ReadingOption::RememberWindow))
        m_windowMemory->restore();
}

void Presentation::ApplyViewSettings()
{
    m_backgrounds->ApplyBackground();
    m_viewModes->ApplyViewModes();
}

void Presentation::writeSettings()
{
    // Comes first because FZoomTop and FZoomLeft are copied into the record below.
    m_zoom->SavePlacement();
    ReaderSettings s;
    s.FBackground = m_backgrounds->FBackground;
    s.Scrollbars = m_viewModes->Scrollbars1->isChecked();
    s.Fullscreen = m_viewModes->Fullscreen1->isChecked();
    s.FSavedTop = m_viewModes->FSavedTop;
    s.FSavedLeft = m_viewModes->FSavedLeft;
    s.FSavedWidth = m_viewModes->FSavedWidth;
    s.FSavedHeight = m_viewModes->FSavedHeight;
    s.FZoomTop = m_zoom->FZoomTop;
    s.FZoomLeft = m_zoom->FZoomLeft;
    // Nothing to tell the user when the file cannot be written.
    WriteReaderSettings(m_programFile, s);
    WriteBackgroundColour(m_programFile, m_backgrounds->FColour);
    // Dark Window as the desktop set it is not the user's choice: nothing
    // is stored, and the desktop decides again at the next start.
    ReadingSettings reading = m_reading->settings();
    // Changes only the local copy, so the menu keeps its tick while the desktop's dark look is
    // left out of what is written. Once the user has chosen, the menu's value goes through as it
    // is.
    if (m_darkFromDesktop && !m_darkChosen)
        reading.set(ReadingOption::DarkWindow, false);
    WriteReadingSettings(m_programFile, reading);
    // A choice made in this run is written by itself as well, off just like on.
    if (m_darkChosen)
        WriteReadingOption(m_programFile, ReadingOption::DarkWindow,
                           reading.on(ReadingOption::DarkWindow));
    WriteSlideshowSeconds(m_programFile, m_slideShow->seconds());
    // With the option off the remembered window is not written here. QRect takes left before top,
    // the reverse of the order in which the fields are copied above.
    if (m_reading->settings().on(ReadingOption::RememberWindow))
        m_windowMemory->store(QRect(m_viewModes->FSavedLeft, m_viewModes->FSavedTop,
                                    m_viewModes->FSavedWidth, m_viewModes->FSavedHeight));
}

// Writes number and colour together, since the number 9 shows nothing without its colour. The
// other settings wait for writeSettings().
void Presentation::writeBackground()
{
    WriteBackgroundSetting(m_programFile, m_backgrounds->FBackground);
    WriteBackgroundColour(m_programFile, m_backgrounds->FColour);
}
