#include "platform/LocalClock.h"

#include <QThread>
#include <QtTest>

#include <ctime>

// The clock's stamps must read as the C library's local time would, in any
// zone, with the offset of the zone's rules at that moment.
class TestLocalClock : public QObject
{
    Q_OBJECT

private slots:
    void cleanupTestCase()
    {
        qunsetenv("TZ");
        tzset();
    }

    void readsAsLocalTime_data()
    {
        QTest::addColumn<QByteArray>("zone");
        QTest::newRow("UTC") << QByteArray("UTC");
        QTest::newRow("east of UTC, whole hours") << QByteArray("Europe/Berlin");
        QTest::newRow("west of UTC") << QByteArray("America/New_York");
        QTest::newRow("half an hour") << QByteArray("Asia/Kolkata");
        QTest::newRow("rule text") << QByteArray("XST-5:45");
    }

    void readsAsLocalTime()
    {
        QFETCH(QByteArray, zone);
        qputenv("TZ", zone);
        tzset();
        const QString format = QStringLiteral("yyyy-MM-dd hh:mm:ss");
        // A thread of its own starts without the offset its predecessor kept.
        QString ours, library;
        QThread* probe = QThread::create([&] {
            for (int attempt = 0; attempt < 5; ++attempt) {
                library = QDateTime::currentDateTime().toString(format);
                ours = LocalClock::text(format);
                if (ours == library && LocalClock::text(format) == ours)
                    return;
            }
        });
        probe->start();
        QVERIFY(probe->wait(20000));
        delete probe;
        QCOMPARE(ours, library);
    }
};

QTEST_GUILESS_MAIN(TestLocalClock)
#include "tst_localclock.moc"
