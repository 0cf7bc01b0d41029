/*
 * Keeps an ini file as a list of raw lines and answers reads and writes by searching that list
 * afresh each time, so there is no index to keep in step. The constructor fills the list; find()
 * locates a section and key, and the methods that read, write or remove a value act on the line
 * numbers it returns. Edits stay in memory until save() joins the lines and replaces the file.
 */
#include "core/base/inifile.h"

#include <QFile>
#include <QSaveFile>

namespace {

// Editors may start a file with a UTF-8 byte order mark; it is no part of a name.
QByteArray withoutBom(const QByteArray &line)
{
    return line.startsWith("\xEF\xBB\xBF") ? line.mid(3) : line;
}

// "[name]" (a missing "]" still counts, as the classic readers allow).
bool sectionHeader(const QByteArray &line, QString *name)
{
    const QByteArray t = withoutBom(line).trimmed();
    if (!t.startsWith('['))
        return false;
    // Without a "]" the end is the text's size, so the name runs to the end of the line: "[Keys"
    // gives "Keys".
    qsizetype end = t.indexOf(']');
    if (end < 0)
        end = t.size();
    *name = QString::fromUtf8(t.mid(1, end - 1)).trimmed();
    return true;
}

// "key=value": the key and the value's start. Comment lines have no key.
bool keyLine(const QByteArray &line, QString *key, qsizetype *valueStart = nullptr)
{
    const qsizetype eq = line.indexOf('=');
    if (eq < 0)
        return false;
    const QByteArray k = withoutBom(line.left(eq)).trimmed();
    if (k.isEmpty() || k.startsWith(';'))
        return false;
    *key = QString::fromUtf8(k);
    if (valueStart)
        *valueStart = eq + 1;
    return true;
}

bool sameName(const QString &a, const QString &b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

bool hasLineBreak(const QString &s)
{
    return s.contains(QLatin1Char('\n')) || s.contains(QLatin1Char('\r'));
}

} // namespace

IniFile::IniFile(const QString &path) : m_path(path)
{
    QFile file(path);
    if (path.isEmpty() || !file.open(QIODevice::ReadOnly))
        return; // missing or unreadable: an empty file
    const QByteArray data = file.readAll();
    if (file.error() != QFile::NoError)
        return;
    if (data.isEmpty())
        return;
    // Accept CR LF, LF and lone CR line ends.
    QByteArray normalised = data;
    // The CR LF pairs must go first; otherwise their CR would turn into a second LF and a blank
    // line would follow each line.
    normalised.replace("\r\n", "\n");
    normalised.replace('\r', '\n');
    m_lines = normalised.split('\n');
    // Text ending in a line break splits into one empty element too many. Left in, it would add a
    // blank line to the file on each load and save.
    if (!m_lines.isEmpty() && m_lines.last().isEmpty())
        m_lines.removeLast();
}

IniFile::Found IniFile::find(const QString &section, const QString &key) const
{
    Found f;
    QString name;
    for (qsizetype i = 0; i < m_lines.size(); ++i) {
        const QByteArray &line = m_lines.at(i);
        if (sectionHeader(line, &name)) {
            if (f.sectionLine >= 0)
                break; // the end of the first matching section
            // lastLine starts at the header, so the first key written to an empty section lands
            // directly below it.
            if (sameName(name, section))
                f.sectionLine = f.lastLine = i;
            continue;
        }
        if (f.sectionLine < 0)
            continue;
        // Blank lines do not move lastLine, so a new key goes above the blank lines that part this
        // section from the next. The scan runs on after the key is found because lastLine is still
        // needed.
        if (!line.trimmed().isEmpty())
            f.lastLine = i;
        if (f.keyLine < 0 && keyLine(line, &name) && sameName(name, key))
            f.keyLine = i;
    }
    return f;
}

bool IniFile::contains(const QString &section, const QString &key) const
{
    return find(section, key).keyLine >= 0;
}

QString IniFile::readString(const QString &section, const QString &key, const QString &def) const
{
    const Found f = find(section, key);
    if (f.keyLine < 0)
        return def;
    const QByteArray &line = m_lines.at(f.keyLine);
    QString k;
    qsizetype start = 0;
    keyLine(line, &k, &start);
    return QString::fromUtf8(line.mid(start).trimmed()).left(MaxValueLength);
}

int IniFile::readInteger(const QString &section, const QString &key, int def) const
{
    int value = 0;
    if (!contains(section, key) || !parseInteger(readString(section, key), &value))
        return def;
    return value;
}

bool IniFile::parseInteger(QStringView text, int *value)
{
    text = text.trimmed();
    bool negative = false;
    if (!text.isEmpty() && (text.front() == u'-' || text.front() == u'+')) {
        negative = text.front() == u'-';
        text = text.mid(1);
    }
    int base = 10;
    if (text.startsWith(u'$')) {
        base = 16;
        text = text.mid(1);
    } else if (text.startsWith(u"0x", Qt::CaseInsensitive)) {
        base = 16;
        text = text.mid(2);
    }
    if (text.isEmpty())
        return false;
    qint64 n = 0;
    for (QChar c : text) {
        const int digit = c.isDigit() ? c.unicode() - '0'
                          : (base == 16 && c.toLower() >= u'a' && c.toLower() <= u'f')
                              ? c.toLower().unicode() - 'a' + 10
                              : -1;
        if (digit < 0 || (base == 10 && digit > 9))
            return false;
        n = n * base + digit;
        // Tested after each digit, so n stays far inside qint64 however long the text is.
        if (n > 0xFFFFFFFFLL)
            return false;
    }
    if (base == 10) {
        // The negative range reaches one further: "-2147483648" is accepted, "2147483648" is not.
        if (negative ? n > 0x80000000LL : n > 0x7FFFFFFFLL)
            return false;
        *value = int(negative ? -n : n);
        return true;
    }
    // Hexadecimal spells the 32 bits: $FFFFFFFF is -1.
    const auto bits = static_cast<quint32>(n);
    *value = negative ? -static_cast<int>(bits) : static_cast<int>(bits);
    return true;
}

bool IniFile::writeString(const QString &section, const QString &key, const QString &value)
{
    // Besides what would break the line apart, this turns away keys that would not be found again:
    // one starting with ";" reads back as a comment, one starting with "[" as a section header.
    if (section.trimmed().isEmpty() || key.trimmed().isEmpty() || hasLineBreak(section) ||
        hasLineBreak(key) || hasLineBreak(value) || section.contains(QLatin1Char(']')) ||
        key.contains(QLatin1Char('=')) || key.trimmed().startsWith(QLatin1Char(';')) ||
        key.trimmed().startsWith(QLatin1Char('[')))
        return false;
    const Found f = find(section, key);
    if (f.keyLine >= 0) {
        QByteArray &line = m_lines[f.keyLine];
        // Keeps everything up to the first "=", and with it the stored spelling and any blanks
        // before the sign; what followed is replaced whole.
        line = line.left(line.indexOf('=') + 1) + value.toUtf8();
    } else if (f.sectionLine >= 0) {
        m_lines.insert(f.lastLine + 1, key.toUtf8() + '=' + value.toUtf8());
    } else {
        m_lines.append('[' + section.toUtf8() + ']');
        m_lines.append(key.toUtf8() + '=' + value.toUtf8());
    }
    return true;
}

bool IniFile::writeInteger(const QString &section, const QString &key, int value)
{
    return writeString(section, key, QString::number(value));
}

QByteArray IniFile::toBytes() const
{
    QByteArray out;
    for (const QByteArray &line : m_lines) {
        out += line;
        out += "\r\n";
    }
    return out;
}

bool IniFile::remove(const QString &section, const QString &key)
{
    const Found f = find(section, key);
    if (f.keyLine < 0)
        return false;
    m_lines.removeAt(f.keyLine);
    return true;
}

bool IniFile::save()
{
    m_error.clear();
    QSaveFile file(m_path);
    if (!file.open(QIODevice::WriteOnly)) {
        m_error = file.errorString();
        return false;
    }
    const QByteArray bytes = toBytes();
    // QSaveFile writes to a temporary file and puts it in place only at commit(). Returning before
    // that discards the temporary file and leaves the old one untouched.
    if (file.write(bytes) != bytes.size() || !file.commit()) {
        m_error = file.errorString();
        return false;
    }
    return true;
}
