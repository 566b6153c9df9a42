/*
 * Erases parts of shared trace files through the real request builder and worker thread, then
 * inspects what is left on disk. A slot builds a fixture in a folder of its own, turns parts into
 * entry texts with SharedTraces::entryText, and passes them to run(), which gives back the single
 * outcome. Results are read in two ways: SQL through query(), and raw bytes and file names of the
 * whole folder, which also show remains that SQL no longer reaches. Slots that only concern how
 * entries are merged or refused stop at the request and start no worker. initTestCase sets
 * process-wide state that each run relies on.
 */
#include "app/VantorApp.h"
#include "engine/MainWipeThread.h"
#include "engine/WipeNote.h"
#include "platform/CommandRunner.h"
#include "run/EraseRequest.h"
#include "scheduler/SchedulerTask.h"
#include "support/RecordingCommandRunner.h"
#include "support/TestRoot.h"
#include "traces/SharedTraces.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QScopeGuard>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QtTest>

#include <sys/stat.h>
#include <unistd.h>

using SharedTraces::Part;

// Files several traces share, erased part by part through a real run: the
// request takes the ticked parts, the worker keeps the rest in a new file
// and overwrites what held the erased part.
class TestContentErase : public QObject
{
    Q_OBJECT

private:
    // Short and beside /tmp: another account reaches it whatever the checkout's folders allow.
    TestRoot m_root{TestRoot::Short};
    // Handed to CommandRunner by address, so cleanupTestCase must reset the instance before this
    // member is destroyed.
    RecordingCommandRunner m_runner;
    // Counts up and is not reset, so no two slots or data rows share a folder, even when one of
    // them failed half way.
    int m_made = 0;

    // The number is raised before use: the first call gives "profile1", the next "profile2". The
    // caller removes the folder itself, with a scope guard.
    QString freshFolder()
    {
        const QString path = m_root.base() + QStringLiteral("/profile%1").arg(++m_made);
        QDir().mkpath(path);
        return path;
    }

    // Runs statements on a database; with keepLog the last ones stay in its
    // write-ahead log, as a browser that was closed hard leaves them.
    static void build(const QString& path, const QStringList& statements, const QStringList& logged = {})
    {
        // SQLite merges the log into the database and deletes it when the last connection closes.
        // A database with a live log is therefore made under this second name and copied while
        // still open; without logged statements the file is written at its final path directly.
        const QString staging = path + QStringLiteral(".staging");
        {
            // The inner scope ends the lifetime of the database handle and the query before
            // removeDatabase() below, which Qt requires: a connection still in use would be left
            // dangling with a warning.
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("fixture"));
            db.setDatabaseName(logged.isEmpty() ? path : staging);
            QVERIFY(db.open());
            QSqlQuery q(db);
            for (const QString& sql : statements)
                QVERIFY2(q.exec(sql), qPrintable(sql + QLatin1Char(' ') + q.lastError().text()));
            if (!logged.isEmpty()) {
                // Switched only after the plain statements ran, so those are in the main file and
                // just the logged ones go to the log. The mode is stored in the database header,
                // so the copy opens in it as well.
                QVERIFY(q.exec(QStringLiteral("PRAGMA journal_mode = WAL")));
                // Zero turns off the automatic checkpoint, which could otherwise move logged rows
                // into the main file before the copy is taken.
                QVERIFY(q.exec(QStringLiteral("PRAGMA wal_autocheckpoint = 0")));
                for (const QString& sql : logged)
                    QVERIFY2(q.exec(sql), qPrintable(sql + QLatin1Char(' ') + q.lastError().text()));
                // The database and its log as they are on disk while it is open.
                QVERIFY(QFile::copy(staging, path));
                // SQLite finds a log by the database's name plus "-wal", so the copy must be
                // renamed along with its database. The "-shm" index is not needed, since SQLite
                // rebuilds it from the log.
                QVERIFY(QFile::copy(staging + QStringLiteral("-wal"), path + QStringLiteral("-wal")));
            }
            db.close();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("fixture"));
        // The tests compare the complete list of names in the folder, so no staging file may stay.
        // Removing one that was never made just returns false.
        QFile::remove(staging);
        QFile::remove(staging + QStringLiteral("-wal"));
        QFile::remove(staging + QStringLiteral("-shm"));
    }

    // Gives the first column of each row, joined by commas: rows 2, 3 and 4 become "2,3,4". No
    // rows give an empty string, and so does a database that cannot be opened, while a failing
    // statement gives a text starting with "error: ", so a comparison shows the reason.
    static QString query(const QString& path, const QString& sql)
    {
        QString value;
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("check"));
            db.setDatabaseName(path);
            // Read-only, so a statement used as a check cannot alter the rows it is meant to
            // judge.
            db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
            if (db.open()) {
                QSqlQuery q(db);
                QStringList rows;
                if (q.exec(sql)) {
                    while (q.next())
                        rows << q.value(0).toString();
                    value = rows.join(QLatin1Char(','));
                } else {
                    value = QStringLiteral("error: ") + q.lastError().text();
                }
            }
            db.close();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("check"));
        return value;
    }

    // Every byte of every file in the folder.
    static QByteArray folderBytes(const QString& folder)
    {
        // Hidden files count too, because work copies may have names that start with a dot.
        // Subfolders are not entered.
        QByteArray all;
        QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::System);
        while (it.hasNext())
            all += TestRoot::readFile(it.next());
        return all;
    }

    // Sorted by name and with hidden files included, so a comparison with a one-element list also
    // proves that nothing else lies beside the file.
    static QStringList names(const QString& folder)
    {
        return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
    }

    // The run a tick of the entries gives: request, worker, its one outcome.
    static WipeItemOutcome run(const QStringList& entries)
    {
        // Each entry text goes in as the path of its own node, in the order given; merging entries
        // that name the same file is left to the builder.
        EraseRequestBuilder builder(6, 1);
        for (const QString& entry : entries) {
            PATHINFO node;
            node.path = entry;
            builder.addTracePath(node, QString());
        }
        const EraseRequest request = builder.finish();
        // QCOMPARE returns without a value when it fails, which does not compile in a function
        // that returns an outcome, hence the lambda. A failure is recorded but run() goes on.
        [&] { QCOMPARE(request.items.size(), 1); }();
        MainWipeThread worker;
        worker.setItems(request.items);
        worker.start();
        // Waits a minute at most, so a stuck worker fails the test and does not hang it. As above,
        // the failure is only recorded here.
        [&] { QVERIFY(worker.wait(60000)); }();
        // value(0) gives a default outcome when the worker reported none, so the caller's status
        // check fails and nothing is read out of range.
        return worker.outcomes().value(0);
    }

    // Tables and indexes first, then the rows each profile has before any browsing: three origins,
    // the three bookmark folders (ids 1 to 3, type 2) and one annotation name. The folders must
    // survive the erasing of bookmarks, which is why they are kept apart from the rows of
    // placesRows().
    static QStringList placesSchema()
    {
        return {
            QStringLiteral("CREATE TABLE moz_origins (id INTEGER PRIMARY KEY, prefix TEXT, host TEXT, "
                           "frecency INTEGER)"),
            QStringLiteral(
                "CREATE TABLE moz_places (id INTEGER PRIMARY KEY, url LONGVARCHAR, title LONGVARCHAR, "
                "visit_count INTEGER DEFAULT 0, typed INTEGER DEFAULT 0, frecency INTEGER DEFAULT -1, "
                "last_visit_date INTEGER, guid TEXT, foreign_count INTEGER DEFAULT 0, origin_id INTEGER)"),
            QStringLiteral("CREATE TABLE moz_historyvisits (id INTEGER PRIMARY KEY, from_visit INTEGER, "
                           "place_id INTEGER, visit_date INTEGER, visit_type INTEGER, session INTEGER)"),
            QStringLiteral(
                "CREATE TABLE moz_inputhistory (place_id INTEGER NOT NULL, input LONGVARCHAR NOT NULL, "
                "use_count INTEGER, PRIMARY KEY (place_id, input))"),
            QStringLiteral(
                "CREATE TABLE moz_bookmarks (id INTEGER PRIMARY KEY, type INTEGER, fk INTEGER DEFAULT "
                "NULL, parent INTEGER, position INTEGER, title LONGVARCHAR, guid TEXT)"),
            QStringLiteral(
                "CREATE TABLE moz_keywords (id INTEGER PRIMARY KEY AUTOINCREMENT, keyword TEXT UNIQUE, "
                "place_id INTEGER, post_data TEXT)"),
            QStringLiteral(
                "CREATE TABLE moz_anno_attributes (id INTEGER PRIMARY KEY, name VARCHAR(32) UNIQUE "
                "NOT NULL)"),
            QStringLiteral("CREATE TABLE moz_annos (id INTEGER PRIMARY KEY, place_id INTEGER NOT NULL, "
                           "anno_attribute_id INTEGER, content LONGVARCHAR)"),
            QStringLiteral("CREATE INDEX moz_places_url_index ON moz_places (url)"),
            QStringLiteral("CREATE INDEX moz_historyvisits_placedateindex ON moz_historyvisits (place_id, "
                           "visit_date)"),
            QStringLiteral("PRAGMA user_version = 75"),
            QStringLiteral("INSERT INTO moz_origins VALUES (1, 'https://', 'visited.example', 10), "
                           "(2, 'https://', 'marked.example', 5), (3, 'https://', 'fetched.example', 1)"),
            QStringLiteral("INSERT INTO moz_bookmarks VALUES (1, 2, NULL, 0, 0, '', 'root________'), "
                           "(2, 2, NULL, 1, 0, 'menu', 'menu________'), (3, 2, NULL, 1, 1, 'toolbar', "
                           "'toolbar_____')"),
            QStringLiteral("INSERT INTO moz_anno_attributes VALUES (1, 'downloads/destinationFileURI')"),
        };
    }

    // A page only visited, a page bookmarked and visited, a page only
    // bookmarked (with a keyword), a download; the last visits still in the log.
    static QStringList placesRows()
    {
        // The order matters: databaseParts() takes the last two statements off this list and puts
        // them in the log, so new rows belong before them. The ids tie the rows together. Place 2
        // has foreign_count 1 for bookmark 10; place 3 has 2, for bookmark 11 and its keyword;
        // place 4 is the download, with annotation 1 and visit 3 of type 7. Origin 1 serves place
        // 1 alone, origin 2 serves places 2 and 3, origin 3 serves place 4.
        return {
            QStringLiteral(
                "INSERT INTO moz_places VALUES (1, 'https://visited.example/secret-history', 'Visited "
                "Title', 2, 1, 200, 1700000000000000, 'aaaaaaaaaaaa', 0, 1)"),
            QStringLiteral(
                "INSERT INTO moz_places VALUES (2, 'https://marked.example/kept-mark', 'Marked', 1, 0, "
                "100, 1700000001000000, 'bbbbbbbbbbbb', 1, 2)"),
            QStringLiteral(
                "INSERT INTO moz_places VALUES (3, 'https://marked.example/only-mark', 'Only', 0, 0, 50, "
                "NULL, 'cccccccccccc', 2, 2)"),
            QStringLiteral(
                "INSERT INTO moz_places VALUES (4, 'https://fetched.example/file-download.iso', 'ISO', "
                "1, 0, 10, 1700000002000000, 'dddddddddddd', 0, 3)"),
            QStringLiteral(
                "INSERT INTO moz_bookmarks VALUES (10, 1, 2, 2, 0, 'Kept mark title', 'eeeeeeeeeeee'), "
                "(11, 1, 3, 3, 0, 'Only mark title', 'ffffffffffff')"),
            QStringLiteral("INSERT INTO moz_keywords VALUES (1, 'kwmark', 3, NULL)"),
            QStringLiteral(
                "INSERT INTO moz_annos VALUES (1, 4, 1, 'file:///home/me/Downloads/file-download.iso')"),
            QStringLiteral("INSERT INTO moz_inputhistory VALUES (1, 'secret-typed', 3)"),
            QStringLiteral("INSERT INTO moz_historyvisits VALUES (1, 0, 1, 1700000000000000, 1, 0), "
                           "(2, 0, 2, 1700000001000000, 1, 0), (3, 0, 4, 1700000002000000, 7, 0)"),
            QStringLiteral("INSERT INTO moz_historyvisits VALUES (4, 1, 1, 1700000003000000, 2, 0)"),
        };
    }

    // Tables and rows in one list, as this fixture is built without a log. Url 1 carries the
    // search term, url 2 the segment. The segment's name differs from the address of url 2
    // ("segment-name" against "top-site"), so each can be looked for in the raw bytes by itself.
    static QStringList chromeSchema()
    {
        return {
            QStringLiteral(
                "CREATE TABLE meta (key LONGVARCHAR NOT NULL UNIQUE PRIMARY KEY, value LONGVARCHAR)"),
            QStringLiteral(
                "CREATE TABLE urls (id INTEGER PRIMARY KEY AUTOINCREMENT, url LONGVARCHAR, title "
                "LONGVARCHAR, visit_count INTEGER DEFAULT 0 NOT NULL, last_visit_time INTEGER NOT NULL)"),
            QStringLiteral("CREATE TABLE visits (id INTEGER PRIMARY KEY AUTOINCREMENT, url INTEGER NOT NULL, "
                           "visit_time INTEGER NOT NULL)"),
            QStringLiteral(
                "CREATE TABLE keyword_search_terms (keyword_id INTEGER NOT NULL, url_id INTEGER NOT "
                "NULL, term LONGVARCHAR NOT NULL)"),
            QStringLiteral(
                "CREATE TABLE segments (id INTEGER PRIMARY KEY, name VARCHAR, url_id INTEGER NON NULL)"),
            QStringLiteral("CREATE TABLE segment_usage (id INTEGER PRIMARY KEY, segment_id INTEGER NOT NULL, "
                           "time_slot INTEGER NOT NULL, visit_count INTEGER DEFAULT 0 NOT NULL)"),
            QStringLiteral(
                "CREATE TABLE downloads (id INTEGER PRIMARY KEY, guid VARCHAR NOT NULL, current_path "
                "LONGVARCHAR NOT NULL, target_path LONGVARCHAR NOT NULL, tab_url VARCHAR NOT NULL)"),
            QStringLiteral(
                "CREATE TABLE downloads_url_chains (id INTEGER NOT NULL, chain_index INTEGER NOT NULL, "
                "url LONGVARCHAR NOT NULL, PRIMARY KEY (id, chain_index))"),
            QStringLiteral("CREATE INDEX visits_url_index ON visits (url)"),
            QStringLiteral("INSERT INTO meta VALUES ('version', '67'), ('last_compatible_version', '16')"),
            QStringLiteral(
                "INSERT INTO urls VALUES (1, 'https://visited.example/secret-history', 'Seen', 3, 1), "
                "(2, 'https://often.example/top-site', 'Often', 9, 2)"),
            QStringLiteral("INSERT INTO visits VALUES (1, 1, 1), (2, 2, 2)"),
            QStringLiteral("INSERT INTO keyword_search_terms VALUES (1, 1, 'secret-search')"),
            QStringLiteral("INSERT INTO segments VALUES (1, 'http://often.example/segment-name', 2)"),
            QStringLiteral("INSERT INTO segment_usage VALUES (1, 1, 5, 9)"),
            QStringLiteral("INSERT INTO downloads VALUES (1, 'g1', '/home/me/Downloads/file-download.iso', "
                           "'/home/me/Downloads/file-download.iso', 'https://fetched.example/page')"),
            QStringLiteral(
                "INSERT INTO downloads_url_chains VALUES (1, 0, 'https://fetched.example/chain-url')"),
        };
    }

private slots:
    // When a check in here fails, Qt Test runs none of the test slots, so they can count on the
    // folder, the command runner and the local database being ready.
    void initTestCase()
    {
        QVERIFY(m_root.isValid());
        CommandRunner::setInstance(&m_runner);
        // These are static and hold for each worker started in this process. At zero the runs
        // spend no time pausing within the minute that run() allows.
        MainWipeThread::s_startPauseMs = 0;
        MainWipeThread::s_livePauseMs = 0;
        MainWipeThread::s_deletedPauseMs = 0;
        QCOMPARE(VantorApp::GetInstance()->m_localDb.initDb().type(), QSqlError::NoError);
    }

    void cleanupTestCase() { CommandRunner::setInstance(nullptr); }

    // What each part takes out of the database and what it leaves, checked
    // by queries and in every byte the profile folder holds afterwards.
    void databaseParts_data()
    {
        QTest::addColumn<bool>("firefox");
        QTest::addColumn<QList<int>>("parts");   // one entry each, as two ticked categories give
        QTest::addColumn<QStringList>("checks"); // "sql=expected"
        QTest::addColumn<QByteArrayList>("gone");
        QTest::addColumn<QByteArrayList>("kept");

        // Held as int because QList<int> can be a test column without declaring a metatype for
        // Part; databaseParts() casts them back.
        const int history = int(Part::PlacesHistory), bookmarks = int(Part::PlacesBookmarks),
                  downloads = int(Part::PlacesDownloads);
        // Visits 1, 2 and 4 go, and visit 3 stays because it belongs to the download. Place 1 goes
        // with its origin, as nothing else refers to it. Place 2 is held by its bookmark, but its
        // visit_count drops from 1 to 0.
        QTest::newRow("firefox history")
            << true << QList<int>{history}
            << QStringList{"SELECT id FROM moz_historyvisits=3",
                           "SELECT id FROM moz_places ORDER BY id=2,3,4",
                           "SELECT visit_count FROM moz_places WHERE id = 2=0",
                           "SELECT id FROM moz_bookmarks WHERE type = 1 ORDER BY id=10,11",
                           "SELECT COUNT(*) FROM moz_inputhistory=0",
                           "SELECT id FROM moz_origins ORDER BY id=2,3",
                           "SELECT keyword FROM moz_keywords=kwmark"}
            << QByteArrayList{"secret-history", "secret-typed", "visited.example"}
            << QByteArrayList{"kept-mark", "only-mark", "Kept mark title", "file-download.iso"};
        // Bookmarks 10 and 11 go while the three folders stay. Place 3 was never visited, so it
        // goes together with its keyword; place 2 is held by its visit, with foreign_count lowered
        // from 1 to 0. All four visits remain.
        QTest::newRow("firefox bookmarks")
            << true << QList<int>{bookmarks}
            << QStringList{"SELECT guid FROM moz_bookmarks ORDER BY "
                           "id=root________,menu________,toolbar_____",
                           "SELECT id FROM moz_places ORDER BY id=1,2,4",
                           "SELECT COUNT(*) FROM moz_keywords=0",
                           "SELECT foreign_count FROM moz_places WHERE id = 2=0",
                           "SELECT COUNT(*) FROM moz_historyvisits=4"}
            << QByteArrayList{"only-mark", "Kept mark title", "Only mark title", "kwmark"}
            << QByteArrayList{"secret-history", "kept-mark", "file-download.iso"};
        // The annotation, visit 3 and place 4 belong to the download. With place 4 gone, origin 3
        // has no page left and goes too.
        QTest::newRow("firefox download list")
            << true << QList<int>{downloads}
            << QStringList{"SELECT COUNT(*) FROM moz_annos=0", "SELECT id FROM moz_places ORDER BY id=1,2,3",
                           "SELECT COUNT(*) FROM moz_historyvisits=3",
                           "SELECT id FROM moz_origins ORDER BY id=1,2"}
            << QByteArrayList{"file-download.iso", "fetched.example"}
            << QByteArrayList{"secret-history", "only-mark"};
        // Place 2 survives either part alone, through its bookmark or through its visit. With both
        // parts erased nothing holds it, so only the download's place 4 is left.
        QTest::newRow("firefox history and bookmarks, ticked apart")
            << true << QList<int>{history, bookmarks}
            << QStringList{"SELECT id FROM moz_places=4", "SELECT id FROM moz_historyvisits=3",
                           "SELECT COUNT(*) FROM moz_bookmarks=3"}
            << QByteArrayList{"secret-history", "kept-mark", "only-mark"}
            << QByteArrayList{"file-download.iso"};

        // The same address appears in the download and in its chain, so both tables must be
        // emptied. Urls, visits and the stored version stay.
        QTest::newRow("chrome download list")
            << false << QList<int>{int(Part::ChromeDownloads)}
            << QStringList{"SELECT COUNT(*) FROM downloads=0", "SELECT COUNT(*) FROM downloads_url_chains=0",
                           "SELECT id FROM urls ORDER BY id=1,2", "SELECT COUNT(*) FROM visits=2",
                           "SELECT value FROM meta WHERE key = 'version'=67"}
            << QByteArrayList{"file-download.iso", "chain-url", "fetched.example"}
            << QByteArrayList{"secret-history", "secret-search", "segment-name"};
        // The segment goes with the history because it points at url 2, which is erased. The
        // download row and its chain stay.
        QTest::newRow("chrome history")
            << false << QList<int>{int(Part::ChromeHistory)}
            << QStringList{"SELECT COUNT(*) FROM urls=0", "SELECT COUNT(*) FROM visits=0",
                           "SELECT COUNT(*) FROM segments=0", "SELECT COUNT(*) FROM downloads=1"}
            << QByteArrayList{"secret-history", "secret-search", "top-site", "segment-name"}
            << QByteArrayList{"file-download.iso", "chain-url"};
        // Only the segment tables are emptied; url 2, which the segment refers to, stays in the
        // list of urls.
        QTest::newRow("chrome top sites")
            << false << QList<int>{int(Part::ChromeTopSites)}
            << QStringList{"SELECT COUNT(*) FROM segments=0", "SELECT COUNT(*) FROM segment_usage=0",
                           "SELECT COUNT(*) FROM urls=2"}
            << QByteArrayList{"segment-name"} << QByteArrayList{"secret-history", "file-download.iso"};
    }

    void databaseParts()
    {
        QFETCH(bool, firefox);
        QFETCH(QList<int>, parts);
        QFETCH(QStringList, checks);
        QFETCH(QByteArrayList, gone);
        QFETCH(QByteArrayList, kept);
        const QString folder = freshFolder();
        // A failing check returns from the slot at once, and the guard removes the folder in that
        // case as well.
        const auto cleanup = qScopeGuard([folder] { TestRoot::removeTree(folder); });
        const QString file =
            folder + (firefox ? QStringLiteral("/places.sqlite") : QStringLiteral("/History"));
        QStringList rows = firefox ? placesRows() : QStringList();
        // Braced initialisers are evaluated from left to right, so visit 4 is logged before visits
        // 1 to 3; with explicit ids that order does no harm. This must come before build(), which
        // would otherwise insert the two statements twice.
        const QStringList logged = firefox ? QStringList{rows.takeLast(), rows.takeLast()} : QStringList();
        build(file, (firefox ? placesSchema() : chromeSchema()) + rows, logged);
        // A failed check inside build() leaves only build(), so the slot has to stop by itself.
        if (QTest::currentTestFailed())
            return;
        // Set after build() has created the file. The mode differs from the usual 0644, so a
        // replacement file that merely got default rights would be noticed below.
        QVERIFY(::chmod(QFile::encodeName(file).constData(), 0640) == 0);
        const QString schemaBefore =
            query(file, QStringLiteral("SELECT sql FROM sqlite_master ORDER BY name"));
        // Each text must be present before the run. Without this, a misspelt "gone" text would
        // pass later without proving anything.
        for (const QByteArray& text : gone + kept)
            QVERIFY2(folderBytes(folder).contains(text), text.constData());

        // One entry per part, all for the same file: history and bookmarks give two entries, which
        // run() expects to become one item.
        QStringList entries;
        for (int part : parts)
            entries << SharedTraces::entryText(Part(part), file);
        const WipeItemOutcome outcome = run(entries);
        QCOMPARE(outcome.item.status, QStringLiteral("Completed"));
        QCOMPARE(outcome.item.note, int(NoteContentErased));

        // Only the database is left: the old file, its log and the work copies went.
        QCOMPARE(names(folder), QStringList{QFileInfo(file).fileName()});
        // Names and bytes are taken before query() opens the database again, since SQLite may put
        // files of its own beside it.
        const QByteArray bytes = folderBytes(folder);
        // The raw bytes also cover free pages and unused space within pages, where SQLite can
        // leave deleted rows that no query returns.
        for (const QByteArray& text : gone)
            QVERIFY2(!bytes.contains(text), text.constData());
        for (const QByteArray& text : kept)
            QVERIFY2(bytes.contains(text), text.constData());
        struct stat st;
        QCOMPARE(::stat(QFile::encodeName(file).constData(), &st), 0);
        // The mask drops the file type from st_mode and leaves the permission bits with setuid,
        // setgid and sticky.
        QCOMPARE(int(st.st_mode & 07777), 0640);
        QCOMPARE(query(file, QStringLiteral("PRAGMA integrity_check")), QStringLiteral("ok"));
        // The stored CREATE statements must match to the letter, so tables and indexes alike have
        // to survive the rewrite.
        QCOMPARE(query(file, QStringLiteral("SELECT sql FROM sqlite_master ORDER BY name")), schemaBefore);
        // Only the Firefox fixture sets user_version. It is kept in the database header and not in
        // a table, so copying tables alone would lose it.
        if (firefox)
            QCOMPARE(query(file, QStringLiteral("PRAGMA user_version")), QStringLiteral("75"));
        for (const QString& check : checks) {
            // Split at the last "=", as the SQL may contain others: "... WHERE id = 2=0" becomes
            // the statement "... WHERE id = 2" and the expected value "0". An expected value must
            // therefore not contain "=" itself.
            const int split = check.lastIndexOf(QLatin1Char('='));
            QCOMPARE(query(file, check.left(split)), check.mid(split + 1));
        }
    }

    // A browser that is open holds its database locked: the entry is refused
    // with its reason and the file stays as it was, with no copy beside it.
    void lockedDatabaseIsLeft()
    {
        const QString folder = freshFolder();
        const auto cleanup = qScopeGuard([folder] { TestRoot::removeTree(folder); });
        const QString file = folder + QStringLiteral("/places.sqlite");
        build(file, placesSchema() + placesRows());
        // Read before the connection below takes its lock. On Unix, closing any descriptor of a
        // file drops the process's record locks on it, and SQLite relies on those.
        const QByteArray before = TestRoot::readFile(file);
        {
            QSqlDatabase browser =
                QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("browser"));
            browser.setDatabaseName(file);
            QVERIFY(browser.open());
            QSqlQuery q(browser);
            // Together with BEGIN EXCLUSIVE this keeps other connections from reading as well as
            // writing. The update writes back the same values, so the transaction is a real write
            // without a change in content.
            QVERIFY(q.exec(QStringLiteral("PRAGMA locking_mode = EXCLUSIVE")));
            QVERIFY(q.exec(QStringLiteral("BEGIN EXCLUSIVE")));
            QVERIFY(q.exec(QStringLiteral("UPDATE moz_places SET frecency = frecency")));

            const WipeItemOutcome outcome = run({SharedTraces::entryText(Part::PlacesHistory, file)});
            QCOMPARE(outcome.item.status, QStringLiteral("Failed"));
            QCOMPARE(outcome.item.note, int(NoteRejected));
            QCOMPARE(outcome.item.noteSubject, refusalText(Refusal::FileInUse));
            // Undone and closed before the file is compared: the journal of an open transaction
            // may lie beside the database and would upset the list of names.
            QVERIFY(q.exec(QStringLiteral("ROLLBACK")));
            browser.close();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("browser"));
        QCOMPARE(TestRoot::readFile(file), before);
        QCOMPARE(names(folder), QStringList{QStringLiteral("places.sqlite")});
    }

    // The player's recent files are one group of its interface settings: that
    // group alone goes, every other line stays as it was written.
    void settingsGroup_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QByteArray>("expected");
        QTest::addColumn<bool>("killedBefore");
        // The doubled backslashes put the escapes into the file as plain text. The result is
        // compared byte for byte, so a settings parser that read and rewrote these lines in its
        // own form would fail the test.
        const QByteArray head =
            "[General]\ngeometry=@ByteArray(\\x1\\xd9\\xd0\\xcb)\nfiledialog-path=@Invalid()\n\n";
        // The blank line at the end counts as part of the group: with the group in the middle, the
        // expected text is head directly followed by tail.
        const QByteArray recents =
            "[RecentsMRL]\nlist=file:///home/me/secret-film.mkv, file:///home/me/b.mkv\n"
            "times=0, 0\n\n";
        const QByteArray tail = "[OpenDialog]\nadvanced=false\n";
        QTest::newRow("in the middle") << head + recents + tail << head + tail << false;
        // trimmed() takes off the closing line breaks, so the group ends with the file itself and
        // not at a line end or another heading. The blank line before the group belongs to head
        // and stays.
        QTest::newRow("at the end, no last line end") << head + recents.trimmed() << head << false;
        // Nothing to erase is still a success: the outcome must be "Completed" with the text
        // unchanged.
        QTest::newRow("none there: nothing changes") << head + tail << head + tail << false;
        // A run killed before it overwrote its copies left them beside the file.
        QTest::newRow("copies of a killed run") << head + recents + tail << head + tail << true;
    }

    void settingsGroup()
    {
        QFETCH(QByteArray, text);
        QFETCH(QByteArray, expected);
        QFETCH(bool, killedBefore);
        const QString folder = freshFolder();
        const auto cleanup = qScopeGuard([folder] { TestRoot::removeTree(folder); });
        const QString file = folder + QStringLiteral("/vlc-qt-interface.conf");
        QVERIFY(TestRoot::writeFile(file, text));
        // Both leftovers hold the full old text, including the recent files. The checks on names
        // and bytes below pass only if this run removes them along with its own copies.
        if (killedBefore) {
            for (const char* copy : {"/.vlc-qt-interface.conf.kept-k1", "/.vlc-qt-interface.conf.old-k2"})
                QVERIFY(TestRoot::writeFile(folder + QLatin1String(copy), text));
        }
        // An unusual mode, readable by others but not by the group, so keeping it cannot come from
        // default rights.
        QVERIFY(::chmod(QFile::encodeName(file).constData(), 0604) == 0);
        const WipeItemOutcome outcome = run({SharedTraces::entryText(Part::VlcRecent, file)});
        QCOMPARE(outcome.item.status, QStringLiteral("Completed"));
        QCOMPARE(TestRoot::readFile(file), expected);
        QCOMPARE(names(folder), QStringList{QStringLiteral("vlc-qt-interface.conf")});
        QVERIFY(!folderBytes(folder).contains("secret-film"));
        struct stat st;
        QCOMPARE(::stat(QFile::encodeName(file).constData(), &st), 0);
        QCOMPARE(int(st.st_mode & 07777), 0604);
    }

    // A traces task takes a part as the page does: the parts of one file
    // ticked in two categories make one item that names both, and a list
    // that may not run refuses it untouched.
    void scheduledTaskTakesTheParts()
    {
        const QString folder = freshFolder();
        const auto cleanup = qScopeGuard([folder] { TestRoot::removeTree(folder); });
        const QString file = folder + QStringLiteral("/places.sqlite");
        // The schema alone is enough, since only the requests are examined and no worker opens the
        // file.
        build(file, placesSchema());
        const QStringList entries{SharedTraces::entryText(Part::PlacesBookmarks, file),
                                  SharedTraces::entryText(Part::PlacesHistory, file)};
        // The bookmarks entry comes first, yet the expected name is built with history first: the
        // order of the ticks does not show in the merged item. schedulerEntries still holds the
        // two original entries in their given order.
        const EraseRequest request = SchedulerTask::scheduledRequest(entries, true, 6, 1, QString());
        QCOMPARE(request.items.size(), 1);
        QCOMPARE(request.items.at(0).path, file);
        QCOMPARE(request.items.at(0).name,
                 SharedTraces::joinedEntry({Part::PlacesHistory, Part::PlacesBookmarks}, file));
        QCOMPARE(request.schedulerEntries, entries);

        // Here the last argument carries a reason for refusal. The entry is not dropped: it stays
        // as one rejected item, so the refusal can be reported, but its name no longer denotes a
        // part.
        const EraseRequest refused =
            SchedulerTask::scheduledRequest(entries.mid(0, 1), true, 6, 1, refusalText(Refusal::ListNotOwn));
        QCOMPARE(refused.items.size(), 1);
        QCOMPARE(refused.items.at(0).note, int(NoteRejected));
        QVERIFY(!SharedTraces::isPartEntry(refused.items.at(0).name));
    }

    // The administrator erasing a user's traces works with that user's rights:
    // the new file is the user's, and a name the user planted where the work
    // copies go leads nowhere the user could not write himself.
    void asRootTheFileStaysTheUsers()
    {
        if (::geteuid() != 0)
            QSKIP("needs root: a file of another user");
        const uid_t user = 65534;
        const QString folder = freshFolder();
        const auto cleanup = qScopeGuard([folder] { TestRoot::removeTree(folder); });
        // Execute without read for others lets the user pass through the base folder to his own
        // folder without listing it. Work done with the user's rights could not reach the file
        // otherwise.
        QVERIFY(::chmod(QFile::encodeName(m_root.base()).constData(), 0711) == 0);
        const QString file = folder + QStringLiteral("/vlc-qt-interface.conf");
        QVERIFY(TestRoot::writeFile(file, "[General]\nx=1\n[RecentsMRL]\nlist=secret\n"));
        // The folder changes hands too, because the new file is created beside the old one and the
        // user needs write access there.
        for (const QString& path : {folder, file})
            QVERIFY(::chown(QFile::encodeName(path).constData(), user, user) == 0);
        const WipeItemOutcome outcome = run({SharedTraces::entryText(Part::VlcRecent, file)});
        QCOMPARE(outcome.item.status, QStringLiteral("Completed"));
        QCOMPARE(TestRoot::readFile(file), QByteArray("[General]\nx=1\n"));
        struct stat st;
        QCOMPARE(::stat(QFile::encodeName(file).constData(), &st), 0);
        // The test itself runs as root, so a file simply created by this process would belong to
        // root. The user id was given as the group as well, and both must be carried over.
        QCOMPARE(st.st_uid, user);
        QCOMPARE(st.st_gid, gid_t(user));
    }

    // A file another entry names whole is erased whole, whichever came first.
    void fileNamedWholeTooIsErasedWhole()
    {
        const QString folder = freshFolder();
        const auto cleanup = qScopeGuard([folder] { TestRoot::removeTree(folder); });
        const QString file = folder + QStringLiteral("/vlc-qt-interface.conf");
        QVERIFY(TestRoot::writeFile(file, "[RecentsMRL]\nlist=x\n"));
        // Builds the request in both orders. Nothing is erased, so the same file serves both
        // rounds.
        for (bool partFirst : {true, false}) {
            PATHINFO part, whole;
            part.path = SharedTraces::entryText(Part::VlcRecent, file);
            whole.path = file;
            EraseRequestBuilder builder(6, 1);
            builder.addTracePath(partFirst ? part : whole, QString());
            builder.addTracePath(partFirst ? whole : part, QString());
            const EraseRequest request = builder.finish();
            QCOMPARE(request.items.size(), 1);
            // An empty name marks the item as the whole file; an item for parts carries the joined
            // entry there, as scheduledTaskTakesTheParts() checks.
            QVERIFY(request.items.at(0).name.isEmpty());
        }
    }

    // A part names what a file holds: a link at that name is never opened.
    void linkInPlaceOfTheFileIsLeft()
    {
        const QString folder = freshFolder();
        const auto cleanup = qScopeGuard([folder] { TestRoot::removeTree(folder); });
        const QString target = folder + QStringLiteral("/elsewhere.conf");
        QVERIFY(TestRoot::writeFile(target, "[RecentsMRL]\nlist=x\n"));
        // The first argument is what the link points to, the second is the link's own name, which
        // is the one the entry uses.
        QVERIFY(QFile::link(target, folder + QStringLiteral("/vlc-qt-interface.conf")));
        EraseRequestBuilder builder(6, 1);
        PATHINFO node;
        node.path =
            SharedTraces::entryText(Part::VlcRecent, folder + QStringLiteral("/vlc-qt-interface.conf"));
        builder.addTracePath(node, QString());
        // The builder drops the entry while the request is made, so there is no item to hand to a
        // worker. run() cannot be used here, as it expects exactly one item.
        QCOMPARE(builder.finish().items.size(), 0);
        QCOMPARE(TestRoot::readFile(target), QByteArray("[RecentsMRL]\nlist=x\n"));
    }
};

// Creates a QCoreApplication without a GUI, so the tests run where there is no display.
QTEST_GUILESS_MAIN(TestContentErase)
#include "tst_contenterase.moc"
