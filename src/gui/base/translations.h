#pragma once

#include <QString>

// Puts the program's texts and Qt's own (the standard dialogs' buttons and
// titles) into the language `code` of ShippedLanguages(); "en" installs
// nothing, so the source texts show. Our translations are compiled into the
// program; Qt's come from its translations folder when it has them. False
// when our translation for `code` is missing. Widgets made afterwards show
// the language; those made before keep their texts.
bool InstallTranslations(const QString &code);
// Takes out what InstallTranslations put in: English again.
void RemoveTranslations();
// The language whose texts show now: the code InstallTranslations put in,
// "en" when none is installed.
QString InstalledLanguage();
