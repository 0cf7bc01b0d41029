/*
 * Turns one list of files into a book of any of the three own formats, and can damage one file
 * inside such a book. The format writers do the encoding; this code picks the writer by kind and
 * maps folders and names to the stored form.
 */
#include "support/ownbooks.h"

#include "support/ownformat_writers.h"

QStringList OwnKinds()
{
    return {QStringLiteral("cbv"), QStringLiteral("ilib"), QStringLiteral("wes")};
}

QByteArray OwnBook(const QString &kind, const QList<BookFile> &files)
{
    QByteArray book;
    if (kind == QLatin1String("cbv")) {
        for (const BookFile &f : files)
            book += CbvRecord(f.folder, f.name, f.content);
    } else if (kind == QLatin1String("ilib")) {
        ZlbWriter zlb;
        for (const BookFile &f : files)
            zlb.addFile(f.name, f.content, false, f.folder);
        book = zlb.build();
    } else {
        // Any kind other than the two above is written as .wes.
        book = Wes::Header("", 0);
        for (const BookFile &f : files) {
            // Stored names are full Windows paths: folder "a" and name "b.jpg" give "C:\a\b.jpg".
            const QByteArray folder = f.folder.isEmpty() ? "" : f.folder + "\\";
            book += Wes::File("C:\\" + folder + f.name, 0, f.content);
        }
        book += Wes::End();
    }
    return book;
}

void BreakFile(const QString &kind, const QList<BookFile> &files, const QByteArray &name,
               QByteArray *book)
{
    if (kind == QLatin1String("ilib")) {
        ZlbWriter zlb;
        for (const BookFile &f : files)
            zlb.addFile(f.name, f.content);
        for (const ZlbWriter::Entry &e : zlb.entries)
            if (e.name == name)
                zlb.data[e.dataOffset + 2] = char(zlb.data[e.dataOffset + 2] | 0x06);
        *book = zlb.build();
        return;
    }
    // The record's zlib data follows its name and fields: 10 bytes of
    // fields in a .cbv record, length, age, mark and block length in .wes.
    const bool cbv = kind == QLatin1String("cbv");
    const QByteArray stored = cbv ? name : "C:\\" + name;
    // The final 2 skips the zlib header. In a .cbv book whose first file is "a.jpg" without a
    // folder, the name is at 2, so the byte changed is 2 + 5 + 8 + 2 = 17.
    const qsizetype at = book->indexOf(stored) + stored.size() + (cbv ? 8 : 12) + 2;
    (*book)[at] = char((*book)[at] | 0x06);
}
