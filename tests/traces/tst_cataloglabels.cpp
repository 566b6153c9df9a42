/*
 * Checks that the names of macOS-application and system-trace records come out in the language
 * whose compiled catalogue is installed. A data row gives a language, the source to build and a
 * record id. The test loads and installs that catalogue, builds a fresh list, removes the
 * catalogue and compares the name. Platform and home folder are set once, before the first row,
 * because the lists are built later from this shared state.
 */
#include "app/VantorApp.h"
#include "support/TestRoot.h"
#include "traces/MacApplication.h"
#include "traces/SystemTraces.h"
#include "traces/TraceCatalog.h"

#include <QTranslator>
#include <QtTest>

// The macOS-application and system-trace families take their labels from the
// compiled catalogues of the bundle, as the program does after start-up.
class TestCatalogLabels : public QObject
{
    Q_OBJECT

    TestRoot m_root;

    // A missing id gives a visible marker and not an empty string, so a failed comparison tells a
    // lost record from a blank name.
    static QString label(const QVector<APPLICATIONINFO>& records, int id)
    {
        for (const APPLICATIONINFO& r : records) {
            if (r.id == id)
                return r.name;
        }
        return QStringLiteral("<no record>");
    }

private slots:
    void initTestCase()
    {
        // These tests hold the catalog to its macOS tables.
        SetCatalogPlatform(TracePlatform::MacOS);
        VantorApp::GetInstance()->m_homePath = m_root.home();
    }

    void labelsFromCatalogue_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<int>("applicationId"); // 0: the system traces
        QTest::addColumn<int>("id");
        QTest::addColumn<QString>("label");
        // The application id selects which categories are added, and the second id picks one
        // record among them.
        QTest::newRow("de disk image") << "DE" << 302000 << 302001 << "Zuletzt verwendetes Disk-Image";
        QTest::newRow("de notes caches") << "DE" << 308000 << 308001 << "Cache-Dateien";
        QTest::newRow("de thumbnail") << "DE" << 310000 << 310003 << "Zwischengespeichertes Miniaturbild";
        QTest::newRow("de disk utility logs")
            << "DE" << 0 << 625000 << "Festplatten-Dienstprogramm-Protokolle";
        QTest::newRow("de apple logs") << "DE" << 0 << 627000 << "Apple Systemprotokolle";
        QTest::newRow("ja folder/server") << "JA" << 303000 << 303001 << "最近使用したフォルダー/サーバー";
        QTest::newRow("ja photos caches") << "JA" << 310000 << 310002 << "キャッシュファイル";
        QTest::newRow("ja trash") << "JA" << 0 << 601000 << "ゴミ箱";
        QTest::newRow("ja syslogs") << "JA" << 0 << 638000 << "診断メッセージ（シスログ）";
        QTest::newRow("ja apple logs") << "JA" << 0 << 627000 << "Apple システムログ";
        // The two "Caches Files" categories are looked up each by its own comment.
        QTest::newRow("es notes caches") << "ES" << 308000 << 308001 << "Archivos de caché";
        QTest::newRow("es photos caches") << "ES" << 310000 << 310002 << "Archivos de caché";
    }

    void labelsFromCatalogue()
    {
        QFETCH(QString, language);
        QFETCH(int, applicationId);
        QFETCH(int, id);
        QFETCH(QString, label);
        QTranslator catalogue;
        // load() takes the file name first and the folder second: DE is looked for as LANG_DE in
        // the folder Translation/DE.
        QVERIFY(catalogue.load(QStringLiteral("LANG_") + language,
                               QStringLiteral(VANTOR_INNER_RESOURCES_DIR "/Translation/") + language));
        QCoreApplication::installTranslator(&catalogue);
        QString actual;
        // The list must be built while the translator is installed. The call goes through this->
        // because the fetched variable label hides the method of that name.
        if (applicationId) {
            macapplication mac;
            mac.AddCategoriesFor(applicationId);
            actual = this->label(mac.m_recordList, id);
        } else {
            systemtraces system;
            system.SystemTracesList(3);
            actual = this->label(system.m_recordList, id);
        }
        // The name is already held in actual. Removal comes before the comparison, which leaves
        // the method on a mismatch.
        QCoreApplication::removeTranslator(&catalogue);
        QCOMPARE(actual, label);
    }
};

QTEST_GUILESS_MAIN(TestCatalogLabels)
#include "tst_cataloglabels.moc"
