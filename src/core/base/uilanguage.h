#pragma once

#include <QString>
#include <QStringList>
#include <vector>

// The languages the program's texts are translated into, and the choice of
// one at start: the stored choice of Options > Language, else the first of
// the user's languages (LANGUAGE, LC_MESSAGES, LANG) that we ship. English,
// the language of the source texts, needs no translation.
struct UiLanguage {
    const char *code;         // "de", "pt_BR": the .qm files' suffix
    const char *nativeName;   // the language's name in itself, UTF-8
};

const std::vector<UiLanguage> &ShippedLanguages();   // English first, then the translations

// The stored choice: "" follows the system (the default), else a code of
// ShippedLanguages(). Kept as Options/Language in the settings file.
QString ReadUiLanguageSetting(const QString &programFile);
bool WriteUiLanguageSetting(const QString &programFile, const QString &code);

// The language to show: a shipped code, or "en" for the source texts.
// `uiLanguages` in the user's order, as QLocale::uiLanguages() gives them
// ("de-DE", "pt_BR", "C"); the first one we can show wins, English included.
QString ChooseUiLanguage(const QString &stored, const QStringList &uiLanguages);
