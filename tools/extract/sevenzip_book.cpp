/*
 * Starts the archiver, waits in a local event loop until it reports its end, then lists whatever
 * lies in the folder.
 */
#include "sevenzip_book.h"

#include "output.h"

#include "app/vumo_error.h"
#include "archives/sevenzipprocess.h"
#include "book/pagelist.h"

#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QFileInfo>

#include <cstdio>

int RunSevenZipBook(const QString &book, const QString &dir)
{
    const QString base = QDir(dir).absolutePath() + QLatin1Char('/');
    SevenZipProcess archiver;
    QEventLoop loop;
    quint32 exitCode = 0;
    // Connected before the start; the code is stored before quit lets exec return.
    QObject::connect(&archiver, &SevenZipProcess::terminated, &loop, [&](quint32 code) {
        exitCode = code;
        loop.quit();
    });
    try {
        archiver.Execute(SevenZipProcess::ArchiverPath(QCoreApplication::applicationFilePath()),
                         QFileInfo(book).absoluteFilePath(), base);
    } catch (const VumoError &e) {
        PrintLine(stderr, e.text());
        return 1;
    }
    loop.exec();
    // Tested first, so a run stopped for size shows the limit message and no Term line.
    if (archiver.stoppedForSize())
        PrintLine(stderr, SevenZipProcess::SizeLimitMessage(archiver.sizeLimit()));
    else if (exitCode != 0)
        PrintLine(stderr, QStringLiteral("Term %1").arg(exitCode));

    // A failed run still prints the pages it left, with status 0.
    PageList pages;
    ScanPages(base, pages);
    PrintPages(pages, base);
    return 0;
}
