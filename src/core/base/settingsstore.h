#pragma once

#include "core/base/inifile.h"

#include <QString>

// The reader's settings between runs: one ini file per user and per program
// file, so two copies of the program keep separate settings.
//
// Where: $XDG_CONFIG_HOME (or ~/.config when unset or not absolute) +
// "/VumoReader/" + the program file's absolute path with its extension
// replaced by ".ini" (appended when it has none). Each path level becomes a
// folder: /opt/vumo/vumo-reader gives ~/.config/VumoReader/opt/vumo/vumo-reader.ini.
//
// Kinds of values: a value stored bare (Top=12) is a number, a value in double
// quotes (width="900") is text. Integers are written as numbers unless the
// value exists as text already, then as decimal text; Booleans are written as
// the text "1" or "0". Reading an integer takes a number unchanged and
// converts text from decimal; a missing value, or text that is no decimal
// number, gives the default. Reading a Boolean reads an integer with the
// default 1 or 0; anything but 0 is true. Section and value names ignore case.
//
// Use: open, read or write, close() (which writes the file, making its
// folders, if anything was written). Nothing is kept open between uses, and
// reading leaves nothing behind.
class SettingsStore {
public:
    explicit SettingsStore(const QString &iniPath); // opens (reads) the file
    ~SettingsStore();
    SettingsStore(const SettingsStore &) = delete;
    SettingsStore &operator=(const SettingsStore &) = delete;

    int ReadInteger(const QString &section, const QString &name, int def) const;
    bool ReadBool(const QString &section, const QString &name, bool def) const;
    void WriteInteger(const QString &section, const QString &name, int value);
    void WriteBool(const QString &section, const QString &name, bool value);
    // Text values: read as stored (quotes taken off), written in quotes.
    QString ReadText(const QString &section, const QString &name, const QString &def) const;
    void WriteText(const QString &section, const QString &name, const QString &value);
    bool Contains(const QString &section, const QString &name) const { return m_ini.contains(section, name); }
    // Takes a value out of the file.
    void Remove(const QString &section, const QString &name);
    // Writes the file when anything was written; false when that failed.
    bool close();

    // "$XDG_CONFIG_HOME/VumoReader" (no trailing separator).
    static QString configRoot();
    // The settings file of a program file.
    static QString settingsPathFor(const QString &programFile);
    // The second location: the zoom window's placement store.
    static QString zoomPlacementPath();

private:
    // The stored value, whether it exists, and whether it is held as text.
    bool lookup(const QString &section, const QString &name, QString *value, bool *isText) const;

    IniFile m_ini;
    bool m_dirty = false;
    bool m_closed = false;
};

// The nine values the main window keeps between runs, with their defaults.
struct ReaderSettings {
    int FBackground = 0;     // BG/Type
    bool Scrollbars = true;  // Options/Scrollbars: tick of Scrollbars1
    bool Fullscreen = false; // State/Fullscreen: tick of Fullscreen1
    int FSavedTop = 0;       // State/Top, restore bounds when fullscreen ends
    int FSavedLeft = 0;      // State/Left
    int FSavedWidth = 800;   // State/width
    int FSavedHeight = 800;  // State/height
    int FZoomTop = 0;        // State/Ztop: zoom window position
    int FZoomLeft = 0;       // State/Zleft

    bool operator==(const ReaderSettings &) const = default;
};

// Opens the program file's settings, reads the nine values in order, closes.
ReaderSettings ReadReaderSettings(const QString &programFile);
// Opens, writes the nine values in order, closes.
bool WriteReaderSettings(const QString &programFile, const ReaderSettings &settings);
// The Close button's early write of the background alone.
bool WriteBackgroundSetting(const QString &programFile, int background);

// The plain background colour, beside the background type: "BG"/"Colour",
// 0xRRGGBB as an integer. -1 when none was ever chosen (or the stored value
// is no colour); writing -1 leaves the file as it is.
int ReadBackgroundColour(const QString &programFile);
bool WriteBackgroundColour(const QString &programFile, int rgb);
