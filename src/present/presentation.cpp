/*
 * Builds the options menu from the parts that govern how a book is shown, and carries their
 * settings between them and the settings store. Reading fills the parts, applying makes the
 * background and view modes act on what they hold, and writing collects the values again. Applying
 * therefore has to follow reading for stored values to show.
 */
#include "present/presentation.h"

#include "app/menubelow.h"
#include "app/settingsstore.h"
#include "app/tfrmreader.h"
#include "present/backgrounds.h"
#include "present/helpmenu.h"
#include "present/readingmenu.h"
#include "present/slideshow.h"
#include "present/viewmodes.h"
#include "present/zoomcontrol.h"

#include <QMenu>
#include <QToolButton>

Presentation::Presentation(TfrmReader &reader) : m_reader(reader)
{
    m_viewModes = new ViewModes(reader);
    m_backgrounds = new Backgrounds(reader);
    m_slideShow = new SlideShow(reader);
    m_zoom = new ZoomControl(&reader, this);
    m_help = new HelpMenu(reader);
    // Created even when its menu is not offered below, because reading and writing the settings
    // both use it.
    m_reading = new ReadingMenu(&reader);

    popOptions = new QMenu(&reader);
    popOptions->setObjectName(QStringLiteral("popOptions"));
    // A menu shows its entries in the order they are added, so the order of these calls is the
    // order on screen.
    popOptions->addMenu(m_backgrounds->menu());
    popOptions->addSeparator();
    m_viewModes->addEntries(popOptions);
    popOptions->addAction(m_slideShow->Slideshow1);
    popOptions->addAction(m_zoom->Zoom1);
    // After the entries of the original reader, once there is an option to offer.
    if (!ReadingOptionTable().empty())
        popOptions->addMenu(m_reading->menu());

    connect(reader.btnOptions, &QToolButton::clicked, this, &Presentation::btnOptionsClick);
}

Presentation::~Presentation() = default;

void Presentation::btnOptionsClick()
{
    ShowMenuBelow(m_reader.btnOptions, popOptions);
}

// Only loads values; the background and view modes are applied by ApplyViewSettings().
void Presentation::readSettings()
{
    const ReaderSettings s = ReadReaderSettings(m_reader.environment().programFile);
    m_backgrounds->FBackground = s.FBackground;
    m_viewModes->Scrollbars1->setChecked(s.Scrollbars);
    m_viewModes->Fullscreen1->setChecked(s.Fullscreen);
    m_viewModes->FSavedTop = s.FSavedTop;
    m_viewModes->FSavedLeft = s.FSavedLeft;
    m_viewModes->FSavedWidth = s.FSavedWidth;
    m_viewModes->FSavedHeight = s.FSavedHeight;
    m_zoom->FZoomTop = s.FZoomTop;
    m_zoom->FZoomLeft = s.FZoomLeft;
    m_reading->setSettings(ReadReadingSettings(m_reader.environment().programFile));
}

void Presentation::ApplyViewSettings()
{
    m_backgrounds->ApplyBackground();
    m_viewModes->ApplyViewModes();
}

void Presentation::writeSettings()
{
    // Comes before FZoomTop and FZoomLeft are copied below, so that what it changes in them is
    // stored.
    m_zoom->SavePlacement();
    // Sets the same nine fields that readSettings() takes over; a new setting has to be added to
    // both, or it is lost between runs.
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
    WriteReaderSettings(m_reader.environment().programFile, s);
    WriteReadingSettings(m_reader.environment().programFile, m_reading->settings());
}

// Stores the background alone, leaving the other settings to writeSettings().
void Presentation::writeBackground()
{
    WriteBackgroundSetting(m_reader.environment().programFile, m_backgrounds->FBackground);
}
