#include "support/readerfixture.h"

#include "core/book/booksession.h"
#include "gui/viewer/pageview.h"
#include "support/fixtures.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTest>

ReaderFixture::ReaderFixture()
{
    QDir().mkpath(programDir());
    QDir().mkpath(tempDir());
    QDir().mkpath(root.path() + QStringLiteral("/config"));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(root.path() + QStringLiteral("/config")));
    qputenv("XDG_DATA_HOME", QFile::encodeName(dataDir()));
    qputenv("XDG_STATE_HOME", QFile::encodeName(stateDir()));
    qputenv("XDG_CACHE_HOME", QFile::encodeName(cacheDir()));
    qunsetenv("GTK_THEME");
}

TfrmReader &ReaderFixture::start(const QStringList &arguments)
{
    create(arguments);
    // The test shows the window itself.
    reader->OpenStartBook();
    return *reader;
}

TfrmReader &ReaderFixture::create(const QStringList &arguments)
{
    TfrmReader::Environment env;
    env.programFile = programDir() + QStringLiteral("/vumo-reader");
    env.arguments = arguments;
    env.prompter = &prompter;
    env.tempFolder = tempDir();
    env.workerProgram =
        workerProgram.isEmpty() ? QStringLiteral(VUMO_BIN_DIR "/vumo-extract") : workerProgram;
    env.askColorScheme = colorScheme;
    env.library = library;
    reader = std::make_unique<TfrmReader>(env);
    return *reader;
}

void ReaderFixture::close()
{
    if (reader)
        reader->close();
}

void PrepareReaderTests()
{
    QStandardPaths::setTestModeEnabled(true);
}

void InterruptOpen(ReaderFixture &f, const QString &then, const QString &second,
                   const QString &folder)
{
    if (then == QLatin1String("book"))
        f.reader->opener().OpenBook(second);
    else if (then == QLatin1String("folder"))
        f.reader->opener().OpenFolder(folder);
    else
        f.close();
}

void CheckInterruptedOpenEnd(ReaderFixture &f, const QString &ws, const QString &then,
                             const QString &secondName)
{
    if (then == QLatin1String("book")) {
        TfrmReader &r = *f.reader;
        QCOMPARE(Tree(ws), QStringList{"only.jpg"});
        QCOMPARE(RelativePaths(r.book.FPages.items(), ws), QStringList{"only.jpg"});
        QCOMPARE(r.windowTitle(), QStringLiteral("Vumo - Reader (%1)").arg(secondName));
        QCOMPARE(r.imgPage->picture().width(), 50);
    } else if (then == QLatin1String("folder")) {
        QVERIFY(Tree(ws).isEmpty());
        QCOMPARE(f.reader->book.FPages.count(), 2);
    } else {
        // Emptied, so the close could remove it.
        QVERIFY(!QFileInfo::exists(ws));
    }
}
