// The reader's parsing of the worker's reports (WorkerProtocol::Decoder): the
// input is what arrives on the pipe, after one byte that sets how it is cut
// into reads. Checks that the records and the failure do not depend on how
// the bytes were cut, that nothing follows a failure, and that every entry
// the reader accepts names a place inside the workspace.
#include "core/archives/extractsafety.h"
#include "core/archives/workerprotocol.h"

#include <QDir>
#include <QList>

#include <cstdio>
#include <cstdlib>

using namespace WorkerProtocol;

namespace {

[[noreturn]] void Fail(const char *what)
{
    std::fprintf(stderr, "*** %s\n", what);
    std::abort();
}

QByteArray Describe(const Parsed &r)
{
    return QByteArray(1, char(r.type)) + ' ' + r.text.toUtf8() + ' ' + char('0' + r.flag) + ' '
           + QByteArray::number(r.done) + ' ' + QByteArray::number(r.total) + '\n';
}

QByteArray Decode(const QByteArray &stream, qsizetype step)
{
    Decoder decoder;
    QByteArray out;
    const QString base = QStringLiteral("/workspace/");
    // The reader stops reading the pipe once the decoder has failed.
    for (qsizetype at = 0; at < stream.size() && !decoder.failed(); at += step) {
        decoder.feed(stream.mid(at, step));
        while (const auto rec = decoder.next()) {
            if (decoder.failed())
                Fail("a record came after the failure");
            if (rec->type == Record::Entry) {
                if (rec->text.isEmpty() || SafeRelativePath(rec->text) != rec->text)
                    Fail("an unsafe entry was accepted");
                const QString full = QDir::cleanPath(base + rec->text);
                if (!full.startsWith(base))
                    Fail("an entry leads outside the workspace");
            }
            out += Describe(*rec);
        }
    }
    if (decoder.next())
        Fail("a record came out of nothing");
    out += decoder.failed() ? "failed " + decoder.failure().toUtf8() : QByteArray("open");
    out += decoder.hasPendingBytes() ? " pending" : "";
    return out;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 1)
        return 0;
    const qsizetype step = qsizetype(data[0] % 64) + 1;
    const QByteArray stream(reinterpret_cast<const char *>(data + 1), qsizetype(size - 1));
    const QByteArray whole = Decode(stream, qMax<qsizetype>(stream.size(), 1));
    const QByteArray pieces = Decode(stream, step);
    if (whole != pieces) {
        std::fprintf(stderr, "whole:\n%s\npieces of %lld:\n%s\n", whole.constData(),
                     static_cast<long long>(step), pieces.constData());
        Fail("the records depend on how the bytes arrive");
    }
    return 0;
}
