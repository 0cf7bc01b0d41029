#include "support/readerfixture.h"

#include <QDir>
#include <QStandardPaths>

ReaderFixture::ReaderFixture()
{
    QDir().mkpath(programDir());
    QDir().mkpath(tempDir());
    QDir().mkpath(root.path() + QStringLiteral("/config"));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(root.path() + QStringLiteral("/config")));
    qputenv("XDG_DATA_HOME", QFile::encodeName(dataDir()));
    qputenv("XDG_STATE_HOME", QFile::encodeName(stateDir()));
    qputenv("XDG_CACHE_HOME", QFile::encodeName(cacheDir()));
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
