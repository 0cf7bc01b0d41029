#include "gui/base/portalcolorscheme.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QVariant>

namespace {

// Only a bus the session announces: without one libdbus would try to
// launch a bus of its own, which is far too slow for a start.
bool SessionBusAnnounced()
{
    if (!qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS"))
        return true;
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    return !runtime.isEmpty() && QFileInfo::exists(runtime + QStringLiteral("/bus"));
}

std::optional<unsigned> SchemeOf(const QDBusMessage &reply)
{
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
        return std::nullopt;
    // ReadOne answers the value in a variant, Read in a variant in a variant.
    QVariant value = reply.arguments().constFirst();
    while (value.canConvert<QDBusVariant>())
        value = qvariant_cast<QDBusVariant>(value).variant();
    bool ok = false;
    const unsigned scheme = value.toUInt(&ok);
    return ok ? std::optional<unsigned>(scheme) : std::nullopt;
}

} // namespace

std::optional<unsigned> AskPortalColorScheme(int timeoutMs)
{
    if (!SessionBusAnnounced())
        return std::nullopt;
    QElapsedTimer clock;
    clock.start();
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return std::nullopt;
    const QVariantList arguments{QStringLiteral("org.freedesktop.appearance"),
                                 QStringLiteral("color-scheme")};
    const auto ask = [&](const QString &method) {
        QDBusMessage call = QDBusMessage::createMethodCall(
            QStringLiteral("org.freedesktop.portal.Desktop"),
            QStringLiteral("/org/freedesktop/portal/desktop"),
            QStringLiteral("org.freedesktop.portal.Settings"), method);
        call.setArguments(arguments);
        const int left = timeoutMs - int(clock.elapsed());
        return left > 0 ? bus.call(call, QDBus::Block, left) : QDBusMessage();
    };
    const QDBusMessage reply = ask(QStringLiteral("ReadOne"));
    // Portals before version 2 know only Read.
    if (reply.type() == QDBusMessage::ErrorMessage &&
        reply.errorName() == QLatin1String("org.freedesktop.DBus.Error.UnknownMethod"))
        return SchemeOf(ask(QStringLiteral("Read")));
    return SchemeOf(reply);
}
