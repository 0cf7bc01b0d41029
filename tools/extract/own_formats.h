#pragma once

#include <QString>

// vumo-extract for the formats the reader decodes itself (.cbv/.VUMO, .ilib,
// .wes): false when BOOK is none of them. Otherwise runs the reader's own
// back-end for BOOK into DIR (created if missing), prints the pages in the
// reader's order relative to DIR on standard output, the messages the reader
// would show on standard error, and sets *exitCode (1 when an error ended the
// open). The .wes disk question is answered here: OK the first time a volume
// is asked for, Cancel when the same volume is asked for again.
bool RunOwnFormat(const QString &book, const QString &dir, int *exitCode);
