#pragma once

#include <QString>

#include <functional>
#include <optional>

// The desktop's colour scheme as the settings portal gives it
// (org.freedesktop.appearance color-scheme).
enum class DesktopColorScheme : unsigned {
    NoPreference = 0,
    PreferDark = 1,
    PreferLight = 2,
};

// Whether the window starts with Options > Reading > Dark Window on. A value
// the user stored rules. Without one the desktop decides: the portal's
// colour scheme when it states a preference, otherwise `gtkTheme` (the
// GTK_THEME variable) naming a dark variant ("Adwaita:dark"). `askPortal`
// answers the portal's colour-scheme value, none without a portal; it is
// asked only when nothing is stored, so a start after the user chose pays
// nothing for it.
bool DarkWindowAtStart(std::optional<bool> stored,
                       const std::function<std::optional<unsigned>()> &askPortal,
                       const QString &gtkTheme);
