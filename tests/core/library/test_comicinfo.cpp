// ComicInfo.xml as books carry it, and as a hostile book might: the fields
// the library keeps, and limits on size, nesting and entities.
#include "core/library/comicinfo.h"

#include <QTest>

// Feeds XML text held in memory to ParseComicInfo and checks both its return value and the fields
// it leaves in a ComicInfo. One test reads a well-formed document field by field, then one in
// Latin-1. The other is driven by a table whose rows pair a damaged, oversized or oddly encoded
// document with the expected result and the series kept of it. Each parse starts from a fresh
// ComicInfo, so neither rows nor tests depend on each other.
class TestComicInfo : public QObject {
    Q_OBJECT
private slots:
    void fields();
    void hostile_data();
    void hostile();
};

void TestComicInfo::fields()
{
    // The nested Pages and Unknown elements must be passed over without disturbing the fields
    // around them. &amp; is predefined in XML and needs no declaration, so it has to come back as
    // a plain &.
    const QByteArray xml =
        "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
        "<ComicInfo xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\">"
        "<Title>The Long &amp; Winding</Title><Series>Moon Harbour</Series>"
        "<Number>1.5</Number><Volume>2</Volume><Summary>Two lines\nof text</Summary>"
        "<Year>1987</Year><Writer>A. Writer</Writer><Penciller>P. Encil</Penciller>"
        "<PageCount>24</PageCount><Manga>YesAndRightToLeft</Manga>"
        "<Pages><Page Image=\"0\" Type=\"FrontCover\"/></Pages>"
        "<Unknown><Deeper>ignored</Deeper></Unknown></ComicInfo>";
    ComicInfo info;
    QVERIFY(ParseComicInfo(xml, &info));
    QCOMPARE(info.title, QStringLiteral("The Long & Winding"));
    QCOMPARE(info.series, QStringLiteral("Moon Harbour"));
    QCOMPARE(info.number, QStringLiteral("1.5"));
    QCOMPARE(info.volume, 2);
    QCOMPARE(info.summary, QStringLiteral("Two lines\nof text"));
    QCOMPARE(info.year, 1987);
    QCOMPARE(info.writer, QStringLiteral("A. Writer"));
    QCOMPARE(info.penciller, QStringLiteral("P. Encil"));
    QCOMPARE(info.pageCount, 24);
    QVERIFY(info.rightToLeft());

    // Latin-1 as declared, and numbers that are none.
    ComicInfo latin;
    // The byte E9 is é in Latin-1 but not valid UTF-8 here, so the name comes out right only if
    // the declared encoding is followed. A year that is no number gives 0 and does not fail the
    // parse.
    QVERIFY(ParseComicInfo("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>"
                           "<ComicInfo><Writer>Jos\xe9</Writer><Year>soon</Year></ComicInfo>",
                           &latin));
    QCOMPARE(latin.writer, QStringLiteral("Jos\u00e9"));
    QCOMPARE(latin.year, 0);
}

void TestComicInfo::hostile_data()
{
    QTest::addColumn<QByteArray>("xml");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QString>("series");   // what is kept of it

    // Each level multiplies the one before: a is 10 characters, b is 10 times a, so 100, and c is
    // 8 times b, so 800. The row expects a refusal with no series at all, not a shortened one.
    const QByteArray laughs =
        "<?xml version=\"1.0\"?><!DOCTYPE ComicInfo [<!ENTITY a \"aaaaaaaaaa\">"
        "<!ENTITY b \"&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;\"><!ENTITY c \"&b;&b;&b;&b;&b;&b;&b;&b;\">]>"
        "<ComicInfo><Series>&c;</Series></ComicInfo>";
    QTest::newRow("entities declared") << laughs << false << QString();
    QTest::newRow("external entity")
        << QByteArray("<!DOCTYPE ComicInfo [<!ENTITY x SYSTEM \"file:///etc/passwd\">]>"
                      "<ComicInfo><Series>&x;</Series></ComicInfo>")
        << false << QString();
    QTest::newRow("undeclared entity")
        << QByteArray("<ComicInfo><Series>A&x;B</Series></ComicInfo>") << false << QString();

    QByteArray deep = "<ComicInfo><Series>S</Series>";
    for (int i = 0; i < 50000; ++i)
        deep += "<a>";
    // The series stands before the nesting and is kept although the parse fails: false does not
    // mean that the fields are empty.
    QTest::newRow("deeply nested") << deep << false << QString("S");

    // The summary alone fills the cap, so the tags around it push the document over. The series
    // ahead of it is not kept either, unlike in the nested row.
    QTest::newRow("over the size cap")
        << (QByteArray("<ComicInfo><Series>S</Series><Summary>") +
            QByteArray(int(kComicInfoCap), 'x') + "</Summary></ComicInfo>")
        << false << QString();
    // A field over its own cap is no error: three times the cap goes in, exactly the cap comes
    // out, and the parse succeeds.
    QTest::newRow("long field cut")
        << (QByteArray("<ComicInfo><Series>") + QByteArray(kComicInfoFieldCap * 3, 'y') +
            "</Series></ComicInfo>")
        << true << QString(kComicInfoFieldCap, QLatin1Char('y'));
    QTest::newRow("other root") << QByteArray("<html><Series>S</Series></html>") << false
                                << QString();
    QTest::newRow("cut short") << QByteArray("<ComicInfo><Series>S</Series><Tit") << false
                               << QString("S");
    QTest::newRow("not utf-8 as declared")
        << QByteArray("<?xml version=\"1.0\" encoding=\"utf-8\"?><ComicInfo><Series>\xff\xfe"
                      "</Series></ComicInfo>")
        << false << QString();
    // The text is 41 UTF-16 units of two bytes each. The length is given because every second byte
    // of this ASCII text is zero and would end a plain C string. Change the 41 along with the
    // text.
    QTest::newRow("utf-16 with its mark")
        << (QByteArray("\xff\xfe") +
            QByteArray(reinterpret_cast<const char *>(u"<ComicInfo><Series>W</Series></ComicInfo>"),
                       41 * 2))
        << true << QString("W");
    QTest::newRow("empty") << QByteArray() << false << QString();
}

void TestComicInfo::hostile()
{
    QFETCH(QByteArray, xml);
    QFETCH(bool, ok);
    QFETCH(QString, series);
    ComicInfo info;
    QCOMPARE(ParseComicInfo(xml, &info), ok);
    QCOMPARE(info.series, series);
}

QTEST_GUILESS_MAIN(TestComicInfo)
#include "test_comicinfo.moc"
