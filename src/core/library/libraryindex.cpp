/*
 * Keeps the library's folders and books in an SQLite database and answers queries on them. The
 * constructor opens the file, brings its schema up to date and checks it; a damaged file gives way
 * to a new one refilled from the folder list, and when no file can be used an empty database in
 * memory takes its place. The methods share one connection and the m_readOnly flag, which the
 * writing methods test before they change a row. Writes can be grouped between begin() and
 * commit(). Books are read by column position, so the column list and BookOfRow must change
 * together.
 */
#include "core/library/libraryindex.h"

#include "core/base/statefile.h"
#include "core/base/userfolders.h"
#include "core/library/libraryrecords.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QUrl>

#include <sqlite3.h>

namespace {

// Each migration takes the schema from its index to the next version.
const char *const kMigrations[] = {
    // 0 -> 1
    "CREATE TABLE folders(path TEXT PRIMARY KEY, added INTEGER NOT NULL);"
    "CREATE TABLE books(id INTEGER PRIMARY KEY, path TEXT NOT NULL UNIQUE,"
    " folder TEXT NOT NULL, size INTEGER NOT NULL, mtime INTEGER NOT NULL,"
    " ckey TEXT NOT NULL, kind TEXT NOT NULL, pages INTEGER NOT NULL, cover TEXT NOT NULL,"
    " state INTEGER NOT NULL, added INTEGER NOT NULL, read INTEGER NOT NULL DEFAULT 0,"
    " has_info INTEGER NOT NULL, series TEXT NOT NULL, number TEXT NOT NULL,"
    " volume INTEGER NOT NULL, title TEXT NOT NULL, writer TEXT NOT NULL,"
    " penciller TEXT NOT NULL, year INTEGER NOT NULL, summary TEXT NOT NULL,"
    " info_pages INTEGER NOT NULL, manga TEXT NOT NULL);"
    "CREATE INDEX books_ckey ON books(ckey);",
};
// migrate() indexes the array by schema version, so raising the version without adding a migration
// stops the build here.
static_assert(std::size(kMigrations) == LibraryIndex::kSchemaVersion);

// BookOfRow reads these by position, counted from 0: id is 0 and manga is 22. A column put in the
// middle shifts all that follow it.
const char kColumns[] =
    "id, path, folder, size, mtime, ckey, kind, pages, cover, state, added, read, has_info,"
    " series, number, volume, title, writer, penciller, year, summary, info_pages, manga";

// A prepared statement that finalises itself.
class Statement {
public:
    // A failed prepare leaves m_stmt null; row() and done() then return false, so a caller sees no
    // rows or a failed write.
    Statement(sqlite3 *db, const char *sql)
    {
        if (db)
            sqlite3_prepare_v2(db, sql, -1, &m_stmt, nullptr);
    }
    // A statement kept by the index for reuse: reset, not finalised, at the end.
    explicit Statement(sqlite3_stmt *kept) : m_stmt(kept), m_kept(true) {}
    // A kept statement must be reset before it can be bound again. Its handle outlives this object
    // and is finalised by the index's destructor.
    ~Statement()
    {
        if (!m_kept)
            sqlite3_finalize(m_stmt);
        else if (m_stmt) {
            sqlite3_reset(m_stmt);
            sqlite3_clear_bindings(m_stmt);
        }
    }
    Statement(const Statement &) = delete;
    Statement &operator=(const Statement &) = delete;

    bool ok() const { return m_stmt != nullptr; }
    // Parameters count from 1, while the columns read by integer() and text() count from 0.
    void bind(int i, const QString &text)
    {
        const QByteArray utf8 = text.toUtf8();
        // SQLITE_TRANSIENT makes SQLite take its own copy, which it needs because utf8 is gone
        // when this function returns.
        sqlite3_bind_text(m_stmt, i, utf8.constData(), int(utf8.size()), SQLITE_TRANSIENT);
    }
    void bind(int i, qint64 value) { sqlite3_bind_int64(m_stmt, i, value); }
    // Each call moves one row on. An error ends a caller's loop just as the last row does.
    bool row() { return m_stmt && sqlite3_step(m_stmt) == SQLITE_ROW; }
    // For statements that return no rows: this call is what runs them.
    bool done() { return m_stmt && sqlite3_step(m_stmt) == SQLITE_DONE; }
    qint64 integer(int i) const { return sqlite3_column_int64(m_stmt, i); }
    QString text(int i) const
    {
        // SQLite's pointer is good only until the next step or reset, so the text is copied into a
        // QString.
        return QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(m_stmt, i)),
                                 sqlite3_column_bytes(m_stmt, i));
    }

private:
    sqlite3_stmt *m_stmt = nullptr;
    bool m_kept = false;
};

LibraryBook BookOfRow(const Statement &s)
{
    LibraryBook b;
    b.id = s.integer(0);
    b.path = s.text(1);
    b.folder = s.text(2);
    b.size = s.integer(3);
    b.mtime = s.integer(4);
    b.contentKey = s.text(5);
    b.kind = s.text(6);
    b.pages = int(s.integer(7));
    b.cover = s.text(8);
    b.state = LibraryBook::State(s.integer(9));
    b.added = s.integer(10);
    b.read = s.integer(11) != 0;
    b.hasInfo = s.integer(12) != 0;
    b.info.series = s.text(13);
    b.info.number = s.text(14);
    b.info.volume = int(s.integer(15));
    b.info.title = s.text(16);
    b.info.writer = s.text(17);
    b.info.penciller = s.text(18);
    b.info.year = int(s.integer(19));
    b.info.summary = s.text(20);
    b.info.pageCount = int(s.integer(21));
    b.info.manga = s.text(22);
    return b;
}

// `text` matched literally by LIKE ... ESCAPE '\\'.
QString LikeEscaped(QString text)
{
    // The backslash goes first; done last, it would double the ones put before % and _. "50%_a"
    // becomes "50\%\_a".
    return text.replace(QLatin1Char('\\'), QLatin1String("\\\\"))
        .replace(QLatin1Char('%'), QLatin1String("\\%"))
        .replace(QLatin1Char('_'), QLatin1String("\\_"));
}

// The folders are also kept in a small list beside the index, so a damaged
// index is rebuilt from them.
QString FolderListOf(const QString &file) { return file + QStringLiteral(".folders.json"); }

} // namespace

QString LibraryIndex::DefaultFile()
{
    return UserDataRoot() + QStringLiteral("/library.sqlite");
}

// Ends with a usable connection in the normal cases: the file itself, a new file in its place, or
// memory. m_message is set when the index is anything but a writable one found in order.
LibraryIndex::LibraryIndex(const QString &file) : m_file(file)
{
    QDir().mkpath(QFileInfo(file).absolutePath());
    // The order matters: migrate() creates the tables of a new file, and only an index that passes
    // both steps before it is checked in full.
    if (openFile(file, true) && migrate() && integrityOk())
        return;
    // An index taken as read-only is not moved; it goes on to the database in memory below.
    if (m_db && !m_readOnly) {
        // Not a database, or a damaged one: moved aside, never deleted.
        sqlite3_close(m_db);
        m_db = nullptr;
        const QString aside =
            file + QStringLiteral(".damaged-") +
            QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyyMMddHHmmss"));
        // SQLite finds these two files by the database's name, so left here they would be taken
        // for the new file's own.
        QFile::remove(file + QStringLiteral("-wal"));
        QFile::remove(file + QStringLiteral("-shm"));
        if (QFile::rename(file, aside) && openFile(file, true) && migrate()) {
            m_message = QCoreApplication::translate(
                            "LibraryIndex",
                            "The library index was damaged. It was moved to %1 and the library "
                            "is rebuilt from its folders: scan them again.")
                            .arg(aside);
            begin();
            // The list is read in full before the loop, because addFolder() rewrites that same
            // file with the folders added so far.
            const QJsonArray folders = ReadStateList(FolderListOf(file));
            for (const QJsonValue &value : folders)
                addFolder(value.toString());
            commit();
            return;
        }
    }
    if (m_db) {
        sqlite3_close(m_db);
        m_db = nullptr;
    }
    {
        // Nowhere to keep an index: an empty one in memory, so the window
        // still works.
        sqlite3_open(":memory:", &m_db);
        // openFile() or migrate() may have set the flag, and migrate() creates no tables while it
        // is set. It is set again afterwards so that writes are refused.
        m_readOnly = false;
        migrate();
        m_readOnly = true;
        m_message = QCoreApplication::translate("LibraryIndex",
                                                "The library index %1 cannot be opened or "
                                                "created. The library is empty and nothing is "
                                                "kept.")
                        .arg(file);
    }
}

LibraryIndex::~LibraryIndex()
{
    // The statement goes first: sqlite3_close() does not close a connection that still has
    // unfinalised statements.
    sqlite3_finalize(m_put);
    sqlite3_close(m_db);
}

// Takes the file for writing when both it and its folder allow that, since WAL keeps further files
// beside the database. Otherwise an existing file is opened read-only, and `create` plays no part.
bool LibraryIndex::openFile(const QString &file, bool create)
{
    const QFileInfo info(file);
    const bool writable = QFileInfo(info.absolutePath()).isWritable() &&
                          (!info.exists() || info.isWritable());
    if (writable) {
        const QByteArray name = QFile::encodeName(file);
        const int flags = SQLITE_OPEN_READWRITE | (create ? SQLITE_OPEN_CREATE : 0);
        if (sqlite3_open_v2(name.constData(), &m_db, flags, nullptr) != SQLITE_OK) {
            // SQLite usually hands out a connection even when the open fails, and it has to be
            // closed all the same.
            sqlite3_close(m_db);
            m_db = nullptr;
            return false;
        }
        // Waits up to 10 seconds for a lock another connection holds, instead of failing at once.
        sqlite3_busy_timeout(m_db, 10000);
        // A file that is no database fails here; the caller's check moves
        // it aside.
        return exec("PRAGMA journal_mode=WAL") && exec("PRAGMA synchronous=NORMAL");
    }
    if (!info.exists())
        return false;
    // A file we may not write, or in a folder we may not write (where the
    // journal cannot go): read as it stands.
    const QByteArray uri = "file:" + QUrl::toPercentEncoding(file, "/") + "?immutable=1";
    // With immutable=1 SQLite reads without locks or files beside the database. The path is
    // percent-encoded except for its slashes, since a raw # or ? would end the file name: "a#b" is
    // passed as "a%23b".
    if (sqlite3_open_v2(uri.constData(), &m_db, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI,
                        nullptr) != SQLITE_OK) {
        sqlite3_close(m_db);
        m_db = nullptr;
        return false;
    }
    m_readOnly = true;
    m_message =
        QCoreApplication::translate("LibraryIndex", "The library index %1 cannot be written. The "
                                                    "library can be browsed, but nothing is added, "
                                                    "scanned or marked.")
            .arg(file);
    return true;
}

// True when the tables can be used as they are now, which includes a newer schema taken as
// read-only.
bool LibraryIndex::migrate()
{
    Statement version(m_db, "PRAGMA user_version");
    if (!version.row())
        return false;
    int at = int(version.integer(0));
    if (at > kSchemaVersion) {
        m_readOnly = true;
        m_message = QCoreApplication::translate(
            "LibraryIndex", "The library index was written by a newer version; it is only read.");
        return true;
    }
    if (at == kSchemaVersion)
        return true;
    // The version is too low at this point, so this returns false: an older index that cannot be
    // written cannot be upgraded.
    if (m_readOnly)
        return at == kSchemaVersion;
    for (; at < kSchemaVersion; ++at) {
        // The version number rises in the same transaction as the tables, so an upgrade that is
        // cut short leaves the old version and runs again at the next open. A new file starts at
        // version 0 and runs every migration.
        const QByteArray sql = QByteArray("BEGIN IMMEDIATE;") + kMigrations[at] +
                               "PRAGMA user_version=" + QByteArray::number(at + 1) + ";COMMIT;";
        if (!exec(sql.constData())) {
            // A statement that fails midway leaves the transaction open, which would block the
            // next BEGIN.
            exec("ROLLBACK");
            return false;
        }
    }
    return true;
}

bool LibraryIndex::exec(const char *sql) const
{
    return m_db && sqlite3_exec(m_db, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

QString LibraryIndex::lastError() const
{
    return m_db ? QString::fromUtf8(sqlite3_errmsg(m_db)) : m_message;
}

bool LibraryIndex::integrityOk() const
{
    Statement check(m_db, "PRAGMA integrity_check");
    // A sound database gives the single row "ok"; otherwise the first row already describes a
    // problem, so one row is enough.
    return check.row() && check.text(0) == QLatin1String("ok");
}

QStringList LibraryIndex::folders() const
{
    QStringList out;
    Statement s(m_db, "SELECT path FROM folders ORDER BY added, path");
    while (s.row())
        out << s.text(0);
    return out;
}

bool LibraryIndex::addFolder(const QString &path)
{
    if (m_readOnly)
        return false;
    Statement s(m_db, "INSERT OR IGNORE INTO folders(path, added) VALUES(?, ?)");
    // "/a/b/" and "/a/./b" are both stored as "/a/b", so the primary key catches the repeat and
    // the first row keeps its time.
    s.bind(1, QDir::cleanPath(QFileInfo(path).absoluteFilePath()));
    s.bind(2, QDateTime::currentMSecsSinceEpoch());
    // Also true for a folder already listed, as an ignored insert still ends in SQLITE_DONE.
    return s.done() && writeFolderList();
}

bool LibraryIndex::writeFolderList() const
{
    QJsonArray list;
    for (const QString &folder : folders())
        list.append(folder);
    return WriteStateList(FolderListOf(m_file), list);
}

// `where` becomes part of the SQL, so it must be fixed text from this class; a value from outside
// goes in `text`, bound as ?1.
QList<LibraryBook> LibraryIndex::select(const QString &where, const QString &text) const
{
    QList<LibraryBook> out;
    const QByteArray sql = QByteArray("SELECT ") + kColumns + " FROM books " + where.toUtf8() +
                           " ORDER BY path";
    Statement s(m_db, sql.constData());
    // A null string means the clause has no parameter; an empty one that is not null is still
    // bound.
    if (!text.isNull())
        s.bind(1, text);
    while (s.row())
        out << BookOfRow(s);
    return out;
}

QList<LibraryBook> LibraryIndex::books() const
{
    return select(QString(), QString());
}

QList<LibraryBook> LibraryIndex::search(const QString &text) const
{
    // "50%" gives the pattern "%50\%%", and an empty text matches every book. For the name of
    // "/a/b.cbz", rtrim strips the characters of "ab.cbz" from the right up to the last slash;
    // that leaves "/a/", and removing it from the path leaves "b.cbz".
    const QString pattern = QLatin1Char('%') + LikeEscaped(text) + QLatin1Char('%');
    // The file name is the path's part after its last separator.
    return select(QStringLiteral(
                      "WHERE replace(path, rtrim(path, replace(path, '/', '')), '') "
                      "LIKE ?1 ESCAPE '\\' OR series LIKE ?1 ESCAPE '\\' "
                      "OR title LIKE ?1 ESCAPE '\\' OR writer LIKE ?1 ESCAPE '\\'"),
                  pattern);
}

QList<LibraryBook> LibraryIndex::sameSeries(const QString &path) const
{
    // A path the index does not hold gives an empty list.
    const QList<LibraryBook> itself = select(QStringLiteral("WHERE path = ?1"), path);
    if (itself.isEmpty())
        return {};
    const QString group = SeriesGroup(itself.first());
    // Narrowed by SQL (series, or the folder for books without one), then
    // matched exactly as series order groups them.
    const QList<LibraryBook> near =
        itself.first().info.series.isEmpty()
            ? select(QStringLiteral("WHERE series = '' AND path LIKE ?1 ESCAPE '\\'"),
                     LikeEscaped(group + QLatin1Char('/')) + QLatin1Char('%'))
            : select(QStringLiteral("WHERE series = ?1 COLLATE NOCASE"), itself.first().info.series);
    QList<LibraryBook> out;
    // The SQL can let in too much: a pattern "/c/X/%" also matches books in folders below /c/X.
    for (const LibraryBook &b : near)
        if (SeriesGroup(b).compare(group, Qt::CaseInsensitive) == 0)
            out << b;
    return out;
}

QHash<QString, LibraryIndex::Seen> LibraryIndex::seen() const
{
    QHash<QString, Seen> out;
    // The path comes first here because it is the hash key, so these positions differ from those
    // of kColumns.
    Statement s(m_db, "SELECT path, id, size, mtime, state, ckey FROM books");
    while (s.row())
        out.insert(s.text(0), Seen{s.integer(1), s.integer(2), s.integer(3),
                                   LibraryBook::State(s.integer(4)), s.text(5)});
    return out;
}

bool LibraryIndex::begin()
{
    // IMMEDIATE takes the write lock now, so a clash with another writer shows here and not
    // halfway through the writes. Transactions do not nest: a second begin() before commit()
    // fails.
    return !m_readOnly && exec("BEGIN IMMEDIATE");
}

bool LibraryIndex::commit()
{
    return exec("COMMIT");
}

// Inserts the book, or updates the row that has its path. An update leaves id, added and the read
// mark alone; b.id and b.read are not written at all, so a new row starts unread.
bool LibraryIndex::putBook(const LibraryBook &b)
{
    if (m_readOnly)
        return false;
    // Prepared once: a scan writes thousands.
    if (!m_put)
        sqlite3_prepare_v3(m_db,
                           "INSERT INTO books(path, folder, size, mtime, ckey, kind, pages, cover, state,"
                           " added, has_info, series, number, volume, title, writer, penciller, year,"
                           " summary, info_pages, manga) VALUES(?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10,"
                           " ?11, ?12, ?13, ?14, ?15, ?16, ?17, ?18, ?19, ?20, ?21)"
                           " ON CONFLICT(path) DO UPDATE SET folder=?2, size=?3, mtime=?4, ckey=?5,"
                           " kind=?6, pages=?7, cover=?8, state=?9, has_info=?11, series=?12, number=?13,"
                           " volume=?14, title=?15, writer=?16, penciller=?17, year=?18, summary=?19,"
                           " info_pages=?20, manga=?21",
                           -1, SQLITE_PREPARE_PERSISTENT, &m_put, nullptr);
    // Its destructor resets m_put for the next book. If the prepare failed, m_put stays null,
    // done() returns false and the next call prepares again.
    Statement s(m_put);
    s.bind(1, b.path);
    s.bind(2, b.folder);
    s.bind(3, b.size);
    s.bind(4, b.mtime);
    s.bind(5, b.contentKey);
    s.bind(6, b.kind);
    s.bind(7, qint64(b.pages));
    s.bind(8, b.cover);
    s.bind(9, qint64(b.state));
    // 0 stands for now. The value counts only for a new row, since the update part leaves `added`
    // out.
    s.bind(10, b.added ? b.added : QDateTime::currentMSecsSinceEpoch());
    s.bind(11, qint64(b.hasInfo));
    s.bind(12, b.info.series);
    s.bind(13, b.info.number);
    s.bind(14, qint64(b.info.volume));
    s.bind(15, b.info.title);
    s.bind(16, b.info.writer);
    s.bind(17, b.info.penciller);
    s.bind(18, qint64(b.info.year));
    s.bind(19, b.info.summary);
    s.bind(20, qint64(b.info.pageCount));
    s.bind(21, b.info.manga);
    return s.done();
}

// Only the path changes, so the row keeps its id and read mark. Paths are unique: if another row
// already has this one, the update fails and the result is false.
bool LibraryIndex::moveBook(qint64 id, const QString &path)
{
    Statement s(m_db, "UPDATE books SET path=?1 WHERE id=?2");
    s.bind(1, path);
    s.bind(2, id);
    // The flag is tested first because done() is what runs the update.
    return !m_readOnly && s.done();
}

bool LibraryIndex::setState(qint64 id, LibraryBook::State state)
{
    Statement s(m_db, "UPDATE books SET state=?1 WHERE id=?2");
    s.bind(1, qint64(state));
    s.bind(2, id);
    // True also when no row has this id, since an update of no rows still succeeds.
    return !m_readOnly && s.done();
}

bool LibraryIndex::setRead(const QString &path, bool read)
{
    Statement s(m_db, "UPDATE books SET read=?1 WHERE path=?2");
    s.bind(1, qint64(read));
    s.bind(2, path);
    // The count tells whether the path is known: it is 1 even if the mark already had this value,
    // and 0 when no book has the path.
    return !m_readOnly && s.done() && sqlite3_changes(m_db) == 1;
}

int LibraryIndex::forgetMissing()
{
    // 1 is State::Missing. The enum's numbers are stored in the table, so they must not be
    // reassigned. A result of 0 means either a failure or nothing to delete.
    if (m_readOnly || !exec("DELETE FROM books WHERE state=1"))
        return 0;
    return sqlite3_changes(m_db);
}
