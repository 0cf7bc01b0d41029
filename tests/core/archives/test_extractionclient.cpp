// The reader's side of the extraction worker: whatever the worker does
// (crash, hang, garbage on the pipe), the client ends the run exactly once,
// as a library failure, and never hands on a record it cannot trust.
#include "core/archives/extractionclient.h"
#include "core/archives/workerprotocol.h"
#include "support/archivewriters.h"
#include "support/workerrun.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

class TestExtractionClient : public QObject {
    Q_OBJECT
private slots:
    // QtTest calls this after every test and every data row, so a hook set for one run cannot leak
    // into the next, even when a check failed midway.
    void cleanup() { qunsetenv("VUMO_WORKER_TEST_HOOK"); }

    // The entries column holds what the client may still pass on: records that arrived whole
    // before the fault are kept, the faulty one is not. So "abort" and "noend" each leave one
    // name, while "traversal" leaves none.
    void misbehavingWorker_data()
    {
        QTest::addColumn<QByteArray>("hook");
        QTest::addColumn<QStringList>("entries");
        QTest::newRow("abort after an entry") << QByteArray("abort") << QStringList{"before-abort.jpg"};
        QTest::newRow("garbage") << QByteArray("garbage") << QStringList{};
        QTest::newRow("oversized record") << QByteArray("oversize") << QStringList{};
        QTest::newRow("unknown record") << QByteArray("unknown") << QStringList{};
        QTest::newRow("entry outside the folder") << QByteArray("traversal") << QStringList{};
        QTest::newRow("exit without an end") << QByteArray("noend") << QStringList{"only.jpg"};
        QTest::newRow("hang") << QByteArray("hang") << QStringList{};
    }
    void misbehavingWorker()
    {
        QFETCH(QByteArray, hook);
        QFETCH(QStringList, entries);
        QTemporaryDir dir;
        const QString book = dir.filePath("book.cbz");
        QVERIFY(WriteZip(book, {ZipTestEntry::file("p.jpg")}));
        // Set before the run, since the worker gets its environment when it is started.
        qputenv("VUMO_WORKER_TEST_HOOK", hook);
        // A short stall limit so the hanging worker is stopped quickly.
        const WorkerRun run =
            RunWorkerForTest("zip", book, dir.filePath("out"), 500, StandInWorkerForTests());
        QVERIFY(run.ended);
        QVERIFY(run.libraryFailure);
        QVERIFY(!run.ok);
        QVERIFY(!run.error.isEmpty());
        QCOMPARE(run.entries, entries);
        // A fault can show up in more than one way, such as a broken pipe and then the exit of the
        // process, but the end may be told only once.
        QCOMPARE(run.events.count("END"), 1);
        // The output folder is dir/out, so this file would lie beside it, outside the place the
        // worker may write to.
        QVERIFY(!QFile::exists(dir.filePath("outside.jpg")));
    }

    // The decoder itself: Hello comes first, and once.
    void decoderOrder_data()
    {
        using namespace WorkerProtocol;
        QTest::addColumn<QByteArray>("stream");
        // Hello counts as a record too, so a good hello and one message make 2.
        QTest::addColumn<int>("records");   // handed on before it stops
        QTest::addColumn<bool>("failed");
        const QByteArray hello = Encode(Record::Hello, HelloText);
        const QByteArray message = Encode(Record::Message, "m");
        QTest::newRow("hello, then a message") << hello + message << 2 << false;
        // The failure is final: the valid hello that follows is not handed on either, hence 0.
        QTest::newRow("a message before hello") << message + hello << 0 << true;
        // The first hello is handed on, the second stops the decoder, and the message behind it is
        // lost: 1 record.
        QTest::newRow("a second hello") << hello + hello + message << 1 << true;
        // A stored path is only ever a path we would write ourselves.
        QTest::newRow("stored path in folders")
            << hello + Encode(Record::Stored, "ch1/01.jpg") << 2 << false;
        QTest::newRow("stored path leaving the folder")
            << hello + Encode(Record::Stored, "../01.jpg") << 1 << true;
        QTest::newRow("stored absolute path")
            << hello + Encode(Record::Stored, "/tmp/01.jpg") << 1 << true;
        QTest::newRow("empty stored path") << hello + Encode(Record::Stored, "") << 1 << true;
    }

    // The worker's request: each option on only when asked, in the one form
    // the reader writes; anything else is no request.
    void workerRequest_data()
    {
        // A request is --worker, the kind, the book and the folder, then the options in a fixed
        // order: --all-pictures, --keep-folders, --number-order. In rows that are not valid the
        // three option columns are placeholders, because the test returns before it reads them.
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<bool>("keepFolders");
        QTest::addColumn<bool>("allKinds");
        QTest::addColumn<bool>("numberOrder");
        QTest::newRow("plain")
            << QStringList{"--worker", "zip", "b.cbz", "/w"} << true << false << false << false;
        QTest::newRow("folders kept")
            << QStringList{"--worker", "zip", "b.cbz", "/w", "--keep-folders"} << true << true
            << false << false;
        QTest::newRow("number order")
            << QStringList{"--worker", "zip", "b.cbz", "/w", "--number-order"} << true << false
            << false << true;
        QTest::newRow("every option")
            << QStringList{"--worker", "zip", "b.cbz", "/w", "--all-pictures", "--keep-folders",
                           "--number-order"}
            << true << true << true << true;
        QTest::newRow("options out of order")
            << QStringList{"--worker", "zip", "b.cbz", "/w", "--number-order", "--all-pictures"}
            << false << false << false << false;
        QTest::newRow("an option twice")
            << QStringList{"--worker", "zip", "b.cbz", "/w", "--keep-folders", "--keep-folders"}
            << false << false << false << false;
        // A shortened form of --keep-folders is not accepted.
        QTest::newRow("unknown switch")
            << QStringList{"--worker", "zip", "b.cbz", "/w", "--keep"} << false << false << false
            << false;
        QTest::newRow("switch in the middle")
            << QStringList{"--worker", "--keep-folders", "zip", "b.cbz", "/w"} << false << false
            << false << false;
        QTest::newRow("too few")
            << QStringList{"--worker", "zip", "b.cbz"} << false << false << false << false;
        // Four arguments, as many as the plain request has, so it is the missing --worker that
        // decides.
        QTest::newRow("not a worker")
            << QStringList{"zip", "b.cbz", "/w", "x"} << false << false << false << false;
    }
    void workerRequest()
    {
        QFETCH(QStringList, arguments);
        QFETCH(bool, valid);
        QFETCH(bool, keepFolders);
        QFETCH(bool, allKinds);
        QFETCH(bool, numberOrder);
        const auto request = WorkerProtocol::ParseRequest(arguments);
        QCOMPARE(bool(request), valid);
        if (!request)
            return;
        QCOMPARE(request->options.keepFolders, keepFolders);
        QCOMPARE(request->options.allPictureKinds, allKinds);
        QCOMPARE(request->options.numberOrder, numberOrder);
        // Writing the parsed request out again must give the same list. This ties the parser and
        // the writer together: a new option has to be added to both, at the same place in the
        // order.
        QCOMPARE(WorkerProtocol::RequestArguments(*request), arguments);
    }
    // Takes its rows from decoderOrder_data further up; QtTest pairs the two by name, not by
    // position.
    void decoderOrder()
    {
        QFETCH(QByteArray, stream);
        QFETCH(int, records);
        QFETCH(bool, failed);
        WorkerProtocol::Decoder decoder;
        decoder.feed(stream);
        int handed = 0;
        // next() gives nothing both when the stream is used up and when the decoder has refused a
        // record; only failed() tells the two apart.
        while (decoder.next())
            ++handed;
        QCOMPARE(handed, records);
        QCOMPARE(decoder.failed(), failed);
    }

    void busyWorkerIsNotStopped()
    {
        QTemporaryDir dir;
        qputenv("VUMO_WORKER_TEST_HOOK", "busy");
        const WorkerRun run =
            RunWorkerForTest("zip", dir.filePath("x.cbz"), dir.path(), 500, StandInWorkerForTests());
        QVERIFY(run.ended);
        QVERIFY(run.ok);
        QVERIFY(!run.libraryFailure);
    }

    void memoryLimitHolds()
    {
#if defined(__SANITIZE_ADDRESS__)
        // AddressSanitizer maps terabytes of shadow memory, so the client
        // leaves the address-space limit off in such builds.
        QSKIP("no memory limit under AddressSanitizer");
#endif
        QTemporaryDir dir;
        qputenv("VUMO_WORKER_TEST_HOOK", "bigalloc");
        const WorkerRun run = RunWorkerForTest("zip", dir.filePath("x.cbz"), dir.path(), 20000,
                                               StandInWorkerForTests());
        QCOMPARE(run.messages, QStringList{"refused"});
        QVERIFY(run.ok);
    }

    void missingWorkerProgram()
    {
        QTemporaryDir dir;
        ExtractionClient client;
        client.setWorkerProgram(dir.filePath("no-such-worker"));
        // Connected before start(), so that an end signalled while start() is still running is
        // counted too.
        QSignalSpy ended(&client, &ExtractionClient::ended);
        client.start("zip", dir.filePath("a.cbz"), dir.path());
        client.waitForEnd();
        QCOMPARE(ended.count(), 1);
        QVERIFY(client.libraryFailure());
        QVERIFY(!client.isRunning());
    }

    // The counterpart to the broken workers above: this one runs properly and answers with an
    // error, so the run fails without being a library failure.
    void unknownKindFails()
    {
        QTemporaryDir dir;
        const WorkerRun run = RunWorkerForTest("nonsense", dir.filePath("a.xyz"), dir.path());
        QVERIFY(run.ended);
        QVERIFY(!run.ok);
        QVERIFY(!run.libraryFailure);
        QVERIFY(!run.error.isEmpty());
    }

    // A handler that runs an event loop of its own (a message box) sees the
    // later reports only after it returns, in the worker's order.
    void reportsWaitForABusyHandler()
    {
        QTemporaryDir dir;
        const QString book = dir.filePath("book.cbz");
        QByteArray bytes = MakeZip({ZipTestEntry::file("a.jpg"), ZipTestEntry::file("b.jpg")});
        bytes.append("trailing garbage");   // gives a warning before the entries
        {
            // The inner block closes the file, and so flushes it, before the worker opens the
            // book.
            QFile f(book);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(bytes);
        }
        ExtractionClient client;
        client.setWorkerProgram(WorkerProgramForTests());
        QStringList events;
        bool nestedDone = false;
        // QTRY_VERIFY runs the event loop while it waits, so the client gets the chance to deliver
        // further signals inside this handler. It must hold them back: events still has the one
        // message when the wait is over.
        connect(&client, &ExtractionClient::messageRaised, this, [&](const QString &text) {
            events << "M:" + text;
            // Until the worker has written its last file, every later record
            // is already on the pipe.
            QTRY_VERIFY(QFile::exists(dir.filePath("out/b.jpg")));
            QCOMPARE(events.size(), 1);
        });
        connect(&client, &ExtractionClient::entryListed, this,
                [&](const QString &p) { events << "E:" + p; });
        connect(&client, &ExtractionClient::entryStarted, this,
                [&](const QString &p) { events << "S:" + p; });
        connect(&client, &ExtractionClient::ended, this, [&] { events << "END"; nestedDone = true; });
        client.start("zip", book, dir.filePath("out"));
        client.waitForEnd();
        QVERIFY(nestedDone);
        // After the handler returns, the held reports follow in full: both entries are listed
        // before the first is started, and the end comes last.
        QCOMPARE(events, (QStringList{"M:Warning - Garbage at the end of the zipfile!", "E:a.jpg",
                                      "E:b.jpg", "S:a.jpg", "S:b.jpg", "END"}));
    }
};

QTEST_GUILESS_MAIN(TestExtractionClient)
#include "test_extractionclient.moc"
