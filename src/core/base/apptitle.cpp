/*
 * Builds window captions around a fixed program name and keeps the application title as a dynamic
 * property of the QCoreApplication object, so a title set before that object exists is dropped and
 * reads back empty.
 */
#include "core/base/apptitle.h"

#include <QCoreApplication>
#include <QVariant>

static const char kTitleProperty[] = "vumoApplicationTitle";

QString ProgramName()
{
    return QStringLiteral("Vumo - Reader");
}

QString WindowCaption(const QString &inBrackets)
{
    return ProgramName() + QStringLiteral(" (") + inBrackets + QLatin1Char(')');
}

void SetApplicationTitle(const QString &title)
{
    if (QCoreApplication::instance())
        QCoreApplication::instance()->setProperty(kTitleProperty, title);
}

QString ApplicationTitle()
{
    if (!QCoreApplication::instance())
        return QString();
    return QCoreApplication::instance()->property(kTitleProperty).toString();
}
