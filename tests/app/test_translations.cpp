// The translations: every text of the main window, its menus, tool tips and
// dialogs shows in each shipped language (no English left where the language
// has a translation), with one accelerator per entry of a menu; the .qm files
// compiled into the program hold every text of the .ts files; what an open
// reports arrives translated, its varying parts kept; and with no
// translation installed every text is the English one.
#include "core/archives/failuretexts.h"
#include "core/archives/sevenzipprocess.h"
#include "core/base/diskspace.h"
#include "core/base/uilanguage.h"
#include "core/book/leftout.h"
#include "core/book/samenames.h"
#include "gui/adjust/tfrmcolor.h"
#include "gui/adjust/tfrmeffect.h"
#include "gui/adjust/tfrmrgb.h"
#include "gui/aids/tfrmselect.h"
#include "gui/base/translations.h"
#include "gui/present/helpmenu.h"
#include "gui/present/taboutbox.h"
#include "gui/window/bookreports.h"
#include "support/readerfixture.h"

#include <QAbstractButton>
#include <QAction>
#include <QFile>
#include <QLabel>
#include <QLibraryInfo>
#include <QMenu>
#include <QXmlStreamReader>
#include <QtTest>

#include <cerrno>
#include <map>
#include <memory>
#include <set>

namespace {

struct Shown {
    QString where;   // which widget and which of its texts
    QString text;
};

bool Translatable(const QString &text)
{
    static const std::set<QString> untranslated{QStringLiteral("Vumo Reader"),
                                                QStringLiteral("\u00A9 2026 The Vumo Team")};
    if (untranslated.count(text) || text.startsWith(QStringLiteral("http")))
        return false;   // names and addresses (the credits' tool tips)
    for (const UiLanguage &language : ShippedLanguages())
        if (text == QString::fromUtf8(language.nativeName))
            return false;   // the Language menu names each language in itself
    return std::any_of(text.begin(), text.end(), [](QChar c) { return c.isLetter(); });
}

// Every text the user can see on `root` and its children, menus included,
// in the order the widgets were made.
QList<Shown> TextsOf(QWidget *root)
{
    QList<Shown> shown;
    auto add = [&shown](const QString &where, const QString &text) {
        if (!text.isEmpty())
            shown.append({where, text});
    };
    add(QStringLiteral("title"), root->windowTitle());
    QList<QWidget *> widgets{root};
    widgets += root->findChildren<QWidget *>();
    for (QWidget *w : widgets) {
        const QString name = w->objectName() + QLatin1Char('/') + w->metaObject()->className();
        add(name + QStringLiteral(" tip"), w->toolTip());
        if (auto *label = qobject_cast<QLabel *>(w))
            add(name + QStringLiteral(" label"), label->text());
        if (auto *button = qobject_cast<QAbstractButton *>(w))
            add(name + QStringLiteral(" button"), button->text());
        if (auto *menu = qobject_cast<QMenu *>(w)) {
            add(name + QStringLiteral(" menu"), menu->title());
            for (QAction *a : menu->actions())
                if (!a->isSeparator() && !a->menu())
                    add(name + QStringLiteral(" entry"), a->text());
        }
    }
    return shown;
}

// The window and its dialogs as they are made in the language installed now.
QList<Shown> WindowTexts(ReaderFixture &f)
{
    TfrmReader &r = f.create();
    QList<Shown> all = TextsOf(&r);
    const QString programFile = f.programDir() + QStringLiteral("/vumo-reader");
    std::vector<std::unique_ptr<QWidget>> dialogs;
    dialogs.emplace_back(std::make_unique<TAboutBox>(&r));
    dialogs.emplace_back(std::make_unique<TfrmEffect>(&r));
    dialogs.emplace_back(std::make_unique<TfrmColor>(&r));
    dialogs.emplace_back(std::make_unique<TfrmRGB>(&r));
    dialogs.emplace_back(std::make_unique<TfrmSelect>(&r, f.prompter, programFile));
    for (const auto &dialog : dialogs)
        all += TextsOf(dialog.get());
    dialogs.clear();
    f.reader.reset();
    return all;
}

struct Entry {
    QString context, source, translation;
    bool finished = false;
};

QList<Entry> ReadTs(const QString &code)
{
    QFile file(QStringLiteral(VUMO_TRANSLATIONS_DIR "/vumo_%1.ts").arg(code));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QList<Entry> entries;
    QXmlStreamReader xml(&file);
    QString context;
    Entry entry;
    while (xml.readNextStartElement() || !xml.atEnd()) {
        if (!xml.isStartElement())
            continue;
        const auto name = xml.name();
        if (name == QLatin1String("name")) {
            context = xml.readElementText();
        } else if (name == QLatin1String("source")) {
            entry = {context, xml.readElementText(), QString(), false};
        } else if (name == QLatin1String("translation")) {
            entry.finished = xml.attributes().value(QLatin1String("type")).isEmpty();
            entry.translation = xml.readElementText();
            entries.append(entry);
        }
    }
    return entries;
}

// The text widths of the About box's one-line labels (the credits, the
// name, the version), by label, and how wide each label is.
std::map<QString, int> AboutLineWidths(QWidget *window, std::map<QString, int> *room = nullptr)
{
    TAboutBox box(window);
    std::map<QString, int> widths;
    for (QLabel *label : box.findChildren<QLabel *>()) {
        if (label->wordWrap() || label->text().isEmpty())
            continue;
        widths[label->objectName()] = label->fontMetrics().horizontalAdvance(label->text());
        if (room)
            (*room)[label->objectName()] = label->width();
    }
    return widths;
}

QChar Accelerator(QString text)
{
    text.remove(QStringLiteral("&&"));
    const qsizetype at = text.indexOf(QLatin1Char('&'));
    return at >= 0 && at + 1 < text.size() ? text.at(at + 1).toLower() : QChar();
}

} // namespace

class TestTranslations : public QObject {
    Q_OBJECT
private:
    QList<Shown> m_english;
    int m_englishScaleWidth = 0;
    std::map<QString, int> m_englishAboutLines;   // the About box's one-line labels' widths

private slots:
    void initTestCase()
    {
        PrepareReaderTests();
        QVERIFY(InstallTranslations(QStringLiteral("en")));   // installs nothing
        ReaderFixture f;
        m_english = WindowTexts(f);
        QVERIFY(m_english.size() > 100);
        m_englishScaleWidth = f.create().Label1->minimumWidth();
        m_englishAboutLines = AboutLineWidths(f.reader.get());
        f.reader.reset();
    }
    void cleanup() { RemoveTranslations(); }

    void language_data()
    {
        QTest::addColumn<QString>("code");
        for (const UiLanguage &language : ShippedLanguages())
            if (QLatin1String(language.code) != QLatin1String("en"))
                QTest::newRow(language.code) << QString::fromLatin1(language.code);
    }

    void language()
    {
        QFETCH(QString, code);
        const QList<Entry> ts = ReadTs(code);
        QVERIFY(!ts.isEmpty());
        QVERIFY(InstallTranslations(code));

        // The .qm in the program: every text of the .ts, translated.
        std::map<QString, std::set<QString>> translations;   // source -> its translations
        for (const Entry &e : ts) {
            QVERIFY2(e.finished && !e.translation.isEmpty(), qPrintable(e.source));
            QCOMPARE(QCoreApplication::translate(e.context.toUtf8().constData(),
                                                 e.source.toUtf8().constData()),
                     e.translation);
            translations[e.source].insert(e.translation);
        }

        // Qt's own texts for the standard dialogs' buttons, where Qt ships them.
        if (QFile::exists(QLibraryInfo::path(QLibraryInfo::TranslationsPath) +
                          QStringLiteral("/qtbase_%1.qm").arg(code)))
            QVERIFY(QCoreApplication::translate("QPlatformTheme", "Cancel") !=
                    QLatin1String("Cancel"));

        // The window: each English text replaced by its translation.
        ReaderFixture f;
        const QList<Shown> shown = WindowTexts(f);
        QCOMPARE(shown.size(), m_english.size());
        for (qsizetype i = 0; i < shown.size(); ++i) {
            const Shown &english = m_english.at(i);
            QCOMPARE(shown.at(i).where, english.where);
            if (!Translatable(english.text))
                continue;
            // A text made of a translated one and more (the caption around
            // " --- Untitled --- ", the version after "Version ") shows the
            // translation of the longest source text in it.
            auto known = translations.find(english.text);
            bool whole = known != translations.end();
            for (auto it = translations.begin(); !whole && it != translations.end(); ++it)
                if (english.text.contains(it->first) && Translatable(it->first) &&
                    (known == translations.end() || it->first.size() > known->first.size()))
                    known = it;
            QVERIFY2(
                known != translations.end(),
                qPrintable(english.where + QStringLiteral(": no translation of ") + english.text));
            const QString &text = shown.at(i).text;
            QVERIFY2(
                std::any_of(known->second.begin(), known->second.end(),
                            [&](const QString &t) { return whole ? text == t : text.contains(t); }),
                qPrintable(english.where + QStringLiteral(": ") + text));
        }

        // One accelerator per entry in each menu, and per button in each dialog.
        TfrmReader &r = f.create();
        // The tool bar's labels take no more room than in English, so the
        // page label stays on the bar of a window of the first start's width.
        QVERIFY2(r.Label1->minimumWidth() <= m_englishScaleWidth, qPrintable(r.Label1->text()));
        // The About box's lines fit their labels wherever the English ones do.
        std::map<QString, int> room;
        for (const auto &[name, width] : AboutLineWidths(&r, &room))
            QVERIFY2(width <= std::max(room.at(name), m_englishAboutLines.at(name)),
                     qPrintable(name));
        const QString widestPage = QCoreApplication::translate("ReadingView", "Page %1/%2")
                                       .arg(QStringLiteral("88-89"), QStringLiteral("888"));
        QVERIFY2(r.lblPage->fontMetrics().horizontalAdvance(widestPage) <= r.lblPage->width(),
                 qPrintable(widestPage));
        for (QMenu *menu : r.findChildren<QMenu *>()) {
            std::set<QChar> keys;
            for (QAction *a : menu->actions()) {
                const QChar key = Accelerator(a->text());
                if (a->isVisible() && !key.isNull())
                    QVERIFY2(keys.insert(key).second,
                             qPrintable(menu->objectName() + QStringLiteral(": ") + a->text()));
            }
        }
        for (QWidget *dialog :
             std::initializer_list<QWidget *>{new TfrmEffect(&r), new TAboutBox(&r)}) {
            std::set<QChar> keys;
            for (QAbstractButton *b : dialog->findChildren<QAbstractButton *>()) {
                const QChar key = Accelerator(b->text());
                if (!key.isNull())
                    QVERIFY2(keys.insert(key).second, qPrintable(b->text()));
            }
            delete dialog;
        }
    }

    // What the book session and the worker report, in English whoever wrote
    // it, shows translated with its numbers, names and paths as they came.
    void reports_data()
    {
        QTest::addColumn<QString>("report");
        QTest::addColumn<QStringList>("kept");
        const QString folder = QStringLiteral("/tmp/vumo-spare");
        QTest::newRow("unknown kind") << FailureText::UnknownFormat << QStringList{};
        QTest::newRow("rar") << FailureText::RarCannotOpen << QStringList{};
        QTest::newRow("pdf") << FailureText::PdfCannotOpen << QStringList{};
        QTest::newRow("password") << FailureText::PdfNeedsPassword << QStringList{};
        QTest::newRow("wrong password") << FailureText::PdfWrongPassword << QStringList{};
        QTest::newRow("no password") << FailureText::PdfNoPassword << QStringList{};
        QTest::newRow("pdf page") << FailureText::PdfPagesUnread(1) << QStringList{};
        QTest::newRow("pdf pages") << FailureText::PdfPagesUnread(17) << QStringList{"17"};
        QTest::newRow("stream") << FailureText::StreamReadError << QStringList{};
        QTest::newRow("disk full")
            << FailureText::WriteFailureText(folder, ENOSPC)
            << QStringList{folder, QString::fromLocal8Bit(std::strerror(ENOSPC))};
        QTest::newRow("left out") << LeftOutMessage(1) << QStringList{};
        QTest::newRow("left out 3") << LeftOutMessage(3) << QStringList{"3"};
        QTest::newRow("same name") << SameNamesMessage(1) << QStringList{};
        QTest::newRow("same names") << SameNamesMessage(12) << QStringList{"12"};
        QTest::newRow("size limit")
            << SevenZipProcess::SizeLimitMessage(qint64(4096) << 20) << QStringList{"4096"};
        QTest::newRow("status") << QStringLiteral("Extracting p001.jpg") << QStringList{"p001.jpg"};
    }
    void reports()
    {
        QFETCH(QString, report);
        QFETCH(QStringList, kept);
        QCOMPARE(TranslatedReport(report), report);   // English: as it came
        QVERIFY(InstallTranslations(QStringLiteral("de")));
        const QString german = TranslatedReport(report);
        QVERIFY2(german != report, qPrintable(report));
        for (const QString &part : kept)
            QVERIFY2(german.contains(part), qPrintable(german));
        QCOMPARE(TranslatedReport(QStringLiteral("Something no table knows")),
                 QStringLiteral("Something no table knows"));
    }

    void spaceAndHelpMessages()
    {
        QVERIFY(InstallTranslations(QStringLiteral("fr")));
        const QString file = QStringLiteral("/usr/share/doc/vumo-reader/VumoReaderHelp.html");
        const QString help = HelpMenu::NoHelpViewerMessage(file);
        QVERIFY(help.startsWith(QStringLiteral("Aucun programme")));
        QVERIFY(help.endsWith(QLatin1Char('\n') + file));
        // Three parts, in the translation's order.
        const QString shortage = QStringLiteral(
            "There is not enough free space in /srv/books to open this book: it needs 2.0 GB, "
            "and 1.5 GB are free.");
        QCOMPARE(TranslatedReport(shortage),
                 QStringLiteral("Il n'y a pas assez d'espace libre dans /srv/books pour ouvrir ce "
                                "livre : il lui faut 2.0 GB, et 1.5 GB sont libres."));
    }
};

QTEST_MAIN(TestTranslations)
#include "test_translations.moc"
