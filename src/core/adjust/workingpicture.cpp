/*
 * Recolours a 32-bit picture in place through up to three table lookups per pixel. ApplyPixelSteps
 * prepares the picture and passes its full row range to ApplyPixelStepsToRows, which picks the
 * PixelPass instance for the steps present. Callers that use the row function directly must
 * prepare the picture first, since it neither converts the format nor checks the rows against the
 * height.
 */
#include "core/adjust/workingpicture.h"

ChannelTable IdentityTable()
{
    ChannelTable t;
    for (int v = 0; v < 256; ++v)
        t[v] = uchar(v);
    return t;
}

ChannelTable ComposeTables(const ChannelTable &first, const ChannelTable &second)
{
    ChannelTable t;
    // If first turns 10 into 20 and second turns 20 into 35, entry 10 becomes 35, so one lookup
    // does the work of two.
    for (int v = 0; v < 256; ++v)
        t[v] = second[first[v]];
    return t;
}

bool PrepareWorkingPicture(QImage &picture)
{
    if (picture.isNull() || picture.width() == 0 || picture.height() == 0)
        return false;
    if (picture.format() != QImage::Format_RGB32)
        picture.convertTo(QImage::Format_RGB32);
    // bits() detaches; a failed detach leaves a null picture behind.
    return picture.bits() != nullptr;
}

namespace {

// A step whose flag is false is dropped at compile time, so its null table pointer is never
// dereferenced.
template <bool Tone, bool Saturation, bool Colour>
void PixelPass(QImage &picture, const PixelSteps &s, int first, int last)
{
    const int w = picture.width();
    for (int y = first; y <= last; ++y) {
        uchar *p = picture.scanLine(y);
        for (int x = 0; x < w; ++x, p += 4) {
            int b = p[0], g = p[1], r = p[2];
            if constexpr (Tone) {
                b = (*s.tone)[b];
                g = (*s.tone)[g];
                r = (*s.tone)[r];
            }
            if constexpr (Saturation) {
                // The grey value comes from the toned channels, before any of them is pulled
                // toward it. Channels 30, 60 and 90 give 60, so their row starts at 15360; the
                // largest sum, 765, gives 255, the last row.
                const uchar *sat = s.saturation->data() + (b + g + r) / 3 * 256;
                b = sat[b];
                g = sat[g];
                r = sat[r];
            }
            if constexpr (Colour) {
                b = (*s.blue)[b];
                g = (*s.green)[g];
                r = (*s.red)[r];
            }
            p[0] = uchar(b);
            p[1] = uchar(g);
            p[2] = uchar(r);
        }
    }
}

} // namespace

void ApplyPixelSteps(QImage &picture, const PixelSteps &steps)
{
    if (PrepareWorkingPicture(picture))
        ApplyPixelStepsToRows(picture, steps, 0, picture.height() - 1);
}

void ApplyPixelStepsToRows(QImage &picture, const PixelSteps &steps, int first, int last)
{
    const bool tone = steps.tone;
    const bool sat = steps.saturation;
    // With any of the three colour tables missing, the colour step is skipped for all channels.
    const bool colour = steps.blue && steps.green && steps.red;
    if (!(tone || sat || colour) || first > last)
        return;
    // One instance per combination keeps the inner loop free of branches.
    if (tone && sat && colour)
        PixelPass<true, true, true>(picture, steps, first, last);
    else if (tone && sat)
        PixelPass<true, true, false>(picture, steps, first, last);
    else if (tone && colour)
        PixelPass<true, false, true>(picture, steps, first, last);
    else if (sat && colour)
        PixelPass<false, true, true>(picture, steps, first, last);
    else if (tone)
        PixelPass<true, false, false>(picture, steps, first, last);
    else if (sat)
        PixelPass<false, true, false>(picture, steps, first, last);
    else
        PixelPass<false, false, true>(picture, steps, first, last);
}
