// The PDF branch (.pdf): the worker writes one picture per page (see
// core/pdf/pdfbackend.h), naming them all before it writes any, so the pages
// are in the book state at once and each shows as soon as it is written; a
// scan of the workspace makes the lists at the end. A book that needs a
// password asks the sink for it, again after a wrong one; Cancel ends the
// open with a message.
#include "core/book/bookopener.h"

#include "core/archives/extractionclient.h"
#include "core/archives/failuretexts.h"
#include "core/base/vumo_error.h"
#include "core/book/booksink.h"

namespace {

// What the open ends with when the password question is cancelled.
const QString NoPassword =
    QStringLiteral("The PDF book was not opened: it cannot be read without its password.");

} // namespace

void BookOpener::runPdfBranch(const QString &F)
{
    startBranch();
    const QString &workDir = m_context.workDir;
    QByteArray password;
    for (;;) {
        QStringList planned;
        QStringList written;
        bool known = false;
        auto knowPages = [&] {
            if (known)
                return;
            known = true;
            m_context.pagesKnown(PagePaths(m_context, planned));
        };
        ExtractionClient sysPDF;
        QObject::connect(&sysPDF, &ExtractionClient::entryPlanned,
                         [&planned](const QString &path, bool) { planned << path; });
        QObject::connect(&sysPDF, &ExtractionClient::entryStarted,
                         [&](const QString &path) { written << workDir + path; });
        QObject::connect(&sysPDF, &ExtractionClient::entryDone, [&](const QString &path) {
            knowPages();
            m_context.pageWritten(workDir + path);
        });
        QObject::connect(&sysPDF, &ExtractionClient::progressed,
                         [this](qint64 done, qint64 total) {
                             m_sink.progress(int(done), int(total));
                         });
        QObject::connect(&sysPDF, &ExtractionClient::messageRaised,
                         [this](const QString &text) { m_sink.message(text); });
        sysPDF.setPassword(password);
        password.fill('\0');
        if (!runWorker(sysPDF, QStringLiteral("pdf"), F, m_context.options,
                       {FailureText::PdfNeedsPassword, FailureText::PdfWrongPassword}))
            return;
        if (!sysPDF.libraryFailure() && (sysPDF.error() == FailureText::PdfNeedsPassword ||
                                         sysPDF.error() == FailureText::PdfWrongPassword)) {
            const std::optional<QString> answer = m_sink.askPassword(sysPDF.error());
            if (!answer || answer->isEmpty())
                throw VumoError(NoPassword);
            password = answer->toUtf8();
            continue;
        }
        m_sink.progressDone();
        if (sysPDF.ok() && !sysPDF.libraryFailure()) {
            CollectPages(m_context, m_result);
            return;
        }
        // What a failed book left behind goes with the next book.
        m_result.extractedFiles = written;
        m_sink.message(FailureText::PdfCannotOpen);
        return;
    }
}
