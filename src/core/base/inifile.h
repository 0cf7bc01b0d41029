#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringView>

// A Windows-style ini file ("[Section]" headers, "key=value" lines), as the
// settings and the bookmark files use it.
//
// - Section and key names are matched without regard to case; the first
//   matching section and key win, as with the classic profile functions.
// - Writing a value that exists replaces it in place (keeping the stored
//   spelling of its name); a new key goes after the last line of its section,
//   a new section at the end of the file. Every other line, comments and
//   unknown content included, is written back byte for byte.
// - Values are read with surrounding blanks removed and cut to 2047 characters.
// - A missing, unreadable or damaged file reads as empty, so every read gives
//   its default.
// - save() writes CR LF line ends and replaces the file atomically, so a
//   crash never leaves half a file behind.
//
// Use: construct (reads the file), read or write, save(). Nothing is kept open.
class IniFile {
public:
    static constexpr int MaxValueLength = 2047;

    explicit IniFile(const QString &path);

    const QString &path() const { return m_path; }

    bool contains(const QString &section, const QString &key) const;
    // The value as stored (trimmed, cut to MaxValueLength), or `def`.
    QString readString(const QString &section, const QString &key,
                       const QString &def = QString()) const;
    // The value as an integer (see parseInteger), or `def` when the value is
    // missing or is not a number.
    int readInteger(const QString &section, const QString &key, int def) const;

    // Sets a value in memory. Refuses (returns false, changes nothing) names
    // or values that the format cannot hold: line breaks anywhere, a "]" in a
    // section name, a "=" in a key, empty names.
    bool writeString(const QString &section, const QString &key, const QString &value);
    bool writeInteger(const QString &section, const QString &key, int value);
    // Takes a key's line out of the file (in memory); false when there was none.
    // The section's header stays, even when nothing is left under it.
    bool remove(const QString &section, const QString &key);

    // Writes the whole file; false when it could not be written (the old file
    // then stays as it was). errorString() says why.
    bool save();
    QString errorString() const { return m_error; }

    // The file's text as save() would write it.
    QByteArray toBytes() const;

    // Decimal with an optional sign, or hexadecimal after "0x", "0X" or "$"
    // (up to 32 bits, wrapping into the signed range as the classic readers
    // do). Anything else, including an empty text, is not a number.
    static bool parseInteger(QStringView text, int *value);

private:
    struct Found {
        qsizetype sectionLine = -1; // the header line of the section
        qsizetype keyLine = -1;     // the key's line
        qsizetype lastLine = -1;    // the last non-blank line of the section
    };
    Found find(const QString &section, const QString &key) const;

    QString m_path;
    QList<QByteArray> m_lines; // without line ends
    QString m_error;
};
