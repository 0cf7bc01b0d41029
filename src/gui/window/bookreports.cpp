/*
 * Turns an English report into the user's language by recognising which known sentence it is. Each
 * sentence of the table becomes a regular expression whose captures are the varying parts. An
 * arriving text is tried against these in table order, the translation of the matching sentence is
 * looked up, and the captured parts are set into it by number. The sentences serve both as
 * patterns and as translation keys, so a report reworded where it is written no longer matches
 * until the table follows.
 */
#include "gui/window/bookreports.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <iterator>
#include <vector>

namespace {

// Must equal the context in the QT_TRANSLATE_NOOP entries below, or the lookup finds no
// translation.
constexpr const char *kContext = "BookReports";

// Word for word as core/archives/failuretexts.h, core/book and the worker
// write them.
constexpr const char *kReports[] = {
    QT_TRANSLATE_NOOP("BookReports", "Input file does not exist"),
    QT_TRANSLATE_NOOP("BookReports", "Unable to open that file"),
    QT_TRANSLATE_NOOP("BookReports", "Unknown Format for that file"),
    QT_TRANSLATE_NOOP("BookReports", "Unable to open that PDF file"),
    QT_TRANSLATE_NOOP("BookReports", "This PDF book is protected by a password."),
    QT_TRANSLATE_NOOP("BookReports", "That is not the password of this PDF book."),
    QT_TRANSLATE_NOOP("BookReports",
                      "The PDF book was not opened: it cannot be read without its password."),
    QT_TRANSLATE_NOOP("BookReports", "1 page of this PDF book could not be read."),
    QT_TRANSLATE_NOOP("BookReports", "%1 pages of this PDF book could not be read."),
    QT_TRANSLATE_NOOP("BookReports", "Stream read error"),
    QT_TRANSLATE_NOOP("BookReports",
                      "The book could not be written into %1: %2. What was written of it has "
                      "been deleted."),
    QT_TRANSLATE_NOOP("BookReports",
                      "1 picture of this book is of a kind shown only with Options > Reading > "
                      "All Picture Kinds."),
    QT_TRANSLATE_NOOP("BookReports",
                      "%1 pictures of this book are of kinds shown only with Options > Reading > "
                      "All Picture Kinds."),
    QT_TRANSLATE_NOOP("BookReports",
                      "1 page of this book has the same name as another and was not shown. "
                      "Options > Reading > Keep Book Folders shows them all."),
    QT_TRANSLATE_NOOP("BookReports",
                      "%1 pages of this book have the same names as others and were not shown. "
                      "Options > Reading > Keep Book Folders shows them all."),
    QT_TRANSLATE_NOOP("BookReports",
                      "There is not enough free space in %1 to open this book: it needs %2, and "
                      "%3 are free."),
    QT_TRANSLATE_NOOP("BookReports", "Unable to create a workspace folder in %1: %2"),
    QT_TRANSLATE_NOOP("BookReports", "This book unpacks to more than %1 MB. It was not opened."),
    QT_TRANSLATE_NOOP("BookReports",
                      "This book holds pages that are encrypted. They were left out."),
    QT_TRANSLATE_NOOP("BookReports",
                      "This book holds entries whose data cannot be found. They were left out."),
    QT_TRANSLATE_NOOP("BookReports", "This archive is not a valid Zip archive"),
    QT_TRANSLATE_NOOP("BookReports", "A part of this multi-part Zip archive is missing: %1"),
    QT_TRANSLATE_NOOP("BookReports", "Please insert disk %1 and click OK to continue."),
    QT_TRANSLATE_NOOP("BookReports", "Cannot start %1.\n%2"),
    //: Status line while a page is unpacked; %1 is its file name
    QT_TRANSLATE_NOOP("BookReports", "Extracting %1"),
};

// One known report: the pattern recognises an arriving text, the source is the key its translation
// is looked up by.
struct Form {
    QRegularExpression pattern;   // the source text, its "%n" parts caught
    QString source;
};

// "%1 pages of ..." -> "^(.*?) pages of \.\.\.$" (the parts in order of appearance).
const std::vector<Form> &Forms()
{
    // Built on the first call and kept for the rest of the run.
    static const std::vector<Form> forms = [] {
        std::vector<Form> all;
        static const QRegularExpression marker(QStringLiteral("%[1-9]"));
        for (const char *report : kReports) {
            const QString source = QString::fromUtf8(report);
            QString expression = QStringLiteral("^");
            qsizetype at = 0;
            for (auto it = marker.globalMatch(source); it.hasNext();) {
                const QRegularExpressionMatch m = it.next();
                // Escaping keeps the dots and question marks of a report literal. The parts are
                // lazy: in "Unable to create a workspace folder in /tmp: disk full" the first
                // stops at the earliest ": " and holds "/tmp", the second runs to the end and
                // holds "disk full".
                expression += QRegularExpression::escape(source.mid(at, m.capturedStart() - at)) +
                              QStringLiteral("(.*?)");
                at = m.capturedEnd();
            }
            expression += QRegularExpression::escape(source.mid(at)) + QStringLiteral("$");
            // A part may itself contain line breaks, which a dot does not match without this
            // option.
            all.push_back(
                {QRegularExpression(expression, QRegularExpression::DotMatchesEverythingOption),
                 source});
        }
        return all;
    }();
    return forms;
}

} // namespace

QString TranslatedReport(const QString &text)
{
    // The first form that matches decides; later ones are not tried, even when it has no
    // translation.
    for (const Form &form : Forms()) {
        const QRegularExpressionMatch m = form.pattern.match(text);
        if (!m.hasMatch())
            continue;
        const QString translated =
            QCoreApplication::translate(kContext, form.source.toUtf8().constData());
        // translate() gives the source back when it knows no translation. The text as it came
        // already has its parts filled in, the source does not.
        if (translated == form.source)
            return text;
        // The parts by their numbers, wherever the translation puts them.
        static const QRegularExpression marker(QStringLiteral("%([1-9])"));
        // numbers[i] is the marker number that capture i + 1 belongs to, as capture 0 is the whole
        // match.
        std::vector<int> numbers;
        for (auto it = marker.globalMatch(form.source); it.hasNext();)
            numbers.push_back(it.next().captured(1).toInt());
        QString result;
        qsizetype at = 0;
        // With "/tmp", "90 MB" and "40 MB" caught for %1, %2 and %3, a translation beginning "%2
        // needed in %1" begins "90 MB needed in /tmp". The result is built in one pass over the
        // translation, so a "%2" inside a caught file name is not taken for a marker.
        for (auto it = marker.globalMatch(translated); it.hasNext();) {
            const QRegularExpressionMatch t = it.next();
            result += translated.mid(at, t.capturedStart() - at);
            const int number = t.captured(1).toInt();
            // A number the source lacks adds nothing; one the translation repeats is filled in
            // each time.
            for (size_t i = 0; i < numbers.size(); ++i)
                if (numbers[i] == number)
                    result += m.captured(int(i) + 1);
            at = t.capturedEnd();
        }
        return result + translated.mid(at);
    }
    return text;
}
