#pragma once

#include <QString>

// What the lower layers report (an open's messages, questions and status
// texts, the errors of the own-format readers, the page list and the
// bookmark files) in the user's language. They write it in English, the
// extraction worker in a process of its own; the window translates it as it
// arrives, by the table of source texts in core/base/reporttexts.h ("%1"
// stands for a part that varies and is kept as it came). A text of no known
// form, or any text when no translation is installed, is shown as it came.
QString TranslatedReport(const QString &text);
