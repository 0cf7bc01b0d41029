#include "core/base/apptitle.h"

#include <QCoreApplication>
#include <QVariant>

static const char kTitleProperty[] = "vumoApplicationTitle";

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
