/*
 * Plain string work on stored names; the disk is not touched. StoredFolderPath makes a full path
 * relative, SplitRelativeName checks it and cuts it into parts, and JoinPath appends such parts to
 * a folder without checking them again.
 */
#include "core/archives/ownnames.h"

bool SplitRelativeName(const QString &name, QStringList *parts)
{
    parts->clear();
    if (name.contains(QChar(0)))
        return false;
    if (name.startsWith(QLatin1Char('\\')) || name.startsWith(QLatin1Char('/')))
        return false;
    if (name.size() >= 2 && name.at(1) == QLatin1Char(':'))
        return false;
    QString part;
    const auto flush = [&]() {
        if (!part.isEmpty() && part != QLatin1String("."))
            parts->append(part);
        part.clear();
    };
    for (const QChar c : name) {
        if (c == QLatin1Char('\\') || c == QLatin1Char('/'))
            flush();
        else
            part += c;
    }
    flush();
    // Only a whole part of ".." is refused: "a..b" passes. On this failure `parts` stays filled,
    // so the result must be tested first.
    for (const QString &p : *parts) {
        if (p == QLatin1String(".."))
            return false;
    }
    return true;
}

QString StoredFolderPath(const QString &storedName)
{
    QString path = storedName;
    path.replace(QLatin1Char('\\'), QLatin1Char('/'));
    // The drive goes before the separators: "C:/a" becomes "/a", then "a".
    if (path.size() >= 2 && path.at(1) == QLatin1Char(':'))
        path.remove(0, 2);
    while (path.startsWith(QLatin1Char('/')))
        path.remove(0, 1);
    return path;
}

QString JoinPath(const QString &folder, const QStringList &parts)
{
    QString out = folder;
    for (const QString &p : parts) {
        if (!out.isEmpty() && !out.endsWith(QLatin1Char('/')))
            out += QLatin1Char('/');
        out += p;
    }
    return out;
}
