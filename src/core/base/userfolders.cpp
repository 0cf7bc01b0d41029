/*
 * Works out the program's config, data, state and cache folders from the XDG variables through one
 * shared helper; it only builds paths and creates no folder.
 */
#include "core/base/userfolders.h"

#include <QDir>
#include <QFileInfo>

namespace {

QString XdgRoot(const char *variable, const QString &defaultBelowHome)
{
    QString base = qEnvironmentVariable(variable);
    if (base.isEmpty() || QDir::isRelativePath(base))
        base = QDir::homePath() + QLatin1Char('/') + defaultBelowHome;
    return QDir::cleanPath(base) + QStringLiteral("/VumoReader");
}

} // namespace

QString UserConfigRoot()
{
    return XdgRoot("XDG_CONFIG_HOME", QStringLiteral(".config"));
}

QString UserDataRoot()
{
    return XdgRoot("XDG_DATA_HOME", QStringLiteral(".local/share"));
}

QString UserStateRoot()
{
    return XdgRoot("XDG_STATE_HOME", QStringLiteral(".local/state"));
}

QString UserCacheRoot()
{
    return XdgRoot("XDG_CACHE_HOME", QStringLiteral(".cache"));
}

QString PerProgramFolder(const QString &root, const QString &programFile)
{
    // The absolute folder starts with a slash, so it joins `root` directly: /opt/vumo/reader gives
    // `root` + "/opt/vumo".
    return root + QDir::cleanPath(QFileInfo(programFile).absolutePath());
}
