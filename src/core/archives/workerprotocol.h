#pragma once

#include "core/pages/bookoptions.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>

// The records the extraction worker writes to its standard output and the
// reader parses. A record is one type byte, a 32-bit little-endian payload
// length and the payload; names travel as UTF-8, so any name the worker can
// decode reaches the reader unharmed. The first record of every run is Hello,
// the last one End.
namespace WorkerProtocol {

enum class Record : char {
    Hello = 'H',      // payload: HelloText
    Planned = 'L',    // as Entry: an entry the back-end will meet, sent before any
                      // data so the reader knows the pages early; Entry still follows
    Entry = 'E',      // u8 flags (bit 0: folder), UTF-8 path relative to DIR
    Started = 'S',    // UTF-8 path relative to DIR of the entry being written
    Stored = 'N',     // UTF-8 stored path, folders included, of the entry just
                      // listed, which is written without its folders
    Progress = 'P',   // i64 done, i64 total (little-endian)
    Message = 'M',    // UTF-8 text the user is shown
    Alive = 'A',      // empty: still working (a long entry), nothing to show
    Done = 'F',       // UTF-8 path relative to DIR of a file now complete, never written again
    End = 'D',        // u8 result (1 success), UTF-8 error text ending the open
};

inline constexpr char HelloText[] = "vumo-worker 1";
// No record we write comes near this; anything bigger is garbage on the pipe.
inline constexpr quint32 MaxPayload = 256 * 1024;
inline constexpr int HeaderSize = 5;

QByteArray Encode(Record type, const QByteArray &payload);
QByteArray EncodeEntry(const QString &path, bool folder, Record type = Record::Entry);
QByteArray EncodeProgress(qint64 done, qint64 total);
QByteArray EncodeEnd(bool ok, const QString &error);

// What the reader asks of the worker: `--worker KIND BOOK DIR`, then the
// switches of the options that are on (BookOptions::Switches), in that order,
// and last `--password-stdin` when the worker is to read the book's password
// from its standard input (a password never goes on a command line, where
// any user of the machine could read it). A back-end gets the options the
// open runs with.
struct Request {
    QString kind;
    QString book;
    QString dir;
    BookOptions options;
    bool passwordOnStdin = false;
};
inline constexpr char PasswordSwitch[] = "--password-stdin";
QStringList RequestArguments(const Request &request);
// The request in a worker's arguments (the program's name left out); nothing
// when they are not exactly what RequestArguments gives for one.
std::optional<Request> ParseRequest(const QStringList &arguments);

// One parsed record.
struct Parsed {
    Record type = Record::Hello;
    QString text;          // path, message or error
    bool flag = false;     // Entry, Planned: folder; End: success
    qint64 done = 0, total = 0;
};

// Splits a byte stream into records. feed() appends bytes; next() returns the
// next complete record, nothing when more bytes are needed, and sets failed()
// (for good) on anything that is not a well-formed record of ours.
class Decoder {
public:
    void feed(const QByteArray &bytes) { m_buffer.append(bytes); }
    std::optional<Parsed> next();
    bool failed() const { return m_failed; }
    const QString &failure() const { return m_failure; }
    bool hasPendingBytes() const { return !m_buffer.isEmpty(); }

private:
    std::optional<Parsed> fail(const QString &why);
    QByteArray m_buffer;
    bool m_sawHello = false;
    bool m_failed = false;
    QString m_failure;
};

}   // namespace WorkerProtocol
