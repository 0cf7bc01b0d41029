/*
 * Moves the reading options and the slideshow pace between memory and the "Reading" section of a
 * program's settings. One table ties an option to its key, caption and default; the constructor,
 * the reader and writer of the whole set and the key lookup run over it, so an option takes part
 * by having a row. Each function that reads or writes settings opens its own SettingsStore and
 * closes it before returning, and the writers pass on what close() reports.
 */
#include "core/base/readingsettings.h"

#include "core/base/settingsstore.h"

#include <array>

namespace {

const QString kReading = QStringLiteral("Reading");
const QString kSlideshowSeconds = QStringLiteral("SlideshowSeconds");

// One row per option of ReadingOption, each added with the behaviour it switches.
constexpr std::array kOptions {
    ReadingOptionInfo {ReadingOption::FitPage, "FitPage", QT_TRANSLATE_NOOP("ReadingMenu", "Fit &Page"), false},
    ReadingOptionInfo {ReadingOption::FitWidth, "FitWidth", QT_TRANSLATE_NOOP("ReadingMenu", "Fit &Width"), false},
    ReadingOptionInfo {ReadingOption::SmoothPages, "SmoothPages", QT_TRANSLATE_NOOP("ReadingMenu", "&Smooth Pages"), false},
    ReadingOptionInfo {ReadingOption::TwoPages, "TwoPages", QT_TRANSLATE_NOOP("ReadingMenu", "&Two Pages"), false},
    ReadingOptionInfo {ReadingOption::RightToLeft, "RightToLeft", QT_TRANSLATE_NOOP("ReadingMenu", "&Right to Left"), false},
    ReadingOptionInfo {ReadingOption::ContinuousPages, "ContinuousPages", QT_TRANSLATE_NOOP("ReadingMenu", "&Continuous Pages"), false},
    ReadingOptionInfo {ReadingOption::PageGap, "PageGap", QT_TRANSLATE_NOOP("ReadingMenu", "Gap Between Pages"), true},
    ReadingOptionInfo {ReadingOption::ResumeBooks, "ResumeBooks", QT_TRANSLATE_NOOP("ReadingMenu", "R&esume Books"), false},
    ReadingOptionInfo {ReadingOption::KeepFolders, "KeepFolders", QT_TRANSLATE_NOOP("ReadingMenu", "Keep Book &Folders"), false},
    ReadingOptionInfo {ReadingOption::AllPictureKinds, "AllPictureKinds", QT_TRANSLATE_NOOP("ReadingMenu", "All &Picture Kinds"), false},
    ReadingOptionInfo {ReadingOption::NumberOrder, "NumberOrder", QT_TRANSLATE_NOOP("ReadingMenu", "&Number Order"), false},
    ReadingOptionInfo {ReadingOption::LargerScales, "LargerScales", QT_TRANSLATE_NOOP("ReadingMenu", "&Larger Scales"), false},
    ReadingOptionInfo {ReadingOption::NextBook, "NextBook", QT_TRANSLATE_NOOP("ReadingMenu", "Next &Book at the End"), false},
    ReadingOptionInfo {ReadingOption::RememberWindow, "RememberWindow", QT_TRANSLATE_NOOP("ReadingMenu", "&Remember Window"), false},
    ReadingOptionInfo {ReadingOption::DarkWindow, "DarkWindow", QT_TRANSLATE_NOOP("ReadingMenu", "&Dark Window"), false},
    ReadingOptionInfo {ReadingOption::ClickToTurnPages, "ClickToTurnPages", QT_TRANSLATE_NOOP("ReadingMenu", "&Click to Turn Pages"), false},
};

// An option without a row, such as Count_, gives an empty key.
QString keyOf(ReadingOption option)
{
    for (const ReadingOptionInfo &row : kOptions)
        if (row.option == option)
            return QLatin1String(row.key);
    return {};
}

} // namespace

std::span<const ReadingOptionInfo> ReadingOptionTable()
{
    return kOptions;
}

ReadingSettings::ReadingSettings()
{
    // The bits start cleared, so an option without a row would stay off; PageGap is the one that
    // this turns on.
    for (const ReadingOptionInfo &row : kOptions)
        set(row.option, row.onByDefault);
}

ReadingSettings ReadReadingSettings(const QString &programFile)
{
    ReadingSettings s;
    SettingsStore store(SettingsStore::settingsPathFor(programFile));
    for (const ReadingOptionInfo &row : ReadingOptionTable())
        s.set(row.option, store.ReadBool(kReading, QLatin1String(row.key), row.onByDefault));
    store.close();
    return s;
}

bool WriteReadingSettings(const QString &programFile, const ReadingSettings &settings)
{
    SettingsStore store(SettingsStore::settingsPathFor(programFile));
    for (const ReadingOptionInfo &row : ReadingOptionTable()) {
        const QString key = QLatin1String(row.key);
        // The Contains() test lets an option return to its default. With FitPage stored as on and
        // now switched off, the value equals the default, yet it must be written or the old one
        // would come back at the next read.
        if (settings.on(row.option) != row.onByDefault || store.Contains(kReading, key))
            store.WriteBool(kReading, key, settings.on(row.option));
    }
    return store.close();
}

std::optional<bool> ReadStoredReadingOption(const QString &programFile, ReadingOption option)
{
    SettingsStore store(SettingsStore::settingsPathFor(programFile));
    const QString key = keyOf(option);
    std::optional<bool> stored;
    // The test keeps "nothing stored" apart from "stored as off". DarkWindowAtStart takes such an
    // optional and lets any value it holds decide, so an absent value must stay empty here.
    if (store.Contains(kReading, key))
        stored = store.ReadBool(kReading, key, false);
    store.close();
    return stored;
}

bool WriteReadingOption(const QString &programFile, ReadingOption option, bool on)
{
    SettingsStore store(SettingsStore::settingsPathFor(programFile));
    // Written even when it equals the default, unlike in WriteReadingSettings, so that
    // ReadStoredReadingOption afterwards finds a choice of "off".
    store.WriteBool(kReading, keyOf(option), on);
    return store.close();
}

int ReadSlideshowSeconds(const QString &programFile)
{
    SettingsStore store(SettingsStore::settingsPathFor(programFile));
    const int seconds = store.ReadInteger(kReading, kSlideshowSeconds, kSlideshowSecondsDefault);
    store.close();
    // Bounded on reading, so a file holding 0 gives 1 and one holding 500 gives 120; the file
    // itself is not changed.
    return qBound(kSlideshowSecondsMin, seconds, kSlideshowSecondsMax);
}

bool WriteSlideshowSeconds(const QString &programFile, int seconds)
{
    SettingsStore store(SettingsStore::settingsPathFor(programFile));
    // Going back from a stored 30 to the default 10 must still be written, or 30 would stay in
    // force. The number is stored as given; ReadSlideshowSeconds applies the limits.
    if (seconds != kSlideshowSecondsDefault || store.Contains(kReading, kSlideshowSeconds))
        store.WriteInteger(kReading, kSlideshowSeconds, seconds);
    return store.close();
}
