#include "gui/present/shellopen.h"

#include <QDesktopServices>
#include <QGuiApplication>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

namespace {

// xdg-open's exit codes for "no program to open it with" and "it failed";
// a missing file (2) is the desktop's own business, as before.
constexpr int kNoMethod = 3;
constexpr int kActionFailed = 4;

QString XdgOpenOnDesktop()
{
    const QString platform = QGuiApplication::platformName();
    if (platform != QLatin1String("xcb") && !platform.startsWith(QLatin1String("wayland")))
        return QString();
    return QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
}

} // namespace

bool ShellOpen(const QUrl &target, const std::function<void()> &refused)
{
    if (!target.isValid())
        return false;
    const QString xdgOpen = refused && target.isLocalFile() ? XdgOpenOnDesktop() : QString();
    if (xdgOpen.isEmpty())
        return QDesktopServices::openUrl(target);   // only a URL, never a command line

    // Run the desktop's opener ourselves to hear its answer. It may wait for
    // the program it starts; it is left to run and never held up.
    auto *opener = new QProcess;
    opener->setProcessChannelMode(QProcess::ForwardedChannels);
    QObject::connect(opener, &QProcess::finished, opener,
                     [opener, refused](int code, QProcess::ExitStatus status) {
                         opener->deleteLater();
                         if (status == QProcess::NormalExit &&
                             (code == kNoMethod || code == kActionFailed))
                             refused();
                     });
    opener->start(xdgOpen, {target.toLocalFile()});
    if (!opener->waitForStarted()) {
        delete opener;
        return false;
    }
    return true;
}
