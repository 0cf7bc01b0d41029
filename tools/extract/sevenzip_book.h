#pragma once

#include <QString>

// vumo-extract for 7z books (.cb7/.7z): runs 7zz as the reader does, extracting
// every file of BOOK straight into DIR, then prints the pages found there in
// the reader's order, relative to DIR. What the reader shows when the archiver
// fails ("Term " and its code) goes to standard error; an archiver that cannot
// be started ends with status 1 and the system's reason.
int RunSevenZipBook(const QString &book, const QString &dir);
