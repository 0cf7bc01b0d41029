// The translations: every text of the main window, its menus, tool tips and
// dialogs shows in each shipped language (no English left where the language
// has a translation), with one accelerator per entry of a menu; the .qm files
// compiled into the program hold every text of the .ts files; what an open
// reports arrives translated, its varying parts kept; and with no
// translation installed every text is the English one. The keyboard
// shortcuts dialog (its commands named as their menu entries are) and the
// library window are part of the window's texts. The help page is shipped
// in each language, whole, naming the menus as the window does.
#include "core/archives/failuretexts.h"
#include "core/archives/sevenzipprocess.h"
#include "core/base/diskspace.h"
#include "core/base/reporttexts.h"
#include "core/base/uilanguage.h"
#include "core/book/booksession.h"
#include "core/book/leftout.h"
#include "core/book/samenames.h"
#include "core/library/libraryindex.h"
#include "core/library/libraryscanner.h"
#include "gui/adjust/tfrmcolor.h"
#include "gui/adjust/tfrmeffect.h"
#include "gui/adjust/tfrmrgb.h"
#include "gui/aids/tfrmselect.h"
#include "gui/base/bookreports.h"
#include "gui/base/commandkeys.h"
#include "gui/base/translations.h"
#include "gui/library/librarymodel.h"
#include "gui/library/librarywindow.h"
#include "gui/present/helpmenu.h"
#include "gui/present/shortcutsdialog.h"
#include "gui/present/taboutbox.h"
#include "support/archivewriters.h"
#include "support/bookshelf.h"
#include "support/fixtures.h"
#include "support/ownbooks.h"
#include "support/readerfixture.h"

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFile>
#include <QLabel>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QRegularExpression>
#include <QTreeWidget>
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
        if (auto *button = qobject_cast<QAbstractButton *>(w)) {
            // A button box's standard buttons (OK, Restore Defaults) are Qt's.
            auto *box = qobject_cast<QDialogButtonBox *>(w->parentWidget());
            const bool standard = box && box->standardButton(button) != QDialogButtonBox::NoButton;
            add(name + (standard ? QStringLiteral(" Qt button") : QStringLiteral(" button")),
                button->text());
        }
        if (auto *box = qobject_cast<QComboBox *>(w))
            for (int i = 0; i < box->count(); ++i)
                add(name + QStringLiteral(" item"), box->itemText(i));
        if (auto *field = qobject_cast<QLineEdit *>(w))
            add(name + QStringLiteral(" placeholder"), field->placeholderText());
        if (auto *tree = qobject_cast<QTreeWidget *>(w)) {
            for (int c = 0; c < tree->columnCount(); ++c)
                add(name + QStringLiteral(" heading"), tree->headerItem()->text(c));
            for (int i = 0; i < tree->topLevelItemCount(); ++i)
                add(name + QStringLiteral(" row"), tree->topLevelItem(i)->text(0));
        }
        if (auto *menu = qobject_cast<QMenu *>(w)) {
            add(name + QStringLiteral(" menu"), menu->title());
            for (QAction *a : menu->actions())
                if (!a->isSeparator() && !a->menu())
                    add(name + QStringLiteral(" entry"), a->text());
        }
    }
    return shown;
}

// The library window of the fixture's index, in a window of its own.
std::unique_ptr<LibraryWindow> MakeLibrary(ReaderFixture &f)
{
    return std::make_unique<LibraryWindow>(
        LibraryWindow::Parts{&f.prompter,
                             LibraryIndex::DefaultFile(),
                             f.stateDir() + QStringLiteral("/places.json"),
                             f.cacheDir() + QStringLiteral("/covers"),
                             QString(),
                             {}});
}

// The window and its dialogs as they are made in the language installed now.
QList<Shown> WindowTexts(ReaderFixture &f)
{
    f.library = true;
    TfrmReader &r = f.create();
    QList<Shown> all = TextsOf(&r);
    const QString programFile = f.programDir() + QStringLiteral("/vumo-reader");
    std::vector<std::unique_ptr<QWidget>> dialogs;
    dialogs.emplace_back(std::make_unique<TAboutBox>(&r));
    dialogs.emplace_back(std::make_unique<TfrmEffect>(&r));
    dialogs.emplace_back(std::make_unique<TfrmColor>(&r));
    dialogs.emplace_back(std::make_unique<TfrmRGB>(&r));
    dialogs.emplace_back(std::make_unique<TfrmSelect>(&r, f.prompter, programFile));
    dialogs.emplace_back(std::make_unique<ShortcutsDialog>(r.commandKeys(), &r));
    dialogs.emplace_back(MakeLibrary(f));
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

// `source` with its "%1"... as a pattern catching anything in their place.
QRegularExpression TemplatePattern(const QString &source)
{
    static const QRegularExpression marker(QStringLiteral("%[1-9]"));
    QString expression;
    qsizetype at = 0;
    for (auto it = marker.globalMatch(source); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        expression += QRegularExpression::escape(source.mid(at, m.capturedStart() - at)) +
                      QStringLiteral(".*");
        at = m.capturedEnd();
    }
    expression += QRegularExpression::escape(source.mid(at));
    return QRegularExpression(QRegularExpression::anchoredPattern(expression));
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
        // The shortcuts dialog names a command as its menu entry, without
        // the accelerator or "...".
        for (const Entry &e : ts)
            if (e.source.contains(QLatin1Char('&')))
                translations[CommandText(e.source)].insert(CommandText(e.translation));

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
            if (english.where.endsWith(QStringLiteral(" Qt button"))) {
                QCOMPARE(shown.at(i).text, QCoreApplication::translate(
                                               "QPlatformTheme", english.text.toUtf8().constData()));
                continue;
            }
            // A text made of a translated one and more (the caption around
            // " --- Untitled --- ", the version after "Version ") shows the
            // translation of the longest source text in it.
            auto known = translations.find(english.text);
            bool whole = known != translations.end();
            // A text made from one with "%1" (the library's "%1 books"):
            // the translation's form, whatever fills it; the longest such
            // source with words of its own around the "%1".
            const Entry *form = nullptr;
            for (const Entry &e : ts)
                if (!whole && e.source.contains(QLatin1Char('%')) &&
                    Translatable(
                        QString(e.source).remove(QRegularExpression(QStringLiteral("%[1-9]")))) &&
                    TemplatePattern(e.source).match(english.text).hasMatch() &&
                    (!form || e.source.size() > form->source.size()))
                    form = &e;
            if (form) {
                QVERIFY2(TemplatePattern(form->translation).match(shown.at(i).text).hasMatch(),
                         qPrintable(english.where + QStringLiteral(": ") + shown.at(i).text));
                continue;
            }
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
        for (QWidget *dialog : std::initializer_list<QWidget *>{
                 new TfrmEffect(&r), new TAboutBox(&r), new ShortcutsDialog(r.commandKeys(), &r)}) {
            std::set<QChar> keys;
            QStringList texts;
            for (QAbstractButton *b : dialog->findChildren<QAbstractButton *>())
                texts << b->text();
            for (QLabel *label : dialog->findChildren<QLabel *>())
                if (label->buddy())
                    texts << label->text();
            for (const QString &text : texts) {
                const QChar key = Accelerator(text);
                if (!key.isNull())
                    QVERIFY2(keys.insert(key).second, qPrintable(text));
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

    // Every text the lower layers report, taken from the table they write
    // them from, is in each language's .qm and arrives translated, its
    // varying parts where the translation puts them.
    void everyReport_data() { language_data(); }
    void everyReport()
    {
        QFETCH(QString, code);
        QVERIFY(InstallTranslations(code));
        static const QRegularExpression marker(QStringLiteral("%([1-9])"));
        for (const char *source : ReportSources()) {
            const QString english = QString::fromUtf8(source);
            const QString translation = QCoreApplication::translate("BookReports", source);
            QVERIFY2(translation != english, source);
            QString sent = english;
            QString expected = translation;
            for (auto it = marker.globalMatch(english); it.hasNext();) {
                const QString part = QLatin1Char('%') + it.next().captured(1);
                QVERIFY2(translation.count(part) == 1, qPrintable(translation));
                const QString sample = QStringLiteral("/srv/book ") + part.mid(1);
                sent.replace(part, sample);
                expected.replace(part, sample);
            }
            QCOMPARE(TranslatedReport(sent), expected);
        }
    }

    // Damaged books in German: what the worker (a ZIP's directory) and the
    // own-format readers (a broken zlib stream) say reaches the user in German.
    void damagedBooks_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QStringList>("errors");
        QTest::addColumn<QStringList>("messages");
        QTest::newRow("zip")
            << QStringLiteral("garbage.cbz") << QStringList{}
            << QStringList{QStringLiteral("Warnung - Datenm\u00fcll am Ende der ZIP-Datei!")};
        QTest::newRow("cbv") << QStringLiteral("broken.cbv")
                             << QStringList{QStringLiteral("zlib meldet: Datenfehler")}
                             << QStringList{};
        QTest::newRow("ilib") << QStringLiteral("broken.ilib")
                              << QStringList{QStringLiteral("Datei (2) ist besch\u00e4digt")}
                              << QStringList{};
        QTest::newRow("wes") << QStringLiteral("broken.wes") << QStringList{}
                             << QStringList{QStringLiteral("Komprimierungsfehler")};
    }
    void damagedBooks()
    {
        QFETCH(QString, name);
        QFETCH(QStringList, errors);
        QFETCH(QStringList, messages);
        BookShelf shelf;
        QList<BookFile> files = ThreePagesOutOfOrder();
        files.removeLast();
        QString book;
        if (name.endsWith(QStringLiteral(".cbz"))) {
            QList<ZipTestEntry> entries;
            for (const BookFile &file : files)
                entries << ZipTestEntry::file(file.name, file.content);
            book = shelf.bytes(name, MakeZip(entries) + "GARBAGE");
        } else {
            const QString kind = QFileInfo(name).suffix();
            QByteArray bytes = OwnBook(kind, files);
            BreakFile(kind, files, "b.jpg", &bytes);
            book = shelf.bytes(name, bytes);
        }
        QVERIFY(InstallTranslations(QStringLiteral("de")));
        ReaderFixture f;
        TfrmReader &r = f.start();
        r.opener().OpenBook(book);
        QVERIFY(!r.opener().isOpening());
        QCOMPARE(f.prompter.errors, errors);
        QCOMPARE(f.prompter.messages, messages);
    }

    // The help page shipped in each language: the whole English page (its
    // headings, paragraphs, tables, lists and keys, one for one) in the
    // language, the menu entries and buttons it names in bold named as the
    // window names them in that language.
    void helpPage_data() { language_data(); }
    void helpPage()
    {
        QFETCH(QString, code);
        const auto read = [](const QString &name) {
            QFile file(QStringLiteral(VUMO_BIN_DIR "/") + name);
            return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
        };
        const QString english = read(QStringLiteral("VumoReaderHelp.html"));
        const QString page = read(QStringLiteral("VumoReaderHelp_%1.html").arg(code));
        QVERIFY(!english.isEmpty());
        QVERIFY2(!page.isEmpty(), qPrintable(code));
        QVERIFY(page.contains(QStringLiteral("<html lang=\"%1\">")
                                  .arg(QString(code).replace(QLatin1Char('_'), QLatin1Char('-')))));
        for (const char *tag : {"<h2>", "<h3>", "<p>", "<tr>", "<li>", "<kbd>", "<code>", "<i>"})
            QVERIFY2(page.count(QLatin1String(tag)) == english.count(QLatin1String(tag)), tag);

        // An entry's words without its accelerator: "&Open", "Ö&ffnen",
        // "開く(&O)" and "Go to &Page..." as the page writes them.
        const auto plain = [](QString text) {
            static const QRegularExpression suffix(QStringLiteral("\\(&[^)]\\)"));
            return text.remove(suffix).remove(QLatin1Char('&'));
        };
        std::map<QString, std::set<QString>> names;
        for (const Entry &e : ReadTs(code))
            names[plain(e.source)].insert(plain(e.translation));
        static const QRegularExpression bold(QStringLiteral("<b>(.*?)</b>"));
        for (auto it = bold.globalMatch(english); it.hasNext();) {
            const QString name = it.next().captured(1);
            const auto known = names.find(name);
            if (known == names.end())
                continue;
            QVERIFY2(std::any_of(known->second.begin(), known->second.end(),
                                 [&](const QString &t) {
                                     return page.contains(QStringLiteral("<b>") + t +
                                                          QStringLiteral("</b>"));
                                 }),
                     qPrintable(name));
        }
    }

    // The library window's details of a book, word by word of the
    // language, and what the index says of itself.
    void library()
    {
        ReaderFixture f;
        const QString books = f.root.path() + QStringLiteral("/books");
        QVERIFY(!MakePageFolder(books + QStringLiteral("/Pictures"), 3).isEmpty());
        {
            LibraryIndex index(LibraryIndex::DefaultFile());
            QVERIFY(index.addFolder(books));
            QVERIFY(!LibraryScanner(index, nullptr, BookOptions{}).scan().failed);
        }
        QVERIFY(InstallTranslations(QStringLiteral("de")));
        const std::unique_ptr<LibraryWindow> library = MakeLibrary(f);
        QCOMPARE(library->countLabel()->text(), QStringLiteral("1 B\u00fccher"));
        for (int row = 0; row < library->model().rowCount(); ++row)
            if (library->model().record(row))
                library->grid()->setCurrentIndex(library->model().index(row));
        const QStringList details = library->details()->text().split(QLatin1Char('\n'));
        QCOMPARE(details.value(0), QStringLiteral("Pictures"));
        for (const QString &line :
             {QStringLiteral("Seiten: 3"), QStringLiteral("Status: ungelesen"),
              QStringLiteral("Art: FOLDER"),
              QStringLiteral("Pfad: ") + books + QStringLiteral("/Pictures")})
            QVERIFY2(details.contains(line), qPrintable(details.join(QLatin1Char('|'))));

        // A file that is no index is moved aside, and the window is told so.
        const QString damaged = f.root.path() + QStringLiteral("/damaged.sqlite");
        QFile junk(damaged);
        QVERIFY(junk.open(QIODevice::WriteOnly) && junk.write("no index") > 0);
        junk.close();
        const LibraryIndex index(damaged);
        QVERIFY2(index.message().startsWith(QStringLiteral("Der Bibliotheksindex war besch")) &&
                     index.message().contains(damaged + QStringLiteral(".damaged-")),
                 qPrintable(index.message()));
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
