/*
 * Keeps settings as named values in an ini file, and builds on that the functions that load and
 * save the main window's state and the background. Reads go through one lookup that tells numbers
 * from quoted text; writes go to the IniFile object and mark the store dirty. close() saves the
 * file at most once, and only when dirty, so changes have to come before it. The free functions
 * each open a store of their own for the program file and close it again, so they share nothing in
 * memory.
 */
#include "core/base/settingsstore.h"

#include "core/base/userfolders.h"

#include <QDir>
#include <QFileInfo>

namespace {

const QString kBG = QStringLiteral("BG");
const QString kColour = QStringLiteral("Colour");
const QString kOptions = QStringLiteral("Options");
const QString kState = QStringLiteral("State");

// The length test keeps a lone quote mark from counting as both the opening and the closing one.
bool isQuoted(const QString &v)
{
    return v.size() >= 2 && v.startsWith(QLatin1Char('"')) && v.endsWith(QLatin1Char('"'));
}

QString quoted(const QString &text)
{
    return QLatin1Char('"') + text + QLatin1Char('"');
}

} // namespace

SettingsStore::SettingsStore(const QString &iniPath) : m_ini(iniPath) {}

SettingsStore::~SettingsStore()
{
    close();
}

// Gives false for a missing value and then leaves both outputs untouched, so callers set them
// beforehand. Spaces just inside the quotes are dropped: " 900 " in quotes comes back as 900.
bool SettingsStore::lookup(const QString &section, const QString &name, QString *value,
                           bool *isText) const
{
    if (!m_ini.contains(section, name))
        return false;
    const QString raw = m_ini.readString(section, name);
    int number = 0;
    if (isQuoted(raw)) {
        *value = raw.mid(1, raw.size() - 2).trimmed();
        *isText = true;
    } else {
        *value = raw;
        // A bare value that is no number was not written by us; treat it as
        // text so it reads as the default and is replaced by decimal text.
        *isText = !IniFile::parseInteger(raw, &number);
    }
    return true;
}

int SettingsStore::ReadInteger(const QString &section, const QString &name, int def) const
{
    QString value;
    bool isText = false;
    if (!lookup(section, name, &value, &isText))
        return def;
    // Text must be decimal throughout and fit an int; "abc", an empty text or an overflowing
    // number leaves `ok` false and gives the default.
    bool ok = false;
    int number = 0;
    if (isText)
        number = value.toInt(&ok, 10);
    else
        ok = IniFile::parseInteger(value, &number);
    return ok ? number : def;
}

// A stored 2 is true, while the word "true" is no number and gives the default.
bool SettingsStore::ReadBool(const QString &section, const QString &name, bool def) const
{
    return ReadInteger(section, name, def ? 1 : 0) != 0;
}

// Looks the old value up first, to keep its kind: Top=12 set to 15 becomes Top=15, but width="900"
// set to 1000 becomes width="1000". A new value is written bare.
void SettingsStore::WriteInteger(const QString &section, const QString &name, int value)
{
    QString old;
    bool isText = false;
    const bool exists = lookup(section, name, &old, &isText);
    const QString text = QString::number(value);
    m_dirty |= m_ini.writeString(section, name, exists && isText ? quoted(text) : text);
}

// Unlike WriteInteger(), ignores the old kind: a bare 1 becomes quoted text. ReadBool()
// understands both.
void SettingsStore::WriteBool(const QString &section, const QString &name, bool value)
{
    m_dirty |= m_ini.writeString(section, name, quoted(value ? QStringLiteral("1")
                                                             : QStringLiteral("0")));
}

QString SettingsStore::ReadText(const QString &section, const QString &name,
                                const QString &def) const
{
    QString value;
    bool isText = false;
    return lookup(section, name, &value, &isText) ? value : def;
}

void SettingsStore::WriteText(const QString &section, const QString &name, const QString &value)
{
    m_dirty |= m_ini.writeString(section, name, quoted(value));
}

void SettingsStore::Remove(const QString &section, const QString &name)
{
    m_dirty |= m_ini.remove(section, name);
}

// The result tells of a failed save on the first call only; later calls, the destructor's
// included, return true and do nothing. A caller that must know of a failure therefore calls this
// itself.
bool SettingsStore::close()
{
    if (m_closed)
        return true;
    // Set before saving, so a failed save is not tried again by the destructor.
    m_closed = true;
    if (!m_dirty)
        return true;
    // The folders are made only for a write: reading leaves no trace behind.
    QDir().mkpath(QFileInfo(m_ini.path()).absolutePath());
    return m_ini.save();
}

QString SettingsStore::configRoot()
{
    return UserConfigRoot();
}

QString SettingsStore::settingsPathFor(const QString &programFile)
{
    // cleanPath leaves no "." or ".." levels, so the file stays under the root.
    const QString absolute = QDir::cleanPath(QFileInfo(programFile).absoluteFilePath());
    const qsizetype slash = absolute.lastIndexOf(QLatin1Char('/'));
    // A dot counts as the start of an extension only after the last slash. /opt/app.d/reader has
    // its last dot in a folder name, so it keeps its whole path and ends in /opt/app.d/reader.ini.
    const qsizetype dot = absolute.lastIndexOf(QLatin1Char('.'));
    const QString stem = dot > slash ? absolute.left(dot) : absolute;
    return configRoot() + stem + QStringLiteral(".ini");
}

QString SettingsStore::zoomPlacementPath()
{
    return configRoot() + QStringLiteral("/Software/Kelvandor.ini");
}

// The defaults given here repeat those of ReaderSettings, so a change to one has to be made in
// both. "Top" and "Left" are written as "top" and "left" below, which works because names ignore
// case.
ReaderSettings ReadReaderSettings(const QString &programFile)
{
    ReaderSettings s;
    SettingsStore store(SettingsStore::settingsPathFor(programFile));
    s.FBackground = store.ReadInteger(kBG, QStringLiteral("Type"), 0);
    s.Scrollbars = store.ReadBool(kOptions, QStringLiteral("Scrollbars"), true);
    s.Fullscreen = store.ReadBool(kState, QStringLiteral("Fullscreen"), false);
    s.FSavedTop = store.ReadInteger(kState, QStringLiteral("Top"), 0);
    s.FSavedLeft = store.ReadInteger(kState, QStringLiteral("Left"), 0);
    s.FSavedWidth = store.ReadInteger(kState, QStringLiteral("width"), 800);
    s.FSavedHeight = store.ReadInteger(kState, QStringLiteral("height"), 800);
    s.FZoomTop = store.ReadInteger(kState, QStringLiteral("Ztop"), 0);
    s.FZoomLeft = store.ReadInteger(kState, QStringLiteral("Zleft"), 0);
    store.close();
    return s;
}

// The nine values reach the disk in one save, at close(), whose result is returned.
bool WriteReaderSettings(const QString &programFile, const ReaderSettings &s)
{
    SettingsStore store(SettingsStore::settingsPathFor(programFile));
    store.WriteInteger(kBG, QStringLiteral("Type"), s.FBackground);
    store.WriteBool(kOptions, QStringLiteral("Scrollbars"), s.Scrollbars);
    store.WriteBool(kState, QStringLiteral("Fullscreen"), s.Fullscreen);
    store.WriteInteger(kState, QStringLiteral("top"), s.FSavedTop);
    store.WriteInteger(kState, QStringLiteral("left"), s.FSavedLeft);
    store.WriteInteger(kState, QStringLiteral("width"), s.FSavedWidth);
    store.WriteInteger(kState, QStringLiteral("height"), s.FSavedHeight);
    store.WriteInteger(kState, QStringLiteral("Ztop"), s.FZoomTop);
    store.WriteInteger(kState, QStringLiteral("Zleft"), s.FZoomLeft);
    return store.close();
}

bool WriteBackgroundSetting(const QString &programFile, int background)
{
    SettingsStore store(SettingsStore::settingsPathFor(programFile));
    store.WriteInteger(kBG, QStringLiteral("Type"), background);
    return store.close();
}

int ReadBackgroundColour(const QString &programFile)
{
    SettingsStore store(SettingsStore::settingsPathFor(programFile));
    const int rgb = store.ReadInteger(kBG, kColour, -1);
    store.close();
    // Black is 0 and a valid colour, so "none" has to be negative; anything above 0xFFFFFF also
    // counts as none.
    return rgb >= 0 && rgb <= 0xFFFFFF ? rgb : -1;
}

bool WriteBackgroundColour(const QString &programFile, int rgb)
{
    // Nothing to store counts as success, and a colour chosen earlier stays in the file.
    if (rgb < 0)
        return true;
    SettingsStore store(SettingsStore::settingsPathFor(programFile));
    store.WriteInteger(kBG, kColour, rgb);
    return store.close();
}
