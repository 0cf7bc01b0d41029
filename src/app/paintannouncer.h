#pragma once

class PageView;
class QWidget;

// For timing the program as a user sees it from outside (tools/app/bench): with
// the environment variable VUMO_ANNOUNCE_FIRST_PAINT set (not empty), one
// line goes to standard error once `window` has painted for the first time,
//   first-window-painted <ms>
// and one at the end of the first paint of `page` holding a picture while
// `window` is visible,
//   first-page-painted <ms>
// where <ms> counts from the start of the process. Without the variable
// nothing is watched.
void AnnounceFirstPaintsIfAsked(QWidget *window, PageView *page);
