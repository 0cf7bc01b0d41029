// vumo-thumbnailer -s SIZE INPUT OUTPUT: the cover of a book for a file
// manager. Writes the book's first page (by the reader's page order, with the
// default Reading options) as a PNG of at most SIZE pixels on its long side.
// INPUT is a path or a file:// URI. The book opens through the reader's own
// open (the same extraction worker, back-ends and decoders, with their
// limits) into a private folder that is always removed. A book that cannot
// give a cover, or that takes longer than the time limit, ends with exit
// status 1 and leaves OUTPUT as it was: the PNG is written beside it under
// another name and renamed only on success.
//
// --time-limit SECONDS (default 20) and --worker PROGRAM (the extraction
// worker, default vumo-extract beside this program) come before -s.
#include "coverrun.h"
#include "timelimit.h"

#include "core/base/workspace.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <QUrl>

#include <cstdio>
#include <cstdlib>
#include <unistd.h>

namespace {

constexpr int kDefaultTimeLimit = 20;

struct Arguments {
    int size = 0;
    int timeLimit = kDefaultTimeLimit;
    QString input;
    QString output;
    QString worker;
};

bool ToNumber(const char *text, int *number)
{
    bool ok = false;
    const int n = QByteArray(text).toInt(&ok);
    if (!ok || n <= 0)
        return false;
    *number = n;
    return true;
}

bool Parse(int argc, char **argv, Arguments *args)
{
    int i = 1;
    for (; i + 1 < argc; i += 2) {
        const QByteArray name(argv[i]);
        if (name == "--time-limit") {
            if (!ToNumber(argv[i + 1], &args->timeLimit))
                return false;
        } else if (name == "--worker") {
            args->worker = QString::fromLocal8Bit(argv[i + 1]);
        } else {
            break;
        }
    }
    if (argc - i != 4 || QByteArray(argv[i]) != "-s" || !ToNumber(argv[i + 1], &args->size))
        return false;
    args->input = QString::fromLocal8Bit(argv[i + 2]);
    args->output = QString::fromLocal8Bit(argv[i + 3]);
    return true;
}

// The book's path from a path or a file:// URI (file managers pass either);
// "" for a URI of another scheme, which has no file here to open.
QString BookPath(const QString &input)
{
    if (!input.contains(QLatin1String("://")) && !input.startsWith(QLatin1String("file:")))
        return QFileInfo(input).absoluteFilePath();
    const QUrl url(input);
    return url.isLocalFile() ? url.toLocalFile() : QString();
}

// A new, empty file beside `output` for the PNG; "" when none can be made.
QString MakeTemporaryBeside(const QString &output)
{
    const QFileInfo info(output);
    QByteArray pattern =
        QFile::encodeName(info.absolutePath() + "/." + info.fileName() + ".XXXXXX");
    const int fd = mkstemp(pattern.data());
    if (fd < 0)
        return QString();
    close(fd);
    return QFile::decodeName(pattern);
}

} // namespace

int main(int argc, char **argv)
{
    Arguments args;
    if (!Parse(argc, argv, &args)) {
        std::fprintf(stderr, "usage: vumo-thumbnailer [--time-limit SECONDS] [--worker PROGRAM] "
                             "-s SIZE INPUT OUTPUT\n");
        return 2;
    }
    const QString book = BookPath(args.input);
    if (book.isEmpty()) {
        std::fprintf(stderr, "vumo-thumbnailer: not a local file: %s\n",
                     qPrintable(args.input));
        return 1;
    }
    Workspace workspace;
    if (!workspace.CreateWorkspaceFolder(GetTempFolder())) {
        std::fprintf(stderr, "vumo-thumbnailer: %s\n", qPrintable(workspace.failure()));
        return 1;
    }
    const QString temporary = MakeTemporaryBeside(args.output);
    int status = 1;
    if (!temporary.isEmpty()) {
        const CoverJob job {book, args.size, temporary, workspace.path(), args.worker};
        status = RunWithTimeLimit(args.timeLimit,
                                  [&] { return MakeCover(argc, argv, job); });
        if (status == 0 && QFileInfo(temporary).size() > 0 &&
            ::rename(QFile::encodeName(temporary).constData(),
                     QFile::encodeName(args.output).constData()) == 0) {
            status = 0;
        } else {
            status = 1;
            QFile::remove(temporary);
        }
    }
    // Whatever the open left, a killed worker's files too.
    QDir(workspace.path()).removeRecursively();
    workspace.RemoveWorkspaceFolder();
    return status;
}
