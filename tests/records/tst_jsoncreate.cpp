/*
 * Checks the objects JsonCreate builds for each kind of record: which keys they have, in what
 * order the serialised text names them, which JSON type a value has and whether the arguments
 * arrive unchanged. The tests call the builders on the shared m_json and pass the result to
 * keysInText, which serialises it and reads the names back from the text. The expected key lists
 * are alphabetical because QJsonObject keeps its keys sorted, whatever order they were inserted
 * in. The status and algorithm tests take their cases from _data tables.
 */
#include "records/JsonCreate.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QtTest>

class TestJsonCreate : public QObject
{
    Q_OBJECT

private:
    JsonCreate m_json;

    // Finds only the members of the outermost object, so records nested in a document do not add
    // their keys to the list.
    static QStringList keysInText(const QJsonObject& o)
    {
        // The order in which the serialised text names the keys.
        const QString text = QString::fromUtf8(QJsonDocument(o).toJson(QJsonDocument::Indented));
        QStringList keys;
        // Indented output puts outermost members behind exactly four spaces; deeper ones have
        // more, so the quote this pattern wants in fifth place is missing. MultilineOption lets ^
        // match at each line start instead of only at the start of the text.
        QRegularExpression re(QStringLiteral("^    \"([^\"]+)\":"), QRegularExpression::MultilineOption);
        auto it = re.globalMatch(text);
        while (it.hasNext())
            keys << it.next().captured(1);
        return keys;
    }

private slots:
    void fileRecord()
    {
        // The quote and the backslashes must reach the object raw, since QJsonDocument does the
        // escaping when it writes; a builder that escaped them itself would fail the FileName and
        // FilePath checks.
        const QJsonObject o =
            m_json.OnCreateVantorFileData("a\"b.txt", "C:\\x\\y", "0", "s", "e", "1024", "", 0);
        // The list stands in parentheses because the preprocessor would otherwise split the
        // macro's arguments at the commas inside the braces.
        QCOMPARE(keysInText(o), (QStringList{"Error", "FileEndTime", "FileName", "FilePath", "FileSize",
                                             "FileStartTime", "ProcessID", "Status"}));
        // The size is JSON text while the process number is a JSON number. The type is checked
        // first because toInt() gives 0 for a string as well, which would hide a ProcessID of the
        // wrong type.
        QVERIFY(o.value("FileSize").isString());
        QCOMPARE(o.value("FileSize").toString(), QString("1024"));
        QVERIFY(o.value("ProcessID").isDouble());
        QCOMPARE(o.value("ProcessID").toInt(), 0);
        QCOMPARE(o.value("FileName").toString(), QString("a\"b.txt"));
        QCOMPARE(o.value("FilePath").toString(), QString("C:\\x\\y"));
        QCOMPARE(o.value("FileStartTime").toString(), QString("s"));
        QCOMPARE(o.value("FileEndTime").toString(), QString("e"));
    }

    void deletedRecord()
    {
        // Both sizes are beyond 32 bits: 1099511627776 is 2^40, and 9007199254740992 is 2^53, up
        // to which a double holds every whole number exactly.
        const QJsonObject o = m_json.OnCreateVantorDeletedData("L", "Label", 1099511627776LL,
                                                               9007199254740992LL, "0", "s", "e", 42);
        QCOMPARE(keysInText(o), (QStringList{"DriveLabel", "DriveLetter", "ErasedUnusedSpace", "FileEndTime",
                                             "FileStartTime", "ProcessID", "Status", "TotalUnusedSpace"}));
        QCOMPARE(qint64(o.value("TotalUnusedSpace").toDouble()), 1099511627776LL);
        QCOMPARE(qint64(o.value("ErasedUnusedSpace").toDouble()), 9007199254740992LL);
        QCOMPARE(o.value("ProcessID").toInt(), 42);
        const QByteArray text = QJsonDocument(o).toJson();
        // The size must be written out in plain digits, not as an exponent.
        QVERIFY(text.contains("\"TotalUnusedSpace\": 1099511627776"));
    }

    void processRecordStatus_data()
    {
        QTest::addColumn<QString>("status");
        QTest::addColumn<QString>("expected");
        // An empty and a null status both turn into "Completed", while a single space is kept, so
        // the builder must not trim before it tests for empty.
        QTest::newRow("empty") << ""
                               << "Completed";
        QTest::newRow("null") << QString() << "Completed";
        QTest::newRow("blank") << " "
                               << " ";
        QTest::newRow("one") << "1"
                             << "1";
    }

    void processRecordStatus()
    {
        QFETCH(QString, status);
        QFETCH(QString, expected);
        const QJsonObject o = m_json.OnCreateProcessInfoData(5, 10, 8, 2, "s", "e", 2, 1, status);
        QCOMPARE(o.value("Status").toString(), expected);
        QCOMPARE(keysInText(o), (QStringList{"ErasureType", "FailedToErase", "ProcessEndTime", "ProcessId",
                                             "ProcessStartTime", "ProcessType", "Status", "SuccesfullyErased",
                                             "TotalFiles"}));
        QCOMPARE(o.value("SuccesfullyErased").toInt(), 8);
        QCOMPARE(o.value("TotalFiles").toInt(), 10);
        QCOMPARE(o.value("FailedToErase").toInt(), 2);
        QCOMPARE(o.value("ErasureType").toInt(), 1);
        QCOMPARE(o.value("ProcessType").toInt(), 2);
        QCOMPARE(o.value("ProcessId").toInt(), 5);
    }

    void userRecordAlgorithmCode_data()
    {
        QTest::addColumn<int>("algorithm");
        QTest::addColumn<int>("code");
        // The index is the algorithm id and the entry its code: id 0 gives 18, id 9 gives 10 and
        // id 17 gives 0. No code occurs twice.
        const int codes[18] = {18, 16, 8, 15, 9, 12, 1, 3, 14, 10, 4, 7, 2, 5, 6, 11, 13, 0};
        for (int id = 0; id < 18; ++id)
            QTest::addRow("id %d", id) << id << codes[id];
        // Ids on either side of the table's range 0 to 17 come through as they are.
        QTest::newRow("22 unchanged") << 22 << 22;
        QTest::newRow("-1 unchanged") << -1 << -1;
    }

    void userRecordAlgorithmCode()
    {
        QFETCH(int, algorithm);
        QFETCH(int, code);
        const QJsonObject o = m_json.OnCreateVantorUserData(0, algorithm, 0, 0, {}, {}, {}, {}, {}, {}, {},
                                                            {}, {}, {}, {}, {}, {}, {}, {}, {}, {});
        QCOMPARE(o.value("WipingAlgorithm").toInt(), code);
    }

    void userRecordKeys()
    {
        const QJsonObject o =
            m_json.OnCreateVantorUserData(7, 0, 2, 3, "mail", "user", "sw", "mac", "dom", "os", "14", "host",
                                          "sig", "ep", "vp", "proc", "dn", "da", "Some Maker", "type", "b64");
        QCOMPARE(keysInText(o), (QStringList{"ComputerName",    "ComputerType",     "DepartmentAddress",
                                             "DepartmentName",  "DigitalSignature", "DigitalSignatureBase64",
                                             "DomainProfile",   "EmailId",          "ErasurePerson",
                                             "ErasureProcesse", "MacAddress",       "Manufacturer",
                                             "OSName",          "OSVersion",        "ProcessId",
                                             "ProductID",       "SoftwareVersion",  "UserID",
                                             "ValidatorPerson", "Verification",     "WipingAlgorithm"}));
        // Paired by position with values below: texts[0], "ComputerName", must hold values[0],
        // "host". A key added here needs its value at the same place there.
        const QStringList texts{"ComputerName",    "ComputerType",     "DepartmentAddress",
                                "DepartmentName",  "DigitalSignature", "DigitalSignatureBase64",
                                "DomainProfile",   "EmailId",          "ErasurePerson",
                                "ErasureProcesse", "MacAddress",       "OSName",
                                "OSVersion",       "SoftwareVersion",  "UserID",
                                "ValidatorPerson"};
        const QStringList values{"host", "type", "da",  "dn", "sig", "b64", "dom",  "mail",
                                 "ep",   "proc", "mac", "os", "14",  "sw",  "user", "vp"};
        for (int i = 0; i < texts.size(); ++i)
            QCOMPARE(o.value(texts[i]).toString(), values[i]);
        QCOMPARE(o.value("Manufacturer").toString(), QString("Some Maker"));
        QCOMPARE(o.value("ProcessId").toInt(), 7);
        QCOMPARE(o.value("Verification").toInt(), 2);
        QCOMPARE(o.value("ProductID").toInt(), 3);
    }

    void userInfoRecordAndDocumentOrder()
    {
        const QJsonObject user = m_json.OnCreateUserInfoData("me@x", "c3d2");
        QCOMPARE(keysInText(user), (QStringList{"Password", "UserId"}));
        QCOMPARE(user.value("Password").toString(), QString("c3d2"));
        // The keys go in with VantorUserData first, yet the text must name ProcessInfo first. The
        // process record's own keys are indented further and stay out of the list.
        QJsonObject doc;
        doc.insert("VantorUserData", QJsonArray{QJsonObject()});
        doc.insert("ProcessInfo", QJsonArray{m_json.OnCreateProcessInfoData(0, 1, 1, 0, "", "", 0, 0, "")});
        doc.insert("UserInfoData", QJsonArray{user});
        QCOMPARE(keysInText(doc), (QStringList{"ProcessInfo", "UserInfoData", "VantorUserData"}));
    }
};

QTEST_GUILESS_MAIN(TestJsonCreate)
#include "tst_jsoncreate.moc"
