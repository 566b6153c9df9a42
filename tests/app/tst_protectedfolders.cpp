#include "app/VantorApp.h"
#include "support/TestRoot.h"

#include <QDir>
#include <QFile>
#include <QtTest>

class TestProtectedFolders : public QObject
{
    Q_OBJECT

private:
    TestRoot m_root;

private slots:
    void initTestCase()
    {
        // Fixtures under the root prefix: a link into a protected folder, and one out of it.
        QVERIFY(QDir().mkpath(m_root.path("/System/Library")));
        QVERIFY(QDir().mkpath(m_root.path("/Users/me/Documents")));
        QVERIFY(QFile::link(m_root.path("/System/Library"), m_root.path("/Users/me/linkToSystem")));
        QVERIFY(QFile::link(QStringLiteral("/usr/bin"), m_root.path("/Users/me/linkToUsrBin")));
    }

    void table_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("isProtected");
        // The fixed list, as plain texts.
        QTest::newRow("System fonts") << "/System/Library/Fonts" << true;
        QTest::newRow("lower-case system") << "/system/Library/Fonts" << false;
        QTest::newRow("etc hosts") << "/etc/hosts" << true;
        QTest::newRow("private etc") << "/private/etc/hosts" << true;
        QTest::newRow("var db") << "/var/db/x" << false;
        QTest::newRow("private var db") << "/private/var/db/x" << true;
        QTest::newRow("private var ma") << "/private/var/ma/x" << true;
        QTest::newRow("private var mobile") << "/private/var/mobile" << false;
        QTest::newRow("private tmp") << "/private/tmp/x" << false;
        QTest::newRow("library caches") << "/Library/Caches/x" << false;
        QTest::newRow("applications") << "/Applications/x" << false;
        QTest::newRow("empty") << "" << false;
        QTest::newRow("folder itself") << "/usr" << true;
        QTest::newRow("trailing slash") << "/usr/" << true;
        QTest::newRow("every prefix: cores") << "/cores/core.1" << true;
        QTest::newRow("every prefix: sbin") << "/sbin/init" << true;
        QTest::newRow("audit") << "/private/var/audit/a" << true;
        // Compared as text: a folder also covers longer names that begin with it.
        QTest::newRow("binaries") << "/binaries/x" << true;
        QTest::newRow("usr2") << "/usr2" << true;
        QTest::newRow("private var mail") << "/private/var/mail" << true;
        // Tricky forms.
        QTest::newRow("dot dot back in") << "/usr/../usr/bin" << true;
        QTest::newRow("dot dot from home") << "/home/me/../../etc/passwd" << true;
        QTest::newRow("dot segments") << "/./bin/./ls" << true;
        QTest::newRow("double slash") << "//usr//bin" << true;
        QTest::newRow("dot dot out") << "/usr/../home/me" << false;
    }

    void table()
    {
        QFETCH(QString, path);
        QFETCH(bool, isProtected);
        QCOMPARE(VantorApp::RestrictSystemFolder(path), isProtected);
    }

    void linksAndRootPrefix_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("isProtected");
        QTest::newRow("root-prefixed System") << m_root.path("/System/Library") << true;
        QTest::newRow("root-prefixed usr") << m_root.path("/usr/share") << true;
        QTest::newRow("link into prefixed System") << m_root.path("/Users/me/linkToSystem/Fonts") << true;
        QTest::newRow("link into real usr/bin") << m_root.path("/Users/me/linkToUsrBin") << true;
        QTest::newRow("ordinary user folder") << m_root.path("/Users/me/Documents") << false;
        QTest::newRow("prefixed dot dot") << m_root.path("/Users/me/../../System") << true;
        // ".." after a link climbs from the link's target, not from the link.
        QTest::newRow("dot dot after link") << m_root.path("/Users/me/linkToSystem/../Library") << true;
        QTest::newRow("dot dot after real usr link") << m_root.path("/Users/me/linkToUsrBin/../lib") << true;
    }

    void linksAndRootPrefix()
    {
        QFETCH(QString, path);
        QFETCH(bool, isProtected);
        QCOMPARE(VantorApp::RestrictSystemFolder(path), isProtected);
    }
};

QTEST_GUILESS_MAIN(TestProtectedFolders)
#include "tst_protectedfolders.moc"
