/*
 * Loads translators and gives them to the application, keeping them with the current language code
 * in one static object. InstallTranslations adds to that object and RemoveTranslations empties it,
 * so changing from one language to another needs the removal first, or the earlier translators
 * stay installed.
 */
#include "gui/base/translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>
#include <memory>
#include <vector>

// Q_INIT_RESOURCE must not be used inside a namespace, hence this function out here.
static void InitTranslations()
{
    Q_INIT_RESOURCE(translations);
}

namespace {

struct InstalledTranslations {
    std::vector<std::unique_ptr<QTranslator>> translators;
    QString code = QStringLiteral("en");
};

InstalledTranslations &Installed()
{
    static InstalledTranslations installed;
    return installed;
}

bool Install(const QString &name, const QString &folder)
{
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(name, folder) || !QCoreApplication::installTranslator(translator.get()))
        return false;
    Installed().translators.push_back(std::move(translator));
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
    // The result is ignored: without Qt's file the program's own texts still change.
    Install(QStringLiteral("qtbase_") + code, QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    Installed().code = code;
    return true;
}

void RemoveTranslations()
{
    for (const auto &translator : Installed().translators)
        QCoreApplication::removeTranslator(translator.get());
    Installed().translators.clear();
    Installed().code = QStringLiteral("en");
}

QString InstalledLanguage()
{
    return Installed().code;
}
