#include "core/archives/workerprotocol.h"

#include "core/archives/extractsafety.h"

#include <QStringDecoder>
#include <QtEndian>

namespace WorkerProtocol {

QByteArray Encode(Record type, const QByteArray &payload)
{
    QByteArray out;
    out.reserve(HeaderSize + payload.size());
    out.append(char(type));
    char len[4];
    qToLittleEndian<quint32>(quint32(payload.size()), len);
    out.append(len, 4);
    out.append(payload);
    return out;
}

QByteArray EncodeEntry(const QString &path, bool folder, Record type)
{
    QByteArray payload(1, folder ? '\1' : '\0');
    payload.append(path.toUtf8());
    return Encode(type, payload);
}

QByteArray EncodeProgress(qint64 done, qint64 total)
{
    char buf[16];
    qToLittleEndian<qint64>(done, buf);
    qToLittleEndian<qint64>(total, buf + 8);
    return Encode(Record::Progress, QByteArray(buf, 16));
}

QByteArray EncodeEnd(bool ok, const QString &error)
{
    QByteArray payload(1, ok ? '\1' : '\0');
    payload.append(error.toUtf8());
    return Encode(Record::End, payload);
}

QStringList RequestArguments(const Request &request)
{
    QStringList arguments{QStringLiteral("--worker"), request.kind, request.book, request.dir};
    for (const BookOptions::Switch &s : BookOptions::Switches)
        if (request.options.*s.option)
            arguments << QLatin1String(s.name);
    if (request.passwordOnStdin)
        arguments << QLatin1String(PasswordSwitch);
    return arguments;
}

std::optional<Request> ParseRequest(const QStringList &arguments)
{
    if (arguments.size() < 4 || arguments.at(0) != QLatin1String("--worker"))
        return std::nullopt;
    Request request{arguments.at(1), arguments.at(2), arguments.at(3), {}};
    QStringList switches = arguments.mid(4);
    if (!switches.isEmpty() && switches.last() == QLatin1String(PasswordSwitch)) {
        request.passwordOnStdin = true;
        switches.removeLast();
    }
    for (const QString &a : switches) {
        const BookOptions::Switch *s = BookOptions::SwitchNamed(a);
        if (!s)
            return std::nullopt;
        request.options.*s->option = true;
    }
    // Only the form the reader writes: no switch twice, none out of order.
    if (RequestArguments(request) != arguments)
        return std::nullopt;
    return request;
}

std::optional<Parsed> Decoder::fail(const QString &why)
{
    m_failed = true;
    m_failure = why;
    m_buffer.clear();
    return std::nullopt;
}

// Strict UTF-8 without NUL: our worker never sends anything else.
static bool DecodeText(QByteArrayView bytes, QString *out)
{
    if (bytes.contains('\0'))
        return false;
    QStringDecoder dec(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    *out = dec.decode(bytes);
    return !dec.hasError();
}

std::optional<Parsed> Decoder::next()
{
    if (m_failed || m_buffer.size() < HeaderSize)
        return std::nullopt;
    const char type = m_buffer.at(0);
    const quint32 len = qFromLittleEndian<quint32>(m_buffer.constData() + 1);
    if (len > MaxPayload)
        return fail(QStringLiteral("oversized record"));
    if (m_buffer.size() < qsizetype(HeaderSize + len))
        return std::nullopt;
    const QByteArrayView payload(m_buffer.constData() + HeaderSize, qsizetype(len));
    Parsed rec;
    rec.type = Record(type);
    bool ok = true;
    switch (rec.type) {
    case Record::Hello:
        ok = !m_sawHello && payload == QByteArrayView(HelloText);
        m_sawHello = true;
        break;
    case Record::Entry:
    case Record::Planned:
        // Entries name what lands in the workspace, so they must be paths we
        // would write ourselves.
        ok = len >= 1 && quint8(payload[0]) <= 1 && DecodeText(payload.sliced(1), &rec.text)
             && !rec.text.isEmpty() && SafeRelativePath(rec.text) == rec.text;
        rec.flag = ok && payload[0] == 1;
        break;
    case Record::Started:
        ok = DecodeText(payload, &rec.text);
        break;
    case Record::Stored:
    case Record::Done:
        ok = DecodeText(payload, &rec.text) && !rec.text.isEmpty()
             && SafeRelativePath(rec.text) == rec.text;
        break;
    case Record::Progress:
        ok = len == 16;
        if (ok) {
            rec.done = qFromLittleEndian<qint64>(payload.data());
            rec.total = qFromLittleEndian<qint64>(payload.data() + 8);
        }
        break;
    case Record::Message:
        ok = DecodeText(payload, &rec.text);
        break;
    case Record::Alive:
        ok = len == 0;
        break;
    case Record::End:
        ok = len >= 1 && quint8(payload[0]) <= 1 && DecodeText(payload.sliced(1), &rec.text);
        rec.flag = ok && payload[0] == 1;
        break;
    default:
        return fail(QStringLiteral("unknown record"));
    }
    if (!ok || (!m_sawHello))
        return fail(QStringLiteral("malformed record"));
    m_buffer.remove(0, HeaderSize + qsizetype(len));
    return rec;
}

}   // namespace WorkerProtocol
