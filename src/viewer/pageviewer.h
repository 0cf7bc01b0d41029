#pragma once

#include <QImage>

class TfrmReader;

// Puts pages on screen: decodes FPages[FPageIndex], applies the track bar's
// scale, centres the view, runs the adjustments and updates the page label.
// Also the scale track bar and the 90-degree turn.
class PageViewer {
public:
    explicit PageViewer(TfrmReader &reader);

    void ShowPage();
    // Shows no picture, only the viewing area's background.
    void ClearPage();
    void TrackBar1Change();
    void CentrePageView();
    void ToolButton4Click();

    // The scale factor of each track bar position, as 32-bit floats.
    static float ScaleForPosition(int position, float current);
    // Left edge of a view w wide in a window W wide.
    static int CentredLeft(int windowWidth, int viewWidth);
    // The picture turned 90 degrees clockwise: (x, y) moves to (H-1-y, x).
    static QImage RotateClockwise(const QImage &picture);

private:
    TfrmReader &m_reader;
};
