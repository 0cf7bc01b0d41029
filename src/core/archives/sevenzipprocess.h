#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>

class QProcess;

// The 7z back-end: runs the 7-Zip program `7zz` as a separate process that
// extracts every file of a book straight into the workspace folder (command
// `e`, folders dropped; `x`, below their stored folders, when they are kept),
// and reports its end once, on the thread that owns this object, with the
// archiver's exit code.
//
// The archiver never waits for an answer: its standard input is empty, every
// question is answered yes and a password request gets the empty password. It
// creates no links (symbolic or hard); whatever else than plain files and
// folders turns up in the workspace afterwards is removed, and so are empty
// folders. It is stopped when the workspace grows past the size limit (a book
// that expands without end).
class SevenZipProcess : public QObject {
    Q_OBJECT
public:
    explicit SevenZipProcess(QObject *parent = nullptr);
    // Stops a running archiver without reporting its end.
    ~SevenZipProcess() override;

    // `7zz` in the folder of `programFile` when it is there, otherwise the one
    // on PATH; when there is none, the path beside the program (starting it
    // then fails with the system's reason).
    static QString ArchiverPath(const QString &programFile);
    // What to take of a book: every file (the default), only the files
    // stored at the paths of `only`, or every file but those named (in any
    // folder) as in `exceptNamed`. Names are matched exactly, case included;
    // a name the archiver would read as a pattern or a list is no choice
    // (IsPlainName).
    struct Selection {
        QStringList only;
        QStringList exceptNamed;
    };
    static bool IsPlainName(const QString &name);

    // What the archiver is given: extract the `selection` of the files of
    // `book`, recursing into its folders, into `workDir` (below their
    // folders with `keepFolders`).
    static QStringList Arguments(const QString &book, const QString &workDir,
                                 const Selection &selection = {}, bool keepFolders = false);
    // Whether the next Execute keeps the book's folders; off by default.
    void setKeepFolders(bool keep) { m_keepFolders = keep; }

    // Most bytes the workspace may hold before the archiver is stopped.
    void setSizeLimit(qint64 bytes) { m_sizeLimit = bytes; }
    qint64 sizeLimit() const { return m_sizeLimit; }

    // Starts the archiver and returns at once. Throws VumoError with
    // "Cannot perform this operation when process is running" while a run
    // is going, or with the system's reason when the archiver cannot be
    // started (no terminated() follows then).
    void Execute(const QString &archiver, const QString &book, const QString &workDir,
                 const Selection &selection = {});
    bool isRunning() const { return m_running; }
    // Stops a running archiver at once, without terminated(); what it left
    // that is not a plain file goes, its plain files stay.
    void Stop();
    // Whether the last run was stopped because the workspace grew too big;
    // what it had written is removed then.
    bool stoppedForSize() const { return m_stoppedForSize; }
    // What the user is told instead of the exit code then.
    static QString SizeLimitMessage(qint64 limit);
    // The errno with which the system refused the last run's writes (the
    // disk full, a quota reached), as the archiver reported it; 0 when it
    // did not.
    int writeRefused() const { return m_writeRefused; }
    // That errno in the archiver's output ("errno=28 : No space left on
    // device"), or 0.
    static int WriteRefusedIn(const QByteArray &output);

signals:
    // Once per run, after the archiver has ended and its output is drained.
    void terminated(quint32 exitCode);

private:
    void processFinished();
    void checkWorkspaceSize();
    void stopProcess();

    QProcess *m_process = nullptr;
    QTimer m_sizeTimer;
    QString m_workDir;
    qint64 m_sizeLimit = qint64(4) << 30;
    bool m_running = false;
    bool m_stoppedForSize = false;
    bool m_keepFolders = false;
    int m_writeRefused = 0;
    QByteArray m_tail;   // the end of the archiver's output, where it tells its errors
};
