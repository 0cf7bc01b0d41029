#include "core/base/statefile.h"
#include "core/book/readingplaces.h"
#include "support/fixtures.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonObject>
#include <QtTest>

#include <functional>

// The reading places file past its count of always-kept places: a place is
// only ever dropped with its book, and a file far larger than the first
// versions wrote is still read whole.
class TestReadingPlaces : public QObject {
    Q_OBJECT
private:
    // A places file as a long reading history leaves it: `books` places,
    // the one left last first, each book a real file unless `gone` says
    // otherwise. Returns the books in the file's order.
    static QStringList WriteHistory(const QString &folder, int books,
                                    const std::function<bool(int)> &gone,
                                    const QString &pageName = QStringLiteral("p2.jpg"))
    {
        QStringList paths;
        QJsonArray list;
        for (int i = 0; i < books; ++i) {
            const QString path = QStringLiteral("%1/shelf/book %2.cbz").arg(folder).arg(i);
            if (!gone(i) && !WriteBytes(path, "x"))
                return {};
            paths << path;
            list.append(QJsonObject{{QStringLiteral("book"), path},
                                    {QStringLiteral("page"), pageName},
                                    {QStringLiteral("index"), i % 50}});
        }
        return WriteStateList(folder + QStringLiteral("/places.json"), list) ? paths : QStringList();
    }

private slots:
    void placesOfBooksThatExistAreNeverDropped()
    {
        QTemporaryDir dir;
        const int count = ReadingPlaces::kMax + 400;
        // Every third book is gone: moved away or deleted.
        const auto gone = [](int i) { return i % 3 == 0; };
        const QStringList books = WriteHistory(dir.path(), count, gone);
        QCOMPARE(books.size(), count);
        ReadingPlaces places(dir.path() + "/places.json");

        const QString next = dir.path() + "/shelf/new.cbz";
        QVERIFY(places.store(next, {7, "p8.jpg"}));
        const QHash<QString, ReadingPlaces::Place> kept = places.all();
        QCOMPARE(places.recentFirst().first(), next);
        QCOMPARE(kept.value(next).index, 7);
        for (int i = 0; i < count; ++i) {
            // The kMax left last (with the new one) stay whatever; past
            // them only the places of books that are gone make room.
            const bool keep = i < ReadingPlaces::kMax - 1 || !gone(i);
            QVERIFY2(kept.contains(books.at(i)) == keep, qPrintable(books.at(i)));
            if (keep)
                QCOMPARE(places.find(books.at(i))->index, i % 50);
        }
        // The order is the reading order still: the oldest kept place last.
        QCOMPARE(places.recentFirst().last(), books.last());

        // Storing a place again moves it first without losing another.
        const int before = int(kept.size());
        QVERIFY(places.store(books.last(), {1, "p2.jpg"}));
        QCOMPARE(places.all().size(), before);
        QCOMPARE(places.recentFirst().first(), books.last());
    }

    void aLargePlacesFileIsReadWhole()
    {
        // Long page names make the file several times the size the first
        // versions read at most (4 MiB).
        QTemporaryDir dir;
        const QString page = QString(900, QLatin1Char('p')) + QStringLiteral(".jpg");
        const QStringList books = WriteHistory(dir.path(), 6000, [](int) { return false; }, page);
        QCOMPARE(books.size(), 6000);
        QVERIFY(QFileInfo(dir.path() + "/places.json").size() > 5 * 1024 * 1024);
        ReadingPlaces places(dir.path() + "/places.json");
        const std::optional<ReadingPlaces::Place> oldest = places.find(books.last());
        QVERIFY(oldest);
        QCOMPARE(oldest->page, page);
        QVERIFY(places.store(dir.path() + "/shelf/new.cbz", {0, "p1.jpg"}));
        QCOMPARE(places.all().size(), 6001);
    }
};

QTEST_MAIN(TestReadingPlaces)
#include "test_readingplaces.moc"
