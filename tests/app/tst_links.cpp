/*
 * Checks which settings keys the application picks for help and support links, and which addresses
 * it then opens. The language flags and ErasureKind on the shared VantorApp instance select a key,
 * the settings file supplies the address, and m_launches records what was opened. initTestCase
 * writes made-up addresses for this, while the last test reads the shipped settings instead. The
 * instance keeps its state from one test to the next, so a language or kind left behind affects
 * whatever runs later.
 */
#include "app/VantorApp.h"
#include "platform/PlistFormat.h"
#include "support/LaunchRecorder.h"
#include "support/TestRoot.h"

#include <QSettings>
#include <QtTest>

class TestLinks : public QObject
{
    Q_OBJECT

private:
    TestRoot m_root;
    LaunchRecorder m_launches;
    VantorApp* app() { return VantorApp::GetInstance(); }

private slots:
    void initTestCase()
    {
        app()->setDefaultPaths();
        QSettings s(app()->m_settingsPath, PlistFormat::format());
        for (const char* code : {"EN", "JP", "DE", "FR", "IT", "SP", "DU"}) {
            const QString base = QStringLiteral("OnHelp_") + QLatin1String(code);
            s.setValue(base, QStringLiteral("https://help.example/") + QLatin1String(code));
            // Each address repeats the language code and number of its key, so OnHelp_DE_4 ends in
            // /DE/4 and an opened address shows which key was read.
            for (int i = 1; i <= 6; ++i)
                s.setValue(base + QStringLiteral("_%1").arg(i),
                           QStringLiteral("https://help.example/%1/%2").arg(QLatin1String(code)).arg(i));
        }
        // Support keys are stored for a few languages only; missingOrForeignAddressesOpenNothing
        // relies on the gaps, such as German without a mail address.
        s.setValue(QStringLiteral("SupportLink_ES"), QStringLiteral("https://support.example/es"));
        s.setValue(QStringLiteral("EmailToSupport_EN"), QStringLiteral("help@support.example"));
        s.setValue(QStringLiteral("KBLink_EN"), QStringLiteral("file:///etc/passwd"));
        s.setValue(QStringLiteral("MajorUpdate"), QStringLiteral("https://update.example/major"));
    }

    void helpBeforeAnyPageOpensTheFilesPage()
    {
        // Right after start the home screen's help belongs to the page a tile
        // shows first: files and folders, not traces.
        app()->setLanguageType(LangEnglish);
        // Needs ErasureKind to have its start value, so this test must stay ahead of those that
        // assign it; Qt Test runs slots in declaration order.
        QCOMPARE(app()->helpKey(), QStringLiteral("OnHelp_EN_1"));
    }

    // The page suffix is not simply the kind: 2, 1 and 0 map to _1, _2 and _3, 4 and 5 keep their
    // number, and 12 becomes _6. Kinds 11, 3 and -1 give the bare language key.
    void keys_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("help");
        QTest::addColumn<QString>("support");
        QTest::newRow("english files") << int(LangEnglish) << 2 << "OnHelp_EN_1"
                                       << "SupportLink_EN";
        QTest::newRow("english free space") << int(LangEnglish) << 1 << "OnHelp_EN_2"
                                            << "SupportLink_EN";
        QTest::newRow("japanese traces") << int(LangJapanese) << 0 << "OnHelp_JP_3"
                                         << "SupportLink_JP";
        // Spanish uses two codes, SP in help keys and ES in support keys, so the two key builders
        // cannot share one code table.
        QTest::newRow("spanish traces") << int(LangSpanish) << 0 << "OnHelp_SP_3"
                                        << "SupportLink_ES";
        QTest::newRow("german scheduler") << int(LangGerman) << 4 << "OnHelp_DE_4"
                                          << "SupportLink_DE";
        QTest::newRow("french reports") << int(LangFrench) << 5 << "OnHelp_FR_5"
                                        << "SupportLink_FR";
        QTest::newRow("italian fda") << int(LangItalian) << 12 << "OnHelp_IT_6"
                                     << "SupportLink_IT";
        QTest::newRow("dutch help menu") << int(LangDutch) << 11 << "OnHelp_DU"
                                         << "SupportLink_DU";
        QTest::newRow("kind 3 has no suffix") << int(LangEnglish) << 3 << "OnHelp_EN"
                                              << "SupportLink_EN";
        QTest::newRow("negative kind") << int(LangEnglish) << -1 << "OnHelp_EN"
                                       << "SupportLink_EN";
    }

    void keys()
    {
        QFETCH(int, language);
        QFETCH(int, kind);
        QFETCH(QString, help);
        QFETCH(QString, support);
        app()->setLanguageType(language);
        app()->ErasureKind = kind;
        QCOMPARE(app()->helpKey(), help);
        QCOMPARE(app()->supportKey(QStringLiteral("SupportLink")), support);
    }

    void twoFlagsFollowTheTestingOrder()
    {
        app()->setLanguageType(LangEnglish);
        // Setting flags by hand puts two languages up at once, and the key builders rank them
        // differently: French beats Spanish for help, Spanish beats French for support. German
        // beats both in either case.
        app()->m_bFrench = true;
        app()->m_bSpanish = true;
        app()->ErasureKind = 11;
        QCOMPARE(app()->helpKey(), QStringLiteral("OnHelp_FR"));
        QCOMPARE(app()->supportKey(QStringLiteral("KBLink")), QStringLiteral("KBLink_ES"));
        app()->m_bGerman = true;
        QCOMPARE(app()->helpKey(), QStringLiteral("OnHelp_DE"));
        QCOMPARE(app()->supportKey(QStringLiteral("KBLink")), QStringLiteral("KBLink_DE"));
        // This call must also lower the flags raised by hand: the next test selects Spanish, and a
        // German flag still up would win over it.
        app()->setLanguageType(LangEnglish);
    }

    void opensTheConfiguredAddress()
    {
        m_launches.clear();
        app()->setLanguageType(LangSpanish);
        app()->ErasureKind = 0;
        QVERIFY(app()->OnOpenHelp());
        QVERIFY(app()->OnSupportView());
        // The mail address is stored for English only and without a scheme; OnSupportMail puts
        // mailto: in front.
        app()->setLanguageType(LangEnglish);
        QVERIFY(app()->OnSupportMail());
        QVERIFY(app()->OnMajorUpdate());
        QCOMPARE(m_launches.opened(), (QList<QUrl>{QUrl(QStringLiteral("https://help.example/SP/3")),
                                                   QUrl(QStringLiteral("https://support.example/es")),
                                                   QUrl(QStringLiteral("mailto:help@support.example")),
                                                   QUrl(QStringLiteral("https://update.example/major"))}));
    }

    void missingOrForeignAddressesOpenNothing()
    {
        m_launches.clear();
        app()->setLanguageType(LangEnglish);
        QVERIFY(!app()->OnSubmitEnquiry()); // key missing
        QVERIFY(!app()->OnKnowledgeBase()); // a file address is not a link
        QVERIFY(m_launches.opened().isEmpty());
        // With no support address the mail program still opens, with an empty message.
        app()->setLanguageType(LangGerman);
        QVERIFY(app()->OnSupportMail());
        QCOMPARE(m_launches.opened(), (QList<QUrl>{QUrl(QStringLiteral("mailto:"))}));
        app()->setLanguageType(LangEnglish);
    }

    void shippedSettingsHoldEveryAddress()
    {
        // Every help button and support entry, in every language, finds its
        // address in the settings file the program ships with.
        QSettings shipped(QStringLiteral(VANTOR_INNER_RESOURCES_DIR "/vxf_setting.plist"),
                          PlistFormat::format());
        // QSettings reports NoError even for a file that does not exist, so the key list has to be
        // checked too.
        QVERIFY(shipped.status() == QSettings::NoError && !shipped.allKeys().isEmpty());
        auto isAddress = [&](const QString& key, const QString& scheme) {
            // StrictMode rejects malformed text instead of repairing it. A missing key reads as an
            // empty string, which is an invalid URL, so absence fails here as well.
            const QUrl url(shipped.value(key).toString(), QUrl::StrictMode);
            return url.isValid() && url.scheme() == scheme && !url.host().isEmpty();
        };
        // Counts on the language constants running without gaps up to LanguageCount; a language
        // added before it needs its addresses in the shipped file.
        for (int language = LangEnglish; language < LanguageCount; ++language) {
            app()->setLanguageType(language);
            // Kind 3 is left out because it yields the same bare key as kind 11.
            for (int kind : {0, 1, 2, 4, 5, 11, 12}) {
                app()->ErasureKind = kind;
                QVERIFY2(isAddress(app()->helpKey(), QStringLiteral("https")), qPrintable(app()->helpKey()));
            }
            for (const char* base : {"SupportLink", "SubmitEnquiryLink", "KBLink"}) {
                const QString key = app()->supportKey(QLatin1String(base));
                QVERIFY2(isAddress(key, QStringLiteral("https")), qPrintable(key));
            }
            const QString mail = app()->supportKey(QStringLiteral("EmailToSupport"));
            QVERIFY2(shipped.value(mail).toString().contains(QLatin1Char('@')), qPrintable(mail));
        }
        QVERIFY(isAddress(QStringLiteral("MajorUpdate"), QStringLiteral("https")));
        app()->setLanguageType(LangEnglish);
    }
};

QTEST_MAIN(TestLinks)
#include "tst_links.moc"
