/*
 * Compares the program's AES and Base64 routines with independent ones: the openssl command line
 * for the ciphertext and Qt's own Base64 for the encoding. Each text is encrypted, compared,
 * measured and decrypted again, and input that cannot be a ciphertext has to give an empty result.
 * The last test goes one layer up, to the JSON wrapper that VantorCloudService puts around the
 * ciphertext. The openssl program has to be installed for the comparison to pass.
 */
#include "cloud/VantorCloudService.h"
#include "cloud/aes_class.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRandomGenerator>
#include <QtTest>

#include <cstdlib>

class TestAesClass : public QObject
{
    Q_OBJECT

private:
    // The same encryption made by the openssl command line with the program's key.
    static QByteArray opensslCiphertext(const QByteArray& plain)
    {
        // openssl takes the key as hex digits, so the 16 characters become 32 digits, the 128 bits
        // that AES-128 needs.
        const QByteArray keyHex = QByteArray("q7w2nfkz8rv4hx1p").toHex();
        QProcess p;
        p.start(QStringLiteral("openssl"), {"enc", "-aes-128-cbc", "-K", QString::fromLatin1(keyHex), "-iv",
                                            "00000000000000000000000000000000", "-base64", "-A"});
        // A missing openssl shows up as this text in the failed comparison, which names the cause
        // better than an empty result would.
        if (!p.waitForStarted(TimeBounds::kHangMs))
            return "openssl not started";
        p.write(plain);
        // openssl writes the last, padded block only once its input has ended, so without this the
        // process would wait until the time limit.
        p.closeWriteChannel();
        p.waitForFinished(30000);
        return p.readAllStandardOutput().trimmed();
    }

private slots:
    void matchesOpensslAndDecrypts_data()
    {
        QTest::addColumn<QString>("text");
        // Padding always adds 1 to 16 bytes, up to the next multiple of 16: 15 bytes give 16, 16
        // give 32 and an empty text still gives one whole block.
        QTest::addColumn<int>("cipherBytes");
        QTest::newRow("empty") << "" << 16;
        QTest::newRow("15 bytes") << "abcdefghijklmno" << 16;
        QTest::newRow("16 bytes") << "abcdefghijklmnop" << 32;
        QTest::newRow("17 bytes") << "abcdefghijklmnopq" << 32;
        QTest::newRow("two-byte characters")
            << QString::fromUtf8("caféé12345") << 16; // 10 characters, 12 bytes
        // The size counts UTF-8 bytes, not characters: four Japanese characters of 3 bytes and
        // five single-byte ones make 17, which pads to 32.
        QTest::newRow("japanese and newlines") << QString::fromUtf8("消去\n\"完了\"\t\\") << 32;
        QJsonObject doc;
        doc.insert("ProcessInfo", QString(3000, QLatin1Char('x')));
        // The indented JSON adds 26 bytes to the 3000, and 3026 pads to 3040.
        QTest::newRow("long document") << QString::fromUtf8(QJsonDocument(doc).toJson()) << 3040;
    }

    void matchesOpensslAndDecrypts()
    {
        QFETCH(QString, text);
        QFETCH(int, cipherBytes);
        aes_class aes;
        const QString cipher = aes.AES_128_CBC_encrypt(text);
        QCOMPARE(cipher.toLatin1(), opensslCiphertext(text.toUtf8()));
        QCOMPARE(QByteArray::fromBase64(cipher.toLatin1()).size(), cipherBytes);
        // The ciphertext goes into a JSON string, where a raw line break is not allowed.
        QVERIFY(!cipher.contains(QLatin1Char('\n')));
        QCOMPARE(aes.AES_128_CBC_decrypt(cipher), text);
    }

    void decryptRefusesWhatIsNotOurCiphertext_data()
    {
        QTest::addColumn<QString>("input");
        QTest::newRow("not base64") << "***";
        QTest::newRow("length not a multiple of 4") << "QUJD=";
        // Valid Base64, but it decodes to 10 bytes, which is no multiple of the 16-byte block.
        QTest::newRow("not a whole block") << QString::fromLatin1(QByteArray(10, 'a').toBase64());
        // Sixteen bytes pass the test for length, so here the padding found after decryption has
        // to cause the refusal.
        QTest::newRow("wrong padding") << QString::fromLatin1(QByteArray(16, '\x11').toBase64());
    }

    void decryptRefusesWhatIsNotOurCiphertext()
    {
        QFETCH(QString, input);
        // A refusal looks the same as the decryption of an encrypted empty text; the result alone
        // does not tell a caller which one it was.
        QCOMPARE(aes_class().AES_128_CBC_decrypt(input), QString());
    }

    void base64RoundTrip()
    {
        // Lengths 0 to 39 meet each remainder of a division by 3 many times, and so endings with
        // no, one and two "=" signs.
        for (int length = 0; length < 40; ++length) {
            QByteArray bytes(length, Qt::Uninitialized);
            for (char& c : bytes)
                c = char(QRandomGenerator::global()->bounded(256));
            char* text = nullptr;
            QCOMPARE(aes_class::Base64Encode(reinterpret_cast<const unsigned char*>(bytes.constData()),
                                             size_t(length), &text),
                     0);
            QCOMPARE(QByteArray(text), bytes.toBase64());
            unsigned char* back = nullptr;
            // Starts at a wrong value, so that for length 0 the decoder has to write the 0 itself.
            size_t backLength = 99;
            QCOMPARE(aes_class::Base64Decode(text, &back, &backLength), 0);
            QCOMPARE(QByteArray(reinterpret_cast<const char*>(back), int(backLength)), bytes);
            // The decoder puts a zero byte behind the data and does not count it in the length, so
            // reading this one place past the end is within the buffer.
            QCOMPARE(back[backLength], static_cast<unsigned char>(0));
            // Both buffers are handed over to the caller, who releases them with free(), not
            // delete.
            std::free(text);
            std::free(back);
        }
        unsigned char* out = nullptr;
        size_t length = 0;
        QCOMPARE(aes_class::Base64Decode("ab$=", &out, &length), -1);
        // After a failure the pointer is still null, so there is nothing to release.
        QVERIFY(!out);
    }

    void encryptDataWrapsTheCiphertext()
    {
        const QString json = QStringLiteral("{\n    \"UserInfoData\": []\n}\n");
        const QString body = VantorCloudService().EncryptData(json);
        // Checks the exact layout of the text, with its four spaces, before it is parsed; a JSON
        // parser would accept any spacing.
        QVERIFY(body.startsWith("{\n    \"SendLiveData\": \""));
        QVERIFY(body.endsWith("\"\n}\n"));
        const QJsonObject wrapper = QJsonDocument::fromJson(body.toUtf8()).object();
        QCOMPARE(wrapper.keys(), QStringList{"SendLiveData"});
        QCOMPARE(aes_class().AES_128_CBC_decrypt(wrapper.value("SendLiveData").toString()), json);
    }
};

QTEST_GUILESS_MAIN(TestAesClass)
#include "tst_aesclass.moc"
