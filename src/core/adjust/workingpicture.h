#pragma once

#include <QImage>

#include <array>

// The pixel routines work in place on the shown picture (Format_RGB32, bytes
// blue, green, red, X in memory). Every routine touches only the first three
// bytes of a pixel, so the results equal those of a separate 24-bit copy and
// the X byte stays 0xFF.

// One byte per channel value: what a per-value step turns v into.
using ChannelTable = std::array<uchar, 256>;
// What saturation turns a channel value v into in a pixel of grey value g, at
// [g * 256 + v].
using SaturationTable = std::array<uchar, 256 * 256>;

ChannelTable IdentityTable();
// The table of `second` applied after `first`.
ChannelTable ComposeTables(const ChannelTable &first, const ChannelTable &second);

// Readies `picture` for in-place work: false for an empty picture (which every
// routine passes unchanged) or when its pixels cannot be had; otherwise it is
// Format_RGB32 and detached.
bool PrepareWorkingPicture(QImage &picture);

// The per-pixel steps of the pipeline, in their order: a table shared by the
// three channels, the pull toward grey, then one table per channel. A null
// step is skipped.
struct PixelSteps {
    const ChannelTable *tone = nullptr;
    const SaturationTable *saturation = nullptr;
    const ChannelTable *blue = nullptr;   // the three colour tables come together
    const ChannelTable *green = nullptr;
    const ChannelTable *red = nullptr;
};

// One pass over every pixel with the given steps.
void ApplyPixelSteps(QImage &picture, const PixelSteps &steps);
// The same over rows first..last of a picture already prepared.
void ApplyPixelStepsToRows(QImage &picture, const PixelSteps &steps, int first, int last);
