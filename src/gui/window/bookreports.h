#pragma once

#include <QString>

// What an open reports (its messages, questions and status texts) in the
// user's language. The book session and the extraction worker write them in
// English, the worker in a process of its own; the window translates them as
// they arrive, by the table of their source texts ("%1" stands for the part
// that varies and is kept as it came). A text of no known form, or any text
// when no translation is installed, is shown as it came.
QString TranslatedReport(const QString &text);
