// The PDF branch (.pdf): the worker writes one picture per page (see
// core/pdf/pdfbackend.h), naming them all before it writes any, so the pages
// are in the book state at once and each shows as soon as it is written; a
// scan of the workspace makes the lists at the end. A locked book's password
// is mostly asked before the open begins (pdflock.h); one the worker finds
// locked all the same asks the sink here, again after a wrong answer, and
// Cancel ends the open with a message.
#include "core/book/bookopener.h"

#include "core/archives/extractionclient.h"
#include "core/archives/failuretexts.h"
#include "core/base/vumo_error.h"
#include "core/book/booksink.h"

void BookOpener::runPdfBranch(const QString &F)
{
    startBranch();
    const QString &workDir = m_context.workDir;
    // A locked book was mostly asked for before the open began; the worker
    // still asks when it finds a lock that was not seen then.
    QByteArray password = m_context.password;
    m_context.password.fill('\0');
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
                throw VumoError(FailureText::PdfNoPassword);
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
