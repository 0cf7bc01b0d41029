#include "gui/base/translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>
#include <memory>
#include <vector>

static void InitTranslations()
{
    Q_INIT_RESOURCE(translations);
}

namespace {

std::vector<std::unique_ptr<QTranslator>> &Installed()
{
    static std::vector<std::unique_ptr<QTranslator>> installed;
    return installed;
}

bool Install(const QString &name, const QString &folder)
{
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(name, folder) || !QCoreApplication::installTranslator(translator.get()))
        return false;
    Installed().push_back(std::move(translator));
    return true;
}

} // namespace

bool InstallTranslations(const QString &code)
{
    if (code.isEmpty() || code == QLatin1String("en"))
        return true;
    InitTranslations();
    if (!Install(QStringLiteral("vumo_") + code, QStringLiteral(":/translations")))
        return false;
    Install(QStringLiteral("qtbase_") + code, QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    return true;
}

void RemoveTranslations()
{
    for (const auto &translator : Installed())
        QCoreApplication::removeTranslator(translator.get());
    Installed().clear();
}
