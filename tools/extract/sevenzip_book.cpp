#include "sevenzip_book.h"

#include "app/vumo_error.h"
#include "archives/sevenzipprocess.h"
#include "book/pagelist.h"
#include "book/treescanner.h"

#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QFileInfo>

#include <cstdio>

namespace {
void PrintLine(FILE *to, const QString &text)
{
    std::fputs(text.toUtf8().constData(), to);
    std::fputc('\n', to);
}
}   // namespace

int RunSevenZipBook(const QString &book, const QString &dir)
{
    const QString base = QDir(dir).absolutePath() + QLatin1Char('/');
    SevenZipProcess archiver;
    QEventLoop loop;
    quint32 exitCode = 0;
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
    if (archiver.stoppedForSize())
        PrintLine(stderr, SevenZipProcess::SizeLimitMessage(archiver.sizeLimit()));
    else if (exitCode != 0)
        PrintLine(stderr, QStringLiteral("Term %1").arg(exitCode));

    // What the reader's CollectPages does: *.jpg, then *.png, all folders.
    PageList pages;
    TTreeScanner scan;
    scan.InitialDirectory = base;
    scan.Recursive = true;
    scan.OnFileFound = [&pages](TTreeScanner &s) { pages.add(s.FileFound()); };
    for (const char *mask : {"*.jpg", "*.png"}) {
        scan.FileMask = QString::fromLatin1(mask);
        scan.Scan();
    }
    for (const QString &page : pages.items())
        PrintLine(stdout, page.mid(base.size()));
    return 0;
}
