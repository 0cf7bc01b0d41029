#include "core/base/darkwindowstart.h"

bool DarkWindowAtStart(std::optional<bool> stored,
                       const std::function<std::optional<unsigned>()> &askPortal,
                       const QString &gtkTheme)
{
    if (stored)
        return *stored;
    const std::optional<unsigned> scheme = askPortal ? askPortal() : std::nullopt;
    if (scheme == unsigned(DesktopColorScheme::PreferDark))
        return true;
    if (scheme == unsigned(DesktopColorScheme::PreferLight))
        return false;
    // No portal, no preference or a value of a later portal: the theme's name.
    return gtkTheme.endsWith(QLatin1String(":dark"));
}
