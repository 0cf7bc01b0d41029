#include "core/base/readingsettings.h"

#include "core/base/settingsstore.h"

#include <array>

namespace {

const QString kReading = QStringLiteral("Reading");
const QString kSlideshowSeconds = QStringLiteral("SlideshowSeconds");

// One row per option of ReadingOption, each added with the behaviour it switches.
constexpr std::array kOptions {
    ReadingOptionInfo {ReadingOption::FitPage, "FitPage", "Fit &Page"},
    ReadingOptionInfo {ReadingOption::FitWidth, "FitWidth", "Fit &Width"},
    ReadingOptionInfo {ReadingOption::SmoothPages, "SmoothPages", "&Smooth Pages"},
    ReadingOptionInfo {ReadingOption::TwoPages, "TwoPages", "&Two Pages"},
    ReadingOptionInfo {ReadingOption::RightToLeft, "RightToLeft", "&Right to Left"},
    ReadingOptionInfo {ReadingOption::ResumeBooks, "ResumeBooks", "R&esume Books"},
    ReadingOptionInfo {ReadingOption::KeepFolders, "KeepFolders", "Keep Book &Folders"},
    ReadingOptionInfo {ReadingOption::AllPictureKinds, "AllPictureKinds", "All &Picture Kinds"},
    ReadingOptionInfo {ReadingOption::NumberOrder, "NumberOrder", "&Number Order"},
    ReadingOptionInfo {ReadingOption::LargerScales, "LargerScales", "&Larger Scales"},
    ReadingOptionInfo {ReadingOption::NextBook, "NextBook", "Next &Book at the End"},
    ReadingOptionInfo {ReadingOption::RememberWindow, "RememberWindow", "&Remember Window"},
};

} // namespace

std::span<const ReadingOptionInfo> ReadingOptionTable()
{
    return kOptions;
}

ReadingSettings ReadReadingSettings(const QString &programFile)
{
    ReadingSettings s;
    SettingsStore store(SettingsStore::settingsPathFor(programFile));
    for (const ReadingOptionInfo &row : ReadingOptionTable())
        s.set(row.option, store.ReadBool(kReading, QLatin1String(row.key), false));
    store.close();
    return s;
}

bool WriteReadingSettings(const QString &programFile, const ReadingSettings &settings)
{
    SettingsStore store(SettingsStore::settingsPathFor(programFile));
    for (const ReadingOptionInfo &row : ReadingOptionTable()) {
        const QString key = QLatin1String(row.key);
        if (settings.on(row.option) || store.Contains(kReading, key))
            store.WriteBool(kReading, key, settings.on(row.option));
    }
    return store.close();
}

int ReadSlideshowSeconds(const QString &programFile)
{
    SettingsStore store(SettingsStore::settingsPathFor(programFile));
    const int seconds = store.ReadInteger(kReading, kSlideshowSeconds, kSlideshowSecondsDefault);
    store.close();
    return qBound(kSlideshowSecondsMin, seconds, kSlideshowSecondsMax);
}

bool WriteSlideshowSeconds(const QString &programFile, int seconds)
{
    SettingsStore store(SettingsStore::settingsPathFor(programFile));
    if (seconds != kSlideshowSecondsDefault || store.Contains(kReading, kSlideshowSeconds))
        store.WriteInteger(kReading, kSlideshowSeconds, seconds);
    return store.close();
}
