/*
 * Checks that the first page is painted while the strip has no thumbnail yet, for a folder and for
 * an archive holding the same six pictures. An event filter on the page view counts the filled
 * thumbnail slots at the first paint that has a picture. The test attaches it before opening the
 * book and reads the count right after, so painting and strip building must both be over when the
 * open call returns.
 */
#include "core/book/booksession.h"
#include "gui/aids/thumbnailbrowser.h"
#include "gui/viewer/pageview.h"
#include "support/archivewriters.h"
#include "support/fixtures.h"
#include "support/readerfixture.h"

#include <QtTest>

namespace {

// Notes how many thumbnails existed when the page view first painted a
// picture.
class PaintWatch : public QObject {
public:
    PaintWatch(PageView *view, const ThumbnailBrowser &thumbs) : m_view(view), m_thumbs(thumbs)
    {
        view->installEventFilter(this);
    }
    // Stays -1 until a paint with a picture comes, so comparing it with 0 also fails when no page
    // was painted.
    int thumbnailsAtFirstPaint = -1;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // The filter runs before the view handles the event, so the count is taken just before the
        // page is drawn. The check for < 0 keeps later paints from overwriting it.
        if (watched == m_view && event->type() == QEvent::Paint && thumbnailsAtFirstPaint < 0
            && !m_view->picture().isNull())
            thumbnailsAtFirstPaint = int(std::count_if(m_thumbs.FThumbs().begin(), m_thumbs.FThumbs().end(),
                                                       [](const TThumbnail *t) { return t != nullptr; }));
        return false;
    }

private:
    PageView *m_view;
    const ThumbnailBrowser &m_thumbs;
};

} // namespace

// The first page of a book reaches the screen before the strip's decodes
// start, whichever way the book was opened.
class TestFirstPaint : public QObject {
    Q_OBJECT
private:
    QTemporaryDir m_dir;
    QString path(const QString &name) const { return m_dir.path() + QLatin1Char('/') + name; }

private slots:
    void initTestCase()
    {
        PrepareReaderTests();
        QList<ZipTestEntry> zip;
        for (int i = 0; i < 6; ++i) {
            const QString name = QStringLiteral("p%1.jpg").arg(i);
            QVERIFY(WriteJpeg(path(QStringLiteral("folder/") + name), MakeTestPicture(600, 900, i)));
            QFile page(path(QStringLiteral("folder/") + name));
            QVERIFY(page.open(QIODevice::ReadOnly));
            zip << ZipTestEntry::file(name.toUtf8(), page.readAll());
        }
        QVERIFY(WriteZip(path(QStringLiteral("book.cbz")), zip));
    }

    void pageBeforeThumbnails_data()
    {
        QTest::addColumn<QString>("book");
        QTest::newRow("folder") << QStringLiteral("folder");
        QTest::newRow("cbz") << QStringLiteral("book.cbz");
    }

    void pageBeforeThumbnails()
    {
        QFETCH(QString, book);
        ReaderFixture f;
        TfrmReader &r = f.start();
        r.show();
        QVERIFY(QTest::qWaitForWindowExposed(&r));
        PaintWatch watch(r.imgPage, r.thumbs());
        if (book == QLatin1String("folder"))
            r.opener().OpenFolder(path(book));
        else
            r.opener().OpenBook(path(book));
        QCOMPARE(r.book.FPages.count(), 6);
        QCOMPARE(watch.thumbnailsAtFirstPaint, 0);
        // No null slot means the strip was built after all; otherwise a strip that never started
        // would pass too.
        QCOMPARE(int(std::count(r.thumbs().FThumbs().begin(), r.thumbs().FThumbs().end(), nullptr)), 0);
    }
};

QTEST_MAIN(TestFirstPaint)
#include "test_firstpaint.moc"
