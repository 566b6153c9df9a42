/*
 * Pins down the exact texts VantorApp produces: algorithm and verification names, the scrambled
 * form of a password, and the identifier string whose hash is a run's digital signature. The names
 * go into the identifier, so rewording one also changes the signatures of runs that use it.
 * Table-driven tests take their rows from the slot of the same name plus _data. The last test
 * follows a signature through RecordsWriter into the database and reads it back.
 */
#include "app/VantorApp.h"
#include "platform/PlistFormat.h"
#include "records/RecordsWriter.h"
#include "support/TestRoot.h"

#include <QSettings>
#include <QSqlQuery>
#include <QtTest>

class TestNames : public QObject
{
    Q_OBJECT

private:
    TestRoot m_root;
    VantorApp* app() { return VantorApp::GetInstance(); }

private slots:
    void initTestCase()
    {
        app()->setDefaultPaths();
        QVERIFY(app()->InitSettings(false));
    }

    void algorithmNames_data()
    {
        QTest::addColumn<int>("id");
        QTest::addColumn<QString>("name");
        // The position in this list is the id, so the order matters: Peter Gutmann stands at index
        // 9 and is id 9.
        const char* const names[] = {
            "NIST 800-88 Clear",
            "British HMG IS5 (3 passes)",
            "B.Schneier's algorithm (7 passes)",
            "Canadian RCMP TSSIT OPS-II(4 passes)",
            "German Standard, VSITR (7 passes)",
            "North Atlantic Treaty Organization-NATO Standard (7 passes)",
            "Pseudo-random",
            "Pseudo-random & Zeroes (2 passes)",
            "Pfitzner algorithm (33 passes)",
            "Peter Gutmann (35 passes)",
            "Random Random Zero (6 passes)",
            "Russian Standard - GOST-R-50739-95 (2 passes)",
            "US Department of Defense, DoD 5220.22-M (3 passes)",
            "US Department of Defense, DoD 5220.22-M (ECE)(7 passes)",
            "US Department of Defense, DoD 5200.28-STD (7 passes)",
            "US Army AR 380-19 (3 passes)",
            "US Air Force, AFSSI 5020 (3 passes)",
            "Zeroes",
        };
        // The bound repeats the list's length by hand; a name appended to the list gets no row
        // until the bound is raised too.
        for (int i = 0; i < 18; ++i)
            QTest::addRow("id %d", i) << i << QString::fromLatin1(names[i]);
        // Ids 18 to 21 are a gap before 22. Unknown ids, negative ones included, yield an empty
        // string rather than a fallback name.
        for (int id : {18, 19, 20, 21, 23, 24, 100, -1})
            QTest::addRow("id %d", id) << id << QString();
        QTest::newRow("id 22") << 22 << QStringLiteral("NIST 800-88 Purge");
    }

    void algorithmNames()
    {
        QFETCH(int, id);
        QFETCH(QString, name);
        QCOMPARE(app()->OnGetAlgorithm(id), name);
    }

    void verificationNames_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("name");
        QTest::newRow("0") << 0 << QStringLiteral("No Verification");
        QTest::newRow("1") << 1 << QStringLiteral("Random Verification");
        QTest::newRow("2") << 2 << QStringLiteral("Total Verification");
        // Modes outside 0 to 2 give an empty string, which is why the identifier in
        // countsAreOneCharacter ends in a bare label.
        QTest::newRow("3") << 3 << QString();
        QTest::newRow("-1") << -1 << QString();
    }

    void verificationNames()
    {
        QFETCH(int, mode);
        QFETCH(QString, name);
        QCOMPARE(app()->OnGetVerification(mode), name);
    }

    void scrambledPassword_data()
    {
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("scrambled");
        QTest::newRow("empty") << QString() << QString();
        QTest::newRow("ascii") << QStringLiteral("password") << QStringLiteral(".'-&.$.$-0-(.%-#");
        // Each byte is XORed with 0xA7, taken as signed and divided by 16. A is 0x41 and becomes
        // 0xE6, or -26: quotient -1 and remainder -10, each added to 48, give / and &. Bytes that
        // come out positive look like ordinary hex, as in the last row.
        QTest::newRow("one letter") << QStringLiteral("A") << QStringLiteral("/&");
        QTest::newRow("digit") << QStringLiteral("1") << QStringLiteral("*&");
        // Every byte of the UTF-8 form takes part: C3 A9 -> 64 0e.
        QTest::newRow("non-ascii") << QString::fromUtf8("é") << QStringLiteral("640e");
    }

    void scrambledPassword()
    {
        QFETCH(QString, password);
        QFETCH(QString, scrambled);
        QCOMPARE(app()->encryptPassToXOR(password), scrambled);
    }

    void scrambledPasswordDecodesBack()
    {
        // The pairs are reversible for every byte value.
        QSet<QString> seen;
        // Stops below 128 because larger code points take two UTF-8 bytes and would give four
        // characters, failing the size check.
        for (int b = 1; b < 128; ++b) {
            const QString pair = app()->encryptPassToXOR(QString(QChar(b)));
            QCOMPARE(pair.size(), 2);
            QVERIFY2(!seen.contains(pair), qPrintable(pair));
            seen.insert(pair);
            const int q = pair.at(0).unicode() - 48;
            const int c2 = pair.at(1).unicode();
            int r = c2 - 48;
            if (r >= 10 || (c2 >= 97 && c2 <= 102))
                r = c2 - 87;
            // Both digits can be negative, and the mask folds the sum back into a byte. For the
            // pair *& they are -6 and -10: -96 - 10 is -106, masked to 150, and 150 XOR 0xA7 is
            // 49, the code of the digit 1.
            const int x = (16 * q + r) & 0xFF;
            QCOMPARE(x ^ 0xA7, b);
        }
    }

    // Mode 1 reads Standard and mode 0 Right Click; mode 2 leaves nothing between the labels. The
    // kind text follows the version directly, and kind 4 has none, so there the first count comes
    // straight after 6.0.0.0.
    void identifierPieces_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("expectedMiddle");
        QTest::newRow("standard, files") << 1 << 2 << QStringLiteral("ProcessModeStandardReportID");
        QTest::newRow("right click") << 0 << 2 << QStringLiteral("ProcessModeRight ClickReportID");
        QTest::newRow("other mode") << 2 << 2 << QStringLiteral("ProcessModeReportID");
        QTest::newRow("traces") << 1 << 0 << QStringLiteral("6.0.0.0Erase Traces\u0003");
        QTest::newRow("deleted data") << 1 << 1 << QStringLiteral("6.0.0.0Erase Deleted Data\u0003");
        QTest::newRow("volume") << 1 << 3 << QStringLiteral("6.0.0.0Erase Volume\u0003");
        QTest::newRow("scheduler has no kind") << 1 << 4 << QStringLiteral("6.0.0.0\u0003Successful");
    }

    void identifierPieces()
    {
        QFETCH(int, mode);
        QFETCH(int, kind);
        QFETCH(QString, expectedMiddle);
        const QString id = app()->OnCreateDigitalIdentifierString(
            QStringLiteral("Completed"), mode, QStringLiteral("Local1"), QStringLiteral("6.0.0.0"), kind, 3, 3, 0,
            QStringLiteral("a"), QStringLiteral("b"), 0, 0);
        QVERIFY2(id.contains(expectedMiddle), qPrintable(id));
        QVERIFY(id.startsWith(QStringLiteral("ProcessStatusCompletedProcessMode")));
        // A count of zero is a NUL character inside the string, not its end, so code that handles
        // the identifier must go by its length.
        QVERIFY(id.contains(QStringLiteral("Successful\u0003Failed") + QChar(0) + QStringLiteral("ComputerName")));
    }

    void countsAreOneCharacter()
    {
        // Only the low eight bits of a count survive: 65 gives A, 256 gives NUL, and 321, which is
        // 256 + 65, gives A again.
        const QString id = app()->OnCreateDigitalIdentifierString(QStringLiteral("S"), 1, QStringLiteral("R"),
                                                                  QStringLiteral("V"), 4, 65, 256, 321, {}, {}, 99, 9);
        QVERIFY2(id.contains(QStringLiteral("VASuccessful") + QChar(0) + QStringLiteral("FailedA")), qPrintable(id));
        QVERIFY(id.endsWith(QStringLiteral("MethodVerification")));
    }

    void signatureOfAKnownRun()
    {
        // The computer name is part of the hashed text, so it is fixed here; otherwise the
        // expected hash would differ between machines.
        app()->m_computerName = QStringLiteral("host-1");
        const QString id = app()->OnCreateDigitalIdentifierString(
            QStringLiteral("Completed"), 1, QStringLiteral("Local12"), QStringLiteral("6.0.0.0"), 2, 3, 3, 0,
            QStringLiteral("2024-03-02 09:05:03"), QStringLiteral("2024-03-02 09:06:10"), 0, 2);
        const QString expected = QStringLiteral("ProcessStatusCompletedProcessModeStandardReportIDLocal12"
                                                "SoftwareVersion6.0.0.0Erase File Folder\u0003Successful\u0003Failed") +
                                 QChar(0) +
                                 QStringLiteral("ComputerNamehost-1ProcessStartTime2024-03-02 09:05:03"
                                                "ProcessEndTime2024-03-02 09:06:10MethodNIST 800-88 Clear"
                                                "VerificationTotal Verification");
        QCOMPARE(id, expected);
        QCOMPARE(VantorApp::OnGetHashFromText(id), QStringLiteral("eb7acf92aece81e1d98d4c91ef6d916a"));
    }

    // The signature describes the run it is given, with the method the run
    // was made with even when the settings name another one by its end; the
    // run gets it back and its user-data row stores it.
    void signatureIsStoredInTheUserDataRow()
    {
        {
            QSettings s(app()->m_settingsPath, PlistFormat::format());
            // Ids 9 and 1 differ from the 0 and 2 passed below, so taking either from the settings
            // would change the hash. The block ends the QSettings object, which writes the values
            // out before the signature is made.
            s.setValue(QStringLiteral("VXF_Algorithm"), QStringLiteral("9"));
            s.setValue(QStringLiteral("VXF_Verification"), 1);
        }
        {
            LocalDb::Connection c(QStringLiteral("test"));
            QVERIFY(c.isOpen());
            QSqlQuery q(c.db());
            // Only ProcessId is filled in, so the signature read at the end has to come from the
            // call under test.
            QVERIFY(q.exec(QStringLiteral("INSERT INTO VantorUserData (ProcessId) VALUES ('Local12')")));
        }
        app()->m_computerName = QStringLiteral("host-1");
        DigitalSignature made;
        {
            RecordsWriter writer;
            // No version is passed, yet the hash must equal the one in signatureOfAKnownRun, so
            // the application's own version has to be 6.0.0.0.
            made = app()->OnCreateDigitalSignature(QStringLiteral("Completed"), 1, QStringLiteral("Local12"), 2, 3,
                                                   3, 0, QStringLiteral("2024-03-02 09:05:03"),
                                                   QStringLiteral("2024-03-02 09:06:10"), 0, 2, writer);
            QVERIFY(writer.flush());
        }
        QCOMPARE(made.signature, QStringLiteral("eb7acf92aece81e1d98d4c91ef6d916a"));
        QVERIFY(made.identifier.endsWith(QLatin1String("MethodNIST 800-88 ClearVerificationTotal Verification")));
        // The Base64 text carries the whole identifier as UTF-8 and can be turned back into it;
        // the signature is a hash and cannot.
        QCOMPARE(QByteArray::fromBase64(made.base64.toLatin1()), made.identifier.toUtf8());

        LocalDb::Connection c(QStringLiteral("test"));
        QSqlQuery q(c.db());
        QVERIFY(q.exec(QStringLiteral("SELECT DigitalSignature, DigitalSignatureBase64 FROM VantorUserData "
                                      "WHERE ProcessId = 'Local12'")));
        QVERIFY(q.next());
        QCOMPARE(q.value(0).toString(), made.signature);
        QCOMPARE(q.value(1).toString(), made.base64);
    }
};

QTEST_GUILESS_MAIN(TestNames)
#include "tst_names.moc"
