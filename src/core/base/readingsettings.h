#pragma once

#include <QString>

#include <bitset>
#include <optional>
#include <span>

// Reading options: ticked entries of the options
// menu's "&Reading" submenu, kept in the settings file's "Reading" section as
// Booleans ("1"/"0"). Every option but PageGap is off by default, and off
// means the reader behaves exactly as without it; PageGap only shapes
// ContinuousPages, so it changes nothing while that is off.
enum class ReadingOption {
    FitPage,       // each page at the scale that fits it whole into the viewing area
    FitWidth,      // ... that fits its width (excludes FitPage)
    SmoothPages,   // scaled pages filtered instead of point sampled
    TwoPages,      // the cover alone, then two pages side by side
    RightToLeft,   // pairs laid out right to left, arrow keys swapped
    ResumeBooks,   // a book opens at the page last shown in it
    KeepFolders,      // archive books keep their folders, so same-named pages all show
    AllPictureKinds,  // JPEG, WebP, GIF, BMP, TIFF, AVIF and JPEG XL files are pages too
    NumberOrder,      // digit runs in page names compare by value (p2 before p10)
    LargerScales,     // the scale bar goes on past 1.0 to 1.5, 2, 3 and 4
    NextBook,         // next on the last page offers, then opens, the folder's next book
    RememberWindow,   // the window's bounds, maximised state and strip kept between runs
    DarkWindow,       // menus, tool bar, strip and dialogs in a dark palette
    ClickToTurnPages, // a click in the viewing area's left or right third turns the page
    ContinuousPages,  // the pages stand one under another and scroll as one strip
    PageGap,          // ... with a gap between them (on by default)
    Count_   // keep last: the number of options
};

struct ReadingOptionInfo {
    ReadingOption option;
    const char *key;       // value name in the "Reading" section
    const char *caption;   // menu entry, with its accelerator mark
    bool onByDefault;      // the value when none is stored
};

// One row per option, in menu order.
std::span<const ReadingOptionInfo> ReadingOptionTable();

class ReadingSettings {
public:
    // Every option at its default.
    ReadingSettings();
    bool on(ReadingOption option) const { return m_on.test(size_t(option)); }
    void set(ReadingOption option, bool value) { m_on.set(size_t(option), value); }
    bool operator==(const ReadingSettings &) const = default;

private:
    std::bitset<size_t(ReadingOption::Count_)> m_on;
};

// Reads the "Reading" section of the program file's settings; a missing value is off.
ReadingSettings ReadReadingSettings(const QString &programFile);
// Writes each option that is off its default or already stored, so a
// settings file never gains the section while every option keeps its default.
bool WriteReadingSettings(const QString &programFile, const ReadingSettings &settings);
// The stored value of one option; none when the settings file has none.
std::optional<bool> ReadStoredReadingOption(const QString &programFile, ReadingOption option);
// Stores one option's value, off included.
bool WriteReadingOption(const QString &programFile, ReadingOption option, bool on);

// The slideshow's pace, in whole seconds, kept as "SlideshowSeconds" in the
// same "Reading" section.
constexpr int kSlideshowSecondsDefault = 10;
constexpr int kSlideshowSecondsMin = 1;
constexpr int kSlideshowSecondsMax = 120;
// The stored pace brought into 1..120; the default when none is stored.
int ReadSlideshowSeconds(const QString &programFile);
// Writes the pace unless it is the default and none is stored yet, so the
// settings file says nothing of the slideshow until the user sets a pace.
bool WriteSlideshowSeconds(const QString &programFile, int seconds);
