#pragma once

#include <QObject>
#include <QString>
#include <functional>
#include <memory>
#include <optional>

class QMainWindow;
class QMenu;
class QScrollArea;
class QToolButton;
class QWidget;
class Navigation;
class PageDisplay;
class Prompter;
class ViewModes;
class Backgrounds;
class SlideShow;
class ZoomControl;
class HelpMenu;
class ReadingMenu;
class LanguageMenu;
class WindowMemory;

// The presentation parts of the main window: the options menu with view
// modes, backgrounds, slideshow and zoom window, the help menu, and the
// settings steps of start-up and close.
class Presentation : public QObject {
    Q_OBJECT
public:
    struct Parts {
        QMainWindow *window;
        QString programFile;          // names the settings file; the help page is beside it
        Prompter *prompter;
        QToolButton *optionsButton;   // drops the options menu
        QToolButton *helpButton;      // drops the help menu
        QScrollArea *viewingArea;
        QWidget *stripPanel;          // the thumbnail strip's panel
        Navigation *navigation;       // the slideshow turns pages with it
        PageDisplay *display;           // places the page after fullscreen
        std::function<void(bool)> showStrip;   // shows or hides the strip as its button does
        // The desktop's colour scheme (DarkWindowAtStart); null: the settings portal.
        std::function<std::optional<unsigned>()> askColorScheme;
    };
    explicit Presentation(const Parts &parts);
    ~Presentation() override;

    QMenu *popOptions = nullptr;
    ViewModes &viewModes() { return *m_viewModes; }
    Backgrounds &backgrounds() { return *m_backgrounds; }
    SlideShow &slideShow() { return *m_slideShow; }
    ZoomControl &zoom() { return *m_zoom; }
    HelpMenu &help() { return *m_help; }
    ReadingMenu &reading() { return *m_reading; }

    void btnOptionsClick();

    // Start-up: read the nine settings into the fields and ticks (and the
    // reading options, and with Remember Window the window as it was left;
    // Dark Window from the desktop while the user never chose it), then
    // apply background, fullscreen and scroll bars.
    void readSettings();
    void ApplyViewSettings();
    // Close: the zoom window's placement, then all nine settings, then the
    // reading options (and with Remember Window the window as it is).
    void writeSettings();
    // The Close button writes the background on its own before closing.
    void writeBackground();

private:
    QToolButton *m_optionsButton;
    QString m_programFile;
    ViewModes *m_viewModes = nullptr;
    Backgrounds *m_backgrounds = nullptr;
    SlideShow *m_slideShow = nullptr;
    ZoomControl *m_zoom = nullptr;
    HelpMenu *m_help = nullptr;
    ReadingMenu *m_reading = nullptr;
    LanguageMenu *m_language = nullptr;
    std::unique_ptr<WindowMemory> m_windowMemory;
    std::function<std::optional<unsigned>()> m_askColorScheme;
    bool m_darkFromDesktop = false;   // Dark Window on by the desktop, nothing stored
    bool m_darkChosen = false;        // Dark Window ticked or unticked in this run
};
