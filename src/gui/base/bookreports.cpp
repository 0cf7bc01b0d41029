/*
 * Turns English report texts into the user's language by recognising their form. Each source text
 * becomes a pattern once, on first use; a report is then tried against the patterns in table
 * order, and the first match decides. The parts caught by that pattern are put into the
 * translation of its source text.
 */
#include "gui/base/bookreports.h"

#include "core/base/reporttexts.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <vector>

namespace {

constexpr const char *kContext = "BookReports";

struct Form {
    QRegularExpression pattern;   // the source text, its "%n" parts caught
    QString source;
};

// "%1 pages of ..." -> "^(.*?) pages of \.\.\.$" (the parts in order of appearance).
const std::vector<Form> &Forms()
{
    static const std::vector<Form> forms = [] {
        std::vector<Form> all;
        static const QRegularExpression marker(QStringLiteral("%[1-9]"));
        for (const char *report : ReportSources()) {
            const QString source = QString::fromUtf8(report);
            QString expression = QStringLiteral("^");
            qsizetype at = 0;
            for (auto it = marker.globalMatch(source); it.hasNext();) {
                const QRegularExpressionMatch m = it.next();
                // The fixed text is escaped so that a "?" or "." in it matches only itself. The
                // lazy groups rely on the closing "$" to stretch the last part to the end.
                expression += QRegularExpression::escape(source.mid(at, m.capturedStart() - at)) +
                              QStringLiteral("(.*?)");
                at = m.capturedEnd();
            }
            expression += QRegularExpression::escape(source.mid(at)) + QStringLiteral("$");
            // The dot must match line breaks too, since a varying part may contain them.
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
    for (const Form &form : Forms()) {
        const QRegularExpressionMatch m = form.pattern.match(text);
        if (!m.hasMatch())
            continue;
        const QString translated =
            QCoreApplication::translate(kContext, form.source.toUtf8().constData());
        // translate() hands back the source text when it finds no translation.
        if (translated == form.source)
            return text;
        // The parts by their numbers, wherever the translation puts them.
        static const QRegularExpression marker(QStringLiteral("%([1-9])"));
        // Entry i is the number of the marker that group i + 1 caught. For a source "%1 of %2",
        // the text "3 of 8" and a translation "%2: %1", number 2 is found at i = 1, so group 2
        // gives "8" and the result is "8: 3".
        std::vector<int> numbers;
        for (auto it = marker.globalMatch(form.source); it.hasNext();)
            numbers.push_back(it.next().captured(1).toInt());
        QString result;
        qsizetype at = 0;
        for (auto it = marker.globalMatch(translated); it.hasNext();) {
            const QRegularExpressionMatch t = it.next();
            result += translated.mid(at, t.capturedStart() - at);
            const int number = t.captured(1).toInt();
            for (size_t i = 0; i < numbers.size(); ++i)
                if (numbers[i] == number)
                    result += m.captured(int(i) + 1);
            at = t.capturedEnd();
        }
        return result + translated.mid(at);
    }
    return text;
}
