/*
 * Decides which language the program shows, from a stored choice and the user's ordered list of
 * system languages. The table of shipped languages is the measure for both: a stored code must
 * match it exactly, while a system name is first reduced to a shipped code. The first usable name
 * wins, and English is the last resort.
 */
#include "core/base/uilanguage.h"

#include "core/base/settingsstore.h"

namespace {

const QString kOptions = QStringLiteral("Options");
const QString kLanguage = QStringLiteral("Language");
const QString kEnglish = QStringLiteral("en");

// The match is exact and heeds case: "pt_BR" is found, "pt_br" is not.
bool IsShipped(const QString &code)
{
    for (const UiLanguage &language : ShippedLanguages())
        if (code == QLatin1String(language.code))
            return true;
    return false;
}

// One of the user's languages as a shipped code, or empty. A region we ship
// wins ("pt_BR"); else the language alone ("de_AT" is German), where the
// language has one translation only: Portuguese is the Brazilian one, Chinese
// the simplified one unless the region or script says traditional.
QString ShippedCodeOf(QString name)
{
    name.replace(QLatin1Char('-'), QLatin1Char('_'));
    // Drops encoding and modifier, so "de_AT.UTF-8@euro" becomes "de_AT" and "C.UTF-8" passes for
    // "C" below.
    name = name.section(QLatin1Char('.'), 0, 0).section(QLatin1Char('@'), 0, 0);
    if (name == QLatin1String("C") || name == QLatin1String("POSIX"))
        return kEnglish;
    const QString language = name.section(QLatin1Char('_'), 0, 0).toLower();
    if (language == kEnglish)
        return kEnglish;
    if (language == QLatin1String("zh")) {
        // The script outweighs the region: "zh_Hant_HK" leaves "HANT_HK" and is traditional,
        // "zh_Hans_HK" leaves "HANS_HK", equals none of the regions and gives "zh_CN".
        const QString rest = name.section(QLatin1Char('_'), 1).toUpper();
        const bool traditional = rest.contains(QLatin1String("HANT")) ||
                                 rest == QLatin1String("TW") || rest == QLatin1String("HK") ||
                                 rest == QLatin1String("MO");
        return traditional ? QString() : QStringLiteral("zh_CN");
    }
    if (language == QLatin1String("pt"))
        return QStringLiteral("pt_BR");
    // The lower-case language alone can never equal a code with a region, so a new translation
    // like "pt_BR" needs its own case above.
    return IsShipped(language) ? language : QString();
}

} // namespace

const std::vector<UiLanguage> &ShippedLanguages()
{
    static const std::vector<UiLanguage> languages{
        {"en", "English"},
        {"de", "Deutsch"},
        {"fr", "Fran\u00e7ais"},
        {"es", "Espa\u00f1ol"},
        {"it", "Italiano"},
        {"pt_BR", "Portugu\u00eas (Brasil)"},
        {"pl", "Polski"},
        {"ru", "\u0420\u0443\u0441\u0441\u043a\u0438\u0439"},
        {"ja", "\u65e5\u672c\u8a9e"},
        {"zh_CN", "\u7b80\u4f53\u4e2d\u6587"},
    };
    return languages;
}

QString ReadUiLanguageSetting(const QString &programFile)
{
    SettingsStore store(SettingsStore::settingsPathFor(programFile));
    const QString code = store.ReadText(kOptions, kLanguage, QString());
    store.close();
    // A code that is no longer in the table reads as no choice.
    return IsShipped(code) ? code : QString();
}

bool WriteUiLanguageSetting(const QString &programFile, const QString &code)
{
    SettingsStore store(SettingsStore::settingsPathFor(programFile));
    store.WriteText(kOptions, kLanguage, code);
    return store.close();
}

QString ChooseUiLanguage(const QString &stored, const QStringList &uiLanguages)
{
    if (IsShipped(stored))
        return stored;
    // With "zh_TW", "de_DE" the first gives no code and the second gives "de"; with "en_US", "de"
    // the search stops at English.
    for (const QString &name : uiLanguages) {
        const QString code = ShippedCodeOf(name);
        if (!code.isEmpty())
            return code;
    }
    return kEnglish;
}
