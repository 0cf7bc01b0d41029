#pragma once

#include <functional>

class QUrl;

// Asks the desktop to open a document or web address with its usual program.
// True when the desktop accepted the request. Callers that want to know of
// a refusal that comes later pass `refused`: on a freedesktop.org desktop a
// local document goes to xdg-open, which says only when it ends that nothing
// could open it (it runs then, once).
bool ShellOpen(const QUrl &target, const std::function<void()> &refused = {});
