/*
 * Streams once through the bytes of a ComicInfo.xml and fills a ComicInfo from the root's direct
 * children. ParseComicInfo counts the nesting depth, gathers the text of one child at a time and
 * passes it to Keep at the child's end tag. Keep finds the member to set through two tables of
 * member pointers, so a new field needs a row there and no new branch.
 */
#include "core/library/comicinfo.h"

#include <QXmlStreamReader>

namespace {

// One row per field the library keeps: the element's name and where its
// text goes.
struct TextField {
    const char *name;
    QString ComicInfo::*field;
};
constexpr TextField kTextFields[] = {
    {"Series", &ComicInfo::series},   {"Number", &ComicInfo::number},
    {"Title", &ComicInfo::title},     {"Writer", &ComicInfo::writer},
    {"Penciller", &ComicInfo::penciller}, {"Summary", &ComicInfo::summary},
    {"Manga", &ComicInfo::manga},
};
struct NumberField {
    const char *name;
    int ComicInfo::*field;
};
constexpr NumberField kNumberFields[] = {
    {"Volume", &ComicInfo::volume},
    {"Year", &ComicInfo::year},
    {"PageCount", &ComicInfo::pageCount},
};

// Names match with regard to case and unknown ones are dropped. An element given twice keeps its
// last value.
void Keep(ComicInfo *info, QStringView name, const QString &text)
{
    for (const TextField &f : kTextFields)
        if (name == QLatin1String(f.name)) {
            info->*f.field = text.left(kComicInfoFieldCap).trimmed();
            return;
        }
    for (const NumberField &f : kNumberFields)
        if (name == QLatin1String(f.name)) {
            bool ok = false;
            const int value = text.trimmed().toInt(&ok);
            // "12" gives 12, while "-1", "abc" and a number too large for an int give 0, which
            // stands for a field not given.
            info->*f.field = ok && value > 0 ? value : 0;
            return;
        }
}

} // namespace

bool ParseComicInfo(const QByteArray &xml, ComicInfo *info)
{
    *info = {};
    if (xml.size() > kComicInfoCap)
        return false;
    QXmlStreamReader reader(xml);
    int depth = 0;
    bool sawRoot = false;
    QString field;      // the element whose text is read (a child of the root)
    QString text;
    while (!reader.atEnd()) {
        switch (reader.readNext()) {
        case QXmlStreamReader::DTD:
            // A document type can declare entities; the file is not read on.
            return false;
        case QXmlStreamReader::StartElement:
            if (++depth > kComicInfoDepthCap)
                return false;
            if (depth == 1) {
                if (reader.name() != QLatin1String("ComicInfo"))
                    return false;
                sawRoot = true;
            } else if (depth == 2) {
                field = reader.name().toString();
                text.clear();
            }
            break;
        case QXmlStreamReader::Characters:
            // Text can arrive in several pieces, so the cap applies to the sum: with 8000
            // characters held, at most 192 more are taken.
            if (depth == 2 && text.size() < kComicInfoFieldCap)
                text += reader.text().left(kComicInfoFieldCap - text.size());
            break;
        case QXmlStreamReader::EntityReference:
            // An entity the document never declared: left out, not expanded.
            break;
        case QXmlStreamReader::EndElement:
            // The depth still counts the element being closed, so this test has to come before the
            // decrement.
            if (depth == 2)
                Keep(info, field, text);
            --depth;
            break;
        default:
            break;
        }
    }
    // The loop also ends on malformed or cut-off XML, which only hasError() tells from a proper
    // end.
    return sawRoot && !reader.hasError();
}
