// The PDF back-end of the worker. The engine runs only here: a page that
// makes it crash, abort or run out of memory ends the worker, and the reader
// tells a failed open.
#include "core/pdf/pdfbackend.h"

#include "core/archives/extractsafety.h"
#include "core/archives/failuretexts.h"
#include "core/pdf/pdfdocument.h"

#include <QStringList>

#include <cerrno>
#include <unistd.h>

namespace {

// Page `index` of `count` as a file name: its number zero-padded to at
// least four digits and to the width of the count.
QString PageName(int index, int count, const QString &extension)
{
    const int width = qMax(4, int(QString::number(count).size()));
    return QStringLiteral("%1.%2").arg(index + 1, width, 10, QLatin1Char('0')).arg(extension);
}

// Writes `bytes` whole to `fd`; false with errno set when the system refuses.
bool WriteAll(int fd, const QByteArray &bytes)
{
    const char *p = bytes.constData();
    qsizetype left = bytes.size();
    while (left > 0) {
        const ssize_t n = ::write(fd, p, size_t(left));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            if (n == 0)
                errno = EIO;
            return false;
        }
        p += n;
        left -= n;
    }
    return true;
}

} // namespace

QByteArray ReadPasswordFrom(int fd)
{
    QByteArray password;
    char buffer[256];
    while (password.size() <= 1024) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        password.append(buffer, n);
    }
    password.truncate(1024);
    if (password.endsWith('\n'))
        password.chop(1);
    return password;
}

namespace {

// Opens `book` with `password`; false with `outcome` telling why when it
// cannot be read.
bool OpenPdf(PdfDocument &pdf, const QString &book, const QByteArray &password,
             WorkerOutcome &outcome)
{
    switch (pdf.open(book, password)) {
    case PdfDocument::Opened::Ok:
        return true;
    case PdfDocument::Opened::NotPdf:
        break;
    case PdfDocument::Opened::NeedsPassword:
        outcome.error = FailureText::PdfNeedsPassword;
        break;
    case PdfDocument::Opened::WrongPassword:
        outcome.error = FailureText::PdfWrongPassword;
        break;
    }
    return false;
}

} // namespace

WorkerOutcome RunPdfPasswordCheck(const QString &book, const QByteArray &password)
{
    WorkerOutcome outcome;
    PdfDocument pdf;
    outcome.ok = OpenPdf(pdf, book, password, outcome);
    return outcome;
}

WorkerOutcome RunPdfBackEnd(const QString &book, const QString &dir, const BookOptions &,
                            const QByteArray &password, WorkerReport &report)
{
    WorkerOutcome outcome;
    PdfDocument pdf;
    if (!OpenPdf(pdf, book, password, outcome))
        return outcome;
    const int count = pdf.pageCount();
    // Every page's name before any is written, so the reader has the page
    // list at once and shows the first page as soon as it is out.
    QStringList likely;
    for (int i = 0; i < count; ++i) {
        likely << pdf.likelyExtension(i);
        report.planned(PageName(i, count, likely.last()), false);
    }
    int unread = 0;
    for (int i = 0; i < count; ++i) {
        const PdfDocument::Picture picture = pdf.picture(i, likely.at(i));
        if (!picture.ok) {
            ++unread;
            report.progress(i + 1, count);
            continue;
        }
        const QString name = PageName(i, count, picture.extension);
        report.entry(name);
        report.started(name);
        const int fd = OpenExtractTarget(dir, name, true);
        if (fd < 0) {
            report.writeFailedIfFull(errno);
            if (report.writeFailure())
                return outcome;
            ++unread;
            continue;
        }
        const bool written = WriteAll(fd, picture.bytes);
        const int error = errno;
        ::close(fd);
        if (!written) {
            report.writeFailed(error);
            return outcome;
        }
        report.done(name);
        report.progress(i + 1, count);
    }
    if (unread)
        report.message(FailureText::PdfPagesUnread(unread));
    outcome.ok = unread < count;
    return outcome;
}
