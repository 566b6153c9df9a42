#include "app/VantorApp.h"
#include "support/ScratchMounts.h"
#include "support/TestRoot.h"

#include <QDir>
#include <QFile>
#include <QtTest>

#include <sys/mount.h>

// Read-only bind mounts for one test, taken down before the temporary root
// goes: removing that root must never reach into the folders bound there.
class BindMounts
{
public:
    ~BindMounts() { takeDown(); }

    bool bind(const QString& source, const QString& target)
    {
        if (!QDir().mkpath(target))
            return false;
        const QByteArray to = QFile::encodeName(target);
        if (::mount(QFile::encodeName(source).constData(), to.constData(), nullptr, MS_BIND, nullptr) != 0)
            return false;
        m_targets.prepend(to);
        return ::mount(nullptr, to.constData(), nullptr, MS_BIND | MS_REMOUNT | MS_RDONLY, nullptr) == 0;
    }

    void takeDown()
    {
        for (const QByteArray& target : qAsConst(m_targets))
            ::umount2(target.constData(), MNT_DETACH);
        m_targets.clear();
    }

private:
    QList<QByteArray> m_targets;
};

class TestProtectedFolders : public QObject
{
    Q_OBJECT

private:
    TestRoot m_root;
    BindMounts m_binds; // after the root: taken down before it is removed
    QString m_noBinds;  // why there are no bind mounts, if there are none

    QString bound(const QString& name) const { return m_root.base() + QStringLiteral("/binds/") + name; }

private slots:
    void initTestCase()
    {
        // Fixtures under the root prefix: a link into a protected folder, and one out of it.
        QVERIFY(QDir().mkpath(m_root.path("/System/Library")));
        QVERIFY(QDir().mkpath(m_root.path("/Users/me/Documents")));
        QVERIFY(QFile::link(m_root.path("/System/Library"), m_root.path("/Users/me/linkToSystem")));
        QVERIFY(QFile::link(QStringLiteral("/usr/bin"), m_root.path("/Users/me/linkToUsrBin")));
        QVERIFY(QFile::link(QStringLiteral("/boot"), m_root.path("/Users/me/linkToBoot")));

        // Other ways to the same folders: bind mounts, in a mount namespace of the test's own.
        QVERIFY(QDir().mkpath(m_root.base() + "/mine/sub"));
        QVERIFY(QDir().mkpath(m_root.home() + "/Documents"));
        m_noBinds = enterOwnMountNamespace();
        if (m_noBinds.isEmpty()) {
            const QList<QPair<QString, QString>> binds = {
                {"/usr", "usr"},         {"/usr/share", "share"},
                {"/var/lib", "varlib"},  {m_root.path("/System"), "prefixedSystem"},
                {m_root.home(), "home"}, {m_root.base() + "/mine", "mine"},
            };
            for (const auto& b : binds) {
                if (!m_binds.bind(b.first, bound(b.second)))
                    m_noBinds = QStringLiteral("not possible here: cannot bind %1").arg(b.first);
            }
        }
        if (m_noBinds.isEmpty())
            QVERIFY(QFile::link(bound("usr"), m_root.home() + "/Documents/toBoundUsr"));
    }

    void cleanupTestCase() { m_binds.takeDown(); }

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
        // Compared by whole path components: a longer name is another folder.
        QTest::newRow("binaries") << "/binaries/x" << false;
        QTest::newRow("usr2") << "/usr2" << false;
        QTest::newRow("usrdata") << "/usrdata" << false;
        QTest::newRow("private var mail") << "/private/var/mail" << false;
        QTest::newRow("var libx") << "/var/libx/a" << false;
        QTest::newRow("optional") << "/optional" << false;
        QTest::newRow("root folder itself") << "/" << true;
        QTest::newRow("var log") << "/var/log/syslog" << false;
        QTest::newRow("media") << "/media/usb/file" << false;
        // Tricky forms.
        QTest::newRow("dot dot back in") << "/usr/../usr/bin" << true;
        QTest::newRow("dot dot from home") << "/home/me/../../etc/passwd" << true;
        QTest::newRow("dot segments") << "/./bin/./ls" << true;
        QTest::newRow("double slash") << "//usr//bin" << true;
        QTest::newRow("dot dot out") << "/usr/../home/me" << false;
    }

    // Each folder a Linux system needs, a file inside it, and its ".." form.
    void linuxFolders_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("isProtected");
        for (const char* folder :
             {"/boot", "/dev", "/lib", "/lib32", "/lib64", "/libx32", "/opt", "/proc", "/run", "/srv", "/sys",
              "/var/lib", "/var/cache", "/snap", "/usr", "/root"}) {
            const QString f = QLatin1String(folder);
            QTest::newRow(folder) << f << true;
            QTest::newRow(qPrintable(f + "/inside")) << f + "/inside/file" << true;
            QTest::newRow(qPrintable(f + " via ..")) << "/tmp/../" + f.mid(1) + "/x" << true;
            QTest::newRow(qPrintable(f + "x")) << f + "x" << false;
        }
    }

    void linuxFolders()
    {
        QFETCH(QString, path);
        QFETCH(bool, isProtected);
        QCOMPARE(VantorApp::RestrictSystemFolder(path), isProtected);
    }

    // The user's home as a whole is refused, what lies in it is not; the
    // administrator's home is open to the administrator only.
    void homeFolder()
    {
        const QString home = m_root.home();
        QVERIFY(QDir().mkpath(home + "/Documents"));
        QVERIFY(VantorApp::RestrictSystemFolder(home));
        QVERIFY(VantorApp::RestrictSystemFolder(home + "/"));
        QVERIFY(VantorApp::RestrictSystemFolder(home + "/Documents/.."));
        QVERIFY(!VantorApp::RestrictSystemFolder(home + "/Documents"));
        const QByteArray oldHome = qgetenv("HOME");
        qputenv("HOME", "/root");
        const bool rootFile = VantorApp::RestrictSystemFolder(QStringLiteral("/root/notes.txt"));
        const bool rootItself = VantorApp::RestrictSystemFolder(QStringLiteral("/root"));
        qputenv("HOME", oldHome);
        QVERIFY(!rootFile);
        QVERIFY(rootItself);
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
        // A link named like an ordinary folder that leads into a system folder.
        QTest::newRow("link to boot") << m_root.path("/Users/me/linkToBoot/grub") << true;
    }

    void linksAndRootPrefix()
    {
        QFETCH(QString, path);
        QFETCH(bool, isProtected);
        QCOMPARE(VantorApp::RestrictSystemFolder(path), isProtected);
    }

    // A protected folder reached through a bind mount is as protected as the
    // folder itself; a bind mount of a folder of the user's own is not.
    void boundElsewhere_data()
    {
        QTest::addColumn<QString>("name"); // under the binds folder
        QTest::addColumn<bool>("isProtected");
        QTest::newRow("bound usr") << "usr" << true;
        QTest::newRow("inside bound usr") << "usr/share/doc" << true;
        QTest::newRow("file inside bound usr") << "usr/bin/ls" << true;
        QTest::newRow("not there yet inside bound usr") << "usr/new/x" << true;
        QTest::newRow("bound part of usr") << "share" << true;
        QTest::newRow("inside bound part of usr") << "share/doc" << true;
        QTest::newRow("bound var lib") << "varlib/dpkg" << true;
        QTest::newRow("bound prefixed System") << "prefixedSystem/Library" << true;
        QTest::newRow("bound home as a whole") << "home" << true;
        QTest::newRow("inside bound home") << "home/Documents" << false;
        QTest::newRow("link in home to bound usr") << "home/Documents/toBoundUsr/lib" << true;
        QTest::newRow("bound own folder") << "mine" << false;
        QTest::newRow("inside bound own folder") << "mine/sub" << false;
        // ".." forms that lead back into a bound protected folder.
        QTest::newRow("dot dot from own into bound usr") << "mine/../usr/lib" << true;
        QTest::newRow("dot dot inside bound usr") << "usr/lib/.." << true;
        QTest::newRow("dot dot from bound part of usr") << "share/../share/man" << true;
    }

    void boundElsewhere()
    {
        QFETCH(QString, name);
        QFETCH(bool, isProtected);
        if (!m_noBinds.isEmpty())
            QSKIP(qPrintable(m_noBinds));
        QCOMPARE(VantorApp::RestrictSystemFolder(bound(name)), isProtected);
    }
};

QTEST_GUILESS_MAIN(TestProtectedFolders)
#include "tst_protectedfolders.moc"
