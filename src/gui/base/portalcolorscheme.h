#pragma once

#include <optional>

// Asks the desktop's settings portal (org.freedesktop.portal.Settings over
// the session bus) for org.freedesktop.appearance color-scheme: 0 no
// preference, 1 prefer dark, 2 prefer light. None when there is no session
// bus, no portal, no such setting, or no answer within `timeoutMs`.
std::optional<unsigned> AskPortalColorScheme(int timeoutMs = 200);
