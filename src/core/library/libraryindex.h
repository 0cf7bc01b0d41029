#pragma once

#include "core/library/librarybook.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

struct sqlite3;
struct sqlite3_stmt;

// The library's index: an SQLite database (WAL mode, a schema version with
// migrations) of the folders the user added, the books found under them and
// the read marks. Where each book was left is not kept here: that is the
// reading places file Resume Books writes, so the reader and the library
// share one home for it. The window and vumo-library open the same file
// side by side; every write waits its turn for up to a few seconds.
class LibraryIndex {
public:
    // The schema this build writes; older files are migrated on open.
    static constexpr int kSchemaVersion = 1;

    // Opens (creating if needed) `file`. A file that is no database or
    // fails its check is moved aside and a new one made, whose folders come
    // from the side list kept beside it; message() then says so. A file that
    // cannot be written is opened read-only (browsing works, writes fail)
    // with a message; with no file and no folder to make one in, the index
    // is an empty one in memory.
    explicit LibraryIndex(const QString &file);
    ~LibraryIndex();
    LibraryIndex(const LibraryIndex &) = delete;
    LibraryIndex &operator=(const LibraryIndex &) = delete;

    static QString DefaultFile();   // $XDG_DATA_HOME/VumoReader/library.sqlite

    bool isOpen() const { return m_db != nullptr; }
    bool readOnly() const { return m_readOnly; }
    // What the user is told about the opening ("" when all went well), in
    // the language installed: the window's; vumo-library installs none and
    // prints it in English.
    const QString &message() const { return m_message; }
    const QString &file() const { return m_file; }
    QString lastError() const;

    // Folders, in the order they were added.
    QStringList folders() const;
    bool addFolder(const QString &path);

    // Every book, in path order.
    QList<LibraryBook> books() const;
    // Books whose file name, series, title or writer holds `text`
    // (case-insensitive for ASCII letters), in path order.
    QList<LibraryBook> search(const QString &text) const;
    // The book at `path` and the other books of its series group
    // (SeriesGroup()); empty when the index does not hold `path`.
    QList<LibraryBook> sameSeries(const QString &path) const;
    // path -> the few fields a rescan compares.
    struct Seen {
        qint64 id, size, mtime;
        LibraryBook::State state;
        QString contentKey;
    };
    QHash<QString, Seen> seen() const;

    // Writes go in one transaction each, begun and committed here; a kill
    // between them loses at most the open one.
    bool begin();
    bool commit();
    // Inserts or replaces the book of `book.path` (id, added and read mark
    // kept for a known path).
    bool putBook(const LibraryBook &book);
    // The book of `id` now lives at `path` (moved or renamed).
    bool moveBook(qint64 id, const QString &path);
    bool setState(qint64 id, LibraryBook::State state);
    bool setRead(const QString &path, bool read);
    // Drops the books marked missing; returns how many.
    int forgetMissing();

    bool integrityOk() const;

private:
    bool openFile(const QString &file, bool create);
    bool migrate();
    bool exec(const char *sql) const;
    bool writeFolderList() const;
    QList<LibraryBook> select(const QString &where, const QString &text) const;

    QString m_file;
    sqlite3 *m_db = nullptr;
    sqlite3_stmt *m_put = nullptr;   // putBook's statement
    bool m_readOnly = false;
    QString m_message;
};
