/*
 * Searches a PDF's raw bytes for an encryption key, and settles the password before the open.
 * UnlockPdf loops: a worker check runs with the current password, empty on the first pass, and its
 * error text decides whether the user is asked and the check repeated, or the result goes back.
 */
#include "core/book/pdflock.h"

#include "core/archives/extractionclient.h"
#include "core/archives/failuretexts.h"
#include "core/book/booksink.h"

#include <QFile>

bool PdfLooksLocked(const QString &path)
{
    constexpr qint64 kSpan = 64 * 1024;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray key = QByteArrayLiteral("/Encrypt");
    if (file.read(kSpan).contains(key))
        return true;
    const qint64 size = file.size();
    // A file of up to 64 KiB was already read whole above.
    if (size <= kSpan)
        return false;
    // From one key's length before the tail, so a key cut by the edge counts.
    const qint64 tail = qMax(kSpan, size - kSpan - key.size());
    return file.seek(tail) && file.readAll().contains(key);
}

PdfUnlock UnlockPdf(const QString &path, const QString &workDir, BookSink &sink,
                    const BackEndPrograms &programs,
                    const std::function<void(std::function<void()>)> &setStop)
{
    PdfUnlock unlock;
    for (;;) {
        ExtractionClient check;
        check.setWorkerProgram(programs.workerProgram);
        check.setPassword(unlock.password);
        setStop([&check] { check.cancel(); });
        check.start(QStringLiteral("pdfcheck"), path, workDir, BookOptions());
        check.waitForEnd();
        // The stop function refers to check, which is destroyed at the end of this pass, so it
        // must be withdrawn first.
        setStop({});
        const QString why = check.error();
        // Only these two texts lead to a question; a library failure never does, whatever its
        // text.
        const bool asks = !check.libraryFailure() && (why == FailureText::PdfNeedsPassword ||
                                                      why == FailureText::PdfWrongPassword);
        if (!asks) {
            // It opens, or it fails for a reason the open itself will tell.
            if (!check.ok())
                unlock.password.clear();
            return unlock;
        }
        unlock.password.fill('\0');
        const std::optional<QString> answer = sink.askPassword(why);
        // An empty answer counts as Cancel.
        if (!answer || answer->isEmpty()) {
            unlock.password.clear();
            unlock.cancelled = true;
            return unlock;
        }
        unlock.password = answer->toUtf8();
    }
}
