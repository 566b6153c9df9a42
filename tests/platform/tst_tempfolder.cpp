/*
 * Tests the choice of folder twice: as a plain function of a path and a user id, with folders,
 * files and links prepared for each row, and through the process's TMPDIR, as Qt then sees it.
 * Each row works below a base of its own, so what one row creates cannot change the answer of
 * another.
 */
#include "platform/DisplayProbe.h"
#include "support/TestRoot.h"

#include <QDir>
#include <QFile>
#include <QtTest>

#include <sys/stat.h>
#include <unistd.h>

// The temporary folder the program works with: TMPDIR only when it names a
// folder of the user's own, else /tmp; never the file system's root.
class TestTempFolder : public QObject
{
    Q_OBJECT

private:
    TestRoot m_root;

private slots:
    void initTestCase() { QVERIFY(m_root.isValid()); }

    void usableTempFolder_data()
    {
        QTest::addColumn<QString>("given"); // below the test's base when it starts with "~"
        QTest::addColumn<QString>("setUp");
        QTest::addColumn<QString>("expected");
        QTest::newRow("own folder") << "~/own" << "folder" << "~/own";
        QTest::newRow("own folder, trailing slashes") << "~/own//" << "folder" << "~/own";
        QTest::newRow("missing folder") << "~/missing" << "" << "/tmp";
        QTest::newRow("a file") << "~/file" << "file" << "/tmp";
        // Refused although the folder it points to is the user's own.
        QTest::newRow("a link to an own folder") << "~/link" << "link" << "/tmp";
        QTest::newRow("relative path") << "tmp" << "" << "/tmp";
        QTest::newRow("the root") << "/" << "" << "/tmp";
        // Accepted without belonging to the user, unlike the folder in the next row.
        QTest::newRow("shared folder that keeps files to their owner") << "/var/tmp" << "" << "/var/tmp";
        QTest::newRow("another user's folder") << "~/theirs" << "other user" << "/tmp";
    }

    void usableTempFolder()
    {
        QFETCH(QString, given);
        QFETCH(QString, setUp);
        QFETCH(QString, expected);
        // Only root can give a folder away with chown.
        if (setUp == QLatin1String("other user") && ::geteuid() != 0)
            QSKIP("needs root: files and folders of another user");
        const QString base = m_root.base() + QLatin1Char('/') + QString::fromLatin1(QTest::currentDataTag()).replace(' ', '_');
        // "~/own" becomes base + "/own"; a path without "~" stays as it is, so the expected "/tmp"
        // passes through unchanged.
        const auto full = [&](QString path) { return path.startsWith('~') ? path.replace(0, 1, base) : path; };
        // Where the row's folder, file or link is made: the given path without its trailing
        // slashes. Rows with an empty setUp make nothing there.
        const QString target = full(given).section('/', 0, -1, QString::SectionSkipEmpty).prepend('/');
        if (setUp == QLatin1String("folder") || setUp == QLatin1String("other user")) {
            QVERIFY(QDir().mkpath(target));
        } else if (setUp == QLatin1String("file")) {
            QVERIFY(TestRoot::writeFile(target, "x"));
        } else if (setUp == QLatin1String("link")) {
            QVERIFY(QDir().mkpath(base + QStringLiteral("/real")));
            QVERIFY(QFile::link(base + QStringLiteral("/real"), target));
        }
        // The test runs as user 0 here, so any other owner makes the folder someone else's.
        if (setUp == QLatin1String("other user"))
            QCOMPARE(::chown(QFile::encodeName(target).constData(), 65534, 65534), 0);
        QCOMPARE(QString::fromLocal8Bit(DisplayProbe::usableTempFolder(QFile::encodeName(full(given)), ::geteuid())),
                 full(expected));
    }

    // With TMPDIR naming a folder that is not there, Qt's temporary folder
    // would be empty, and what is made in it would land at the root.
    void missingTempFolderFallsBack()
    {
        const QByteArray saved = qgetenv("TMPDIR");
        qputenv("TMPDIR", QFile::encodeName(m_root.base() + QStringLiteral("/not-there")));
        DisplayProbe::useOwnTempFolder();
        // Read while the changed environment is still in force, as Qt looks up TMPDIR on each
        // call. TMPDIR is put back before the comparison, which leaves the method when it fails.
        const QString temp = QDir::tempPath();
        if (saved.isEmpty())
            qunsetenv("TMPDIR");
        else
            qputenv("TMPDIR", saved);
        QCOMPARE(temp, QStringLiteral("/tmp"));
    }
};

QTEST_MAIN(TestTempFolder)
#include "tst_tempfolder.moc"
