#include "present/shellopen.h"

#include <QDesktopServices>
#include <QUrl>

bool ShellOpen(const QUrl &target)
{
    // Only a URL reaches the desktop, never a command line.
    return target.isValid() && QDesktopServices::openUrl(target);
}
