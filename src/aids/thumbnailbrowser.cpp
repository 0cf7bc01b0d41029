/*
 * Holds a reference to the reader, which must outlive it.
 */
#include "aids/thumbnailbrowser.h"

ThumbnailBrowser::ThumbnailBrowser(TfrmReader &reader) : m_reader(reader) {}

void ThumbnailBrowser::ClearThumbnails() {}

void ThumbnailBrowser::BuildThumbnails() {}
