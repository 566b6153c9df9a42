/*
 * Checks which toolkit messages count as harmless noise. Each row gives a logging category, a
 * message and the verdict expected from isHarmlessToolkitNote. One row is dropped; the others
 * differ from it in request, error or category and must be kept.
 */
#include "platform/Logging.h"

#include <QtTest>

class TestLogging : public QObject
{
    Q_OBJECT
private slots:
    void harmlessToolkitNote_data();
    void harmlessToolkitNote();
};

void TestLogging::harmlessToolkitNote_data()
{
    QTest::addColumn<QByteArray>("category");
    QTest::addColumn<QString>("message");
    QTest::addColumn<bool>("dropped");
    // BadWindow answers a request that names a window which no longer exists.
    const QString frameGone = QStringLiteral("QXcbConnection: XCB error: 3 (BadWindow), sequence: 576, resource id: "
                                             "2097916, major code: 40 (TranslateCoords), minor code: 0");
    QTest::newRow("a closed dialog's frame") << QByteArray("qt.qpa.xcb") << frameGone << true;
    // The error is the same, so BadWindow alone must not be enough to drop a message.
    QTest::newRow("another request") << QByteArray("qt.qpa.xcb")
                                     << QStringLiteral("QXcbConnection: XCB error: 3 (BadWindow), sequence: 5, "
                                                       "resource id: 7, major code: 18 (ChangeProperty), minor code: 0")
                                     << false;
    QTest::newRow("another error") << QByteArray("qt.qpa.xcb")
                                   << QStringLiteral("QXcbConnection: XCB error: 8 (BadMatch), sequence: 590, resource "
                                                     "id: 67108877, major code: 40 (TranslateCoords), minor code: 0")
                                   << false;
    // The text equals the dropped row's, so only the category decides here.
    QTest::newRow("the program's own words") << QByteArray("vantor") << frameGone << false;
}

void TestLogging::harmlessToolkitNote()
{
    QFETCH(QByteArray, category);
    QFETCH(QString, message);
    QFETCH(bool, dropped);
    QCOMPARE(Logging::isHarmlessToolkitNote(category.constData(), message), dropped);
}

QTEST_GUILESS_MAIN(TestLogging)
#include "tst_logging.moc"
