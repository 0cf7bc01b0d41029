#pragma once

class TfrmReader;

// The thumbnail strip beside the viewing area.
class ThumbnailBrowser {
public:
    explicit ThumbnailBrowser(TfrmReader &reader);
    void ClearThumbnails();
    void BuildThumbnails();

private:
    TfrmReader &m_reader;
};
