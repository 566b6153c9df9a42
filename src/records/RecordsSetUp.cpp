#include "records/RecordsSetUp.h"

#include "platform/SideThreads.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QThread>

#include <condition_variable>
#include <mutex>
#include <thread>

namespace {

struct SetUp
{
    std::mutex mutex;
    std::condition_variable ended;
    std::thread thread;
    bool running = false;
    // Never left running past the process's end.
    ~SetUp()
    {
        if (thread.joinable())
            thread.join();
    }
};

SetUp& setUp()
{
    static SetUp s;
    return s;
}

} // namespace

void RecordsSetUp::begin(std::function<void()> work)
{
    SetUp& s = setUp();
    std::lock_guard<std::mutex> lock(s.mutex);
    if (s.running)
        return;
    if (s.thread.joinable())
        s.thread.join();
    s.running = true;
    s.thread = std::thread([work = std::move(work), core = SideThreads::currentCore()] {
        SideThreads::leaveCore(core);
        SetUp& s = setUp();
        // The thread's id is known to wait() once begin() lets go of the lock.
        { std::lock_guard<std::mutex> known(s.mutex); }
        work();
        std::lock_guard<std::mutex> lock(s.mutex);
        s.running = false;
        s.ended.notify_all();
    });
}

void RecordsSetUp::wait()
{
    SetUp& s = setUp();
    std::unique_lock<std::mutex> lock(s.mutex);
    if (!s.running)
        return;
    if (s.thread.get_id() == std::this_thread::get_id())
        return;
    s.ended.wait(lock, [&s] { return !s.running; });
}

void RecordsSetUp::loadDriver()
{
    // The plug-in stays loaded once the connection is gone. The connection
    // opens a database in memory only, never the records: what SQLite sets
    // up and reads in for its first statements is then ready when the
    // records are opened after the home screen's first picture.
    const QString name = QStringLiteral("load-driver-%1").arg(quintptr(QThread::currentThreadId()));
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(QStringLiteral(":memory:"));
        if (db.open()) {
            QSqlQuery query(db);
            db.transaction();
            query.exec(QStringLiteral("CREATE TABLE IF NOT EXISTS t (a VARCHAR(1) PRIMARY KEY, b INT)"));
            query.exec(QStringLiteral("PRAGMA user_version"));
            query.next();
            query.finish();
            db.commit();
            db.close();
        }
    }
    QSqlDatabase::removeDatabase(name);
}
