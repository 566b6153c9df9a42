/*
 * Drives the update dialog from start to finish against HTTP servers on the loopback interface and
 * then compares the installed program bundle on disk with what it was before. A test builds a zip
 * in memory with a python script, hands it to the server as the answer for one path, opens the
 * dialog, waits until its state settles, and reads labels, files, modes and recorded requests. All
 * program paths are moved under a scratch root, where an old bundle is rebuilt and photographed
 * before each test. The servers, the settings file and several static limits are shared by the
 * tests, so whatever a test changes must be put back. Some cases mount small file systems or act
 * as another user and are skipped without root.
 */
#include "app/VantorApp.h"
#include "platform/PlistFormat.h"
#include "support/LoopbackHttpServer.h"
#include "support/OtherProcessLock.h"
#include "support/ScratchMounts.h"
#include "support/RedirectChains.h"
#include "support/TestCertificates.h"
#include "support/TestRoot.h"
#include "updates/QDownloadApp.h"
#include "updates/UpdateFetch.h"
#include "updates/UpdateInstaller.h"
#include "updates/UpdateVersion.h"

#include <QCryptographicHash>
#include <QDirIterator>
#include <QLabel>
#include <QProgressBar>
#include <QRegularExpression>
#include <QPushButton>
#include <QScopeGuard>
#include <QSettings>
#include <QProcess>
#include <QtTest>

#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Paths as the program would see them on a real machine. Tests pass them through m_root.path()
// before touching the disk. kInner is built from kOuter during static initialisation, which runs
// top to bottom, so their order matters.
const QString kOuter = QStringLiteral("/Applications/KestrelFileEraser.app");
const QString kInner = kOuter + QStringLiteral("/Contents/Resources/VantorFileEraser.app");

// Every entry under a folder: relative path, mode, link target or content digest.
QStringList snapshot(const QString& root)
{
    // One line per entry, so that two snapshots compare as plain string lists and a failed
    // QCOMPARE points at the first entry that differs.
    QStringList lines;
    // Hidden brings in dot-named leftovers such as a staged copy, and System brings in links whose
    // target is gone. Links to folders are listed but not entered, because FollowSymlinks is not
    // given.
    QDirIterator it(root, QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        // lstat describes a link itself; stat would report the mode of its target and hide a link
        // that was swapped for a file.
        struct stat st;
        ::lstat(QFile::encodeName(path).constData(), &st);
        const QFileInfo info(path);
        // Stays empty for folders, which are compared by path and mode alone. The link test has to
        // come first, since isFile() follows links and would hash the target instead.
        QString what;
        if (info.isSymLink())
            what = QStringLiteral("-> ") + info.symLinkTarget();
        else if (info.isFile())
            what = QString::fromLatin1(
                QCryptographicHash::hash(TestRoot::readFile(path), QCryptographicHash::Sha256).toHex());
        // The mode is octal with its type bits, so a folder of mode 0755 reads 40755 and a plain
        // file of the same mode 100755. A change of type shows even when the permissions agree.
        lines << QStringLiteral("%1 %2 %3").arg(path.mid(root.size())).arg(st.st_mode, 0, 8).arg(what);
    }
    // The iterator gives entries in no fixed order; unsorted, two equal trees could compare as
    // different.
    lines.sort();
    return lines;
}

// Writes a zip with python's zipfile. Each entry: name, unix mode (octal
// text, "l" prefix for a link, "-" for an entry without unix modes, "u"
// prefix for a first entry whose records claim it unpacks to 1000 bytes) and
// content (the target for links; "zeros:N" or "random:N" for N such bytes).
QByteArray makeZip(const QList<QStringList>& entries)
{
    // Reads its arguments in threes. The unix mode goes into the upper 16 bits of external_attr:
    // "755" on a name ending in "/" becomes 0o40755 << 16, "l777" becomes 0o120777 << 16. A
    // ZipInfo made by name is stored uncompressed, so only "zeros:" entries shrink, while
    // "random:" ones keep their full size in the archive. For "u" the uncompressed size is
    // overwritten at offset 22 of the first local record and offset 24 of the first central one;
    // find() meets only the first, so such an entry must lead the list.
    const QString code = QStringLiteral("import io, struct, sys, zipfile\n"
                                        "buf = io.BytesIO()\n"
                                        "understated = False\n"
                                        "with zipfile.ZipFile(buf, 'w', zipfile.ZIP_DEFLATED) as z:\n"
                                        "    args = sys.argv[1:]\n"
                                        "    for i in range(0, len(args), 3):\n"
                                        "        name, mode, data = args[i:i+3]\n"
                                        "        info = zipfile.ZipInfo(name)\n"
                                        "        if mode == '-':\n"
                                        "            info.create_system = 0\n"
                                        "            info.external_attr = 0x10 if name.endswith('/') else 0\n"
                                        "            z.writestr(info, data)\n"
                                        "            continue\n"
                                        "        info.create_system = 3\n"
                                        "        if mode.startswith('u'):\n"
                                        "            understated = True\n"
                                        "            mode = mode[1:]\n"
                                        "        link = mode.startswith('l')\n"
                                        "        m = int(mode.lstrip('l'), 8) | (0o120000 if link else "
                                        "(0o040000 if name.endswith('/') else 0o100000))\n"
                                        "        info.external_attr = m << 16\n"
                                        "        if data.startswith('zeros:'):\n"
                                        "            data = bytes(int(data[6:]))\n"
                                        "            info.compress_type = zipfile.ZIP_DEFLATED\n"
                                        "        elif data.startswith('random:'):\n"
                                        "            import os; data = os.urandom(int(data[7:]))\n"
                                        "        z.writestr(info, data)\n"
                                        "data = bytearray(buf.getvalue())\n"
                                        "if understated:\n"
                                        "    struct.pack_into('<I', data, data.find(b'PK\\x03\\x04') + 22, 1000)\n"
                                        "    struct.pack_into('<I', data, data.find(b'PK\\x01\\x02') + 24, 1000)\n"
                                        "sys.stdout.buffer.write(bytes(data))\n");
    // Flattened without separators: an entry with more or fewer than three strings would shift
    // every entry after it.
    QStringList args;
    for (const QStringList& e : entries)
        args << e;
    // An empty result means the script failed. It can't be mistaken for an archive, because even a
    // zip without entries holds its end record.
    QByteArray zip;
    if (runPython(code, args, &zip) != 0)
        return QByteArray();
    return zip;
}

// Waits until the download and the installation have ended, however they ended.
bool ended(const QDownloadApp* dialog)
{
    // Any state but these two counts as ended, so callers check next whether it was Installed or
    // Failed. The wait runs the event loop, which lets the dialog go on working; false means that
    // the time ran out.
    return QTest::qWaitFor(
        [dialog] {
            return dialog->state() != QDownloadApp::State::Downloading &&
                   dialog->state() != QDownloadApp::State::Installing;
        },
        TimeBounds::kHangMs);
}

// The order is relied upon elsewhere: index 3 is the program, whose content one refused archive
// replaces, and the link comes last so that removeLast() drops it. The modes 750 and 640 differ
// from the usual ones to show that they come from the archive. The program is a shell script, so a
// test can start it and look for "new".
QList<QStringList> goodBundle()
{
    return {{"VantorFileEraser.app/", "755", ""},
            {"VantorFileEraser.app/Contents/", "755", ""},
            {"VantorFileEraser.app/Contents/MacOS/", "755", ""},
            {"VantorFileEraser.app/Contents/MacOS/VantorFileEraser", "755", "#!/bin/sh\necho new\n"},
            {"VantorFileEraser.app/Contents/Resources/", "750", ""},
            {"VantorFileEraser.app/Contents/Resources/data.txt", "640", "new data"},
            {"VantorFileEraser.app/Contents/Current", "l777", "Resources"}};
}

} // namespace

// QtTest calls initTestCase() once, then for each test function its _data slot, and around each
// row init() and cleanup(). The _data slots may therefore use server addresses, but what they
// build must not depend on the state init() sets up.
class TestDownloadApp : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void bundlePathIsTheInnerBundle();
    void installsNewBundle();
    void refusedArchives_data();
    void refusedArchives();
    void insecureSourcesRefused_data();
    void insecureSourcesRefused();
    void redirectChains_data();
    void redirectChains();
    void neverAnsweringServerFails();
    void foreignBundleLeftAlone();
    void progressPast2GiB();
    void progressWhileTrickling();
    void installedModesCapped_data();
    void installedModesCapped();
    void failureReasons_data();
    void failureReasons();
    void waitingDownloadShowsTime();
    void boundedUpdates_data();
    void boundedUpdates();
    void modelessArchiveReadableByAll();
    void interruptedUpdateClearedAtStart_data();
    void interruptedUpdateClearedAtStart();

private:
    QDownloadApp* startDownload();
    // A download from the update location given, waited for until it ended;
    // the usual location is set again afterwards.
    std::unique_ptr<QDownloadApp> downloadFrom(const QString& link);

    // Other users go through it: in a short folder of its own, whatever the
    // checkout's folders let them reach.
    TestRoot m_root{TestRoot::Short};
    // Answers both plain http (url()) and https (secureUrl()) and records the requests it gets.
    // Its mode and delay persist from one test to the next until init() resets them.
    LoopbackHttpServer m_server;
    // Only the authority behind these certificates is passed to trustAuthority(); the one behind
    // m_strangerCertificates never is, and that difference is what the certificate row tests.
    TestCertificates m_certificates;
    // An https server whose certificate no authority of ours signed.
    LoopbackHttpServer m_stranger;
    TestCertificates m_strangerCertificates;
    // kInner under the scratch root, set once in initTestCase().
    QString m_bundle;
    // Snapshot of the outer bundle taken at the end of init(). A test that expects a refusal
    // compares against it, so nothing may alter the bundle between the two except the update
    // itself.
    QStringList m_before;
};

// The order counts: the server needs its certificate before its https address is of use, and
// setDefaultPaths() runs before the data and settings paths are read. A failed check here makes
// QtTest skip the test functions.
void TestDownloadApp::initTestCase()
{
    // Without it every fetch fails as if no server answered: said here, once.
    const QString noModule = UpdateFetch::moduleProblem();
    QVERIFY2(noModule.isEmpty(), qPrintable(noModule));
    QVERIFY(m_root.isValid());
    QVERIFY(m_server.isListening());
    QVERIFY(m_certificates.isValid());
    QVERIFY(m_server.setTlsIdentity(m_certificates.serverCertificateFile(), m_certificates.serverKeyFile()));
    m_certificates.trustAuthority();
    QVERIFY(m_strangerCertificates.isValid());
    QVERIFY(m_stranger.setTlsIdentity(m_strangerCertificates.serverCertificateFile(),
                                      m_strangerCertificates.serverKeyFile()));
    VantorApp* app = VantorApp::GetInstance();
    app->setDefaultPaths();
    QVERIFY(QDir().mkpath(app->m_dataPath));
    // The shared temporary folder of the scratch root. Downloads are staged here, and cleanup()
    // searches it for leftovers.
    QVERIFY(QDir().mkpath(m_root.path("/var/tmp")));
    QSettings settings(app->m_settingsPath, PlistFormat::format());
    // The setting names a folder. The dialog asks for VantorFileEraser.zip below it, so this
    // address leads to the path /upd/VantorFileEraser.zip that the tests fill.
    settings.setValue(QStringLiteral("UpdateLink"), m_server.secureUrl("/upd/"));
    // Writes the value to the file now, so that other QSettings objects on the same path read it.
    settings.sync();
    // Raised so that a slow machine isn't taken for a stalled server. The test of a silent server
    // lowers it for itself.
    UpdateFetch::stallTimeoutMs = TimeBounds::kHangMs;
    m_bundle = m_root.path(kInner);
    // The test executable does not lie in an application bundle, so the dialog has to be told
    // which one to replace.
    QDownloadApp::bundlePathOverride = m_bundle;
}

// Builds the old bundle anew for every row, so no row sees what an earlier one installed.
// failureReasons() also calls it by hand, after mounting a file system over the folder.
void TestDownloadApp::init()
{
    // Earlier tests leave the server slow, trickling or endless; without this reset the next
    // download would hang or fail for the wrong reason.
    m_server.setMode(LoopbackHttpServer::Normal);
    m_server.setDelay(0);
    // Removes the outer bundle as well as the inner one, since some tests add a launcher or a
    // half-made copy there.
    QDir(m_root.path(kOuter)).removeRecursively();
    QVERIFY(TestRoot::writeFile(m_bundle + "/Contents/MacOS/VantorFileEraser", "#!/bin/sh\necho old\n"));
    QVERIFY(TestRoot::writeFile(m_bundle + "/Contents/Resources/data.txt", "old data"));
    QVERIFY(QFile::setPermissions(m_bundle + "/Contents/MacOS/VantorFileEraser",
                                  QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner));
    // A link that the new bundle does not contain. It lets installsNewBundle() tell a replaced
    // bundle from one that was merely written over.
    QVERIFY(QFile::link("Resources/data.txt", m_bundle + "/Contents/link"));
    // Has to come last, once the old bundle is complete.
    m_before = snapshot(m_root.path(kOuter));
}

// Runs after each row, whether it passed or failed. Both the success and the failure paths must
// therefore remove their staging folder, and a test that plants such a folder on purpose must
// delete it itself.
void TestDownloadApp::cleanup()
{
    // Nothing of the download is left in the shared temporary folder.
    QCOMPARE(QDir(m_root.path("/var/tmp"))
                 .entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden)
                 .filter(QStringLiteral("Kestrel-update")),
             QStringList());
}

// Constructing and showing the dialog is enough; no test calls anything else to begin the
// download. The dialog has no parent, so the caller owns it and wraps it in a unique_ptr.
QDownloadApp* TestDownloadApp::startDownload()
{
    auto* dialog = new QDownloadApp(nullptr);
    dialog->show();
    return dialog;
}

// Swaps the address in the settings file, since that is where the dialog gets it from. The
// temporary QSettings object is destroyed at the end of the statement, which writes the value out
// before the dialog is made.
std::unique_ptr<QDownloadApp> TestDownloadApp::downloadFrom(const QString& link)
{
    VantorApp* app = VantorApp::GetInstance();
    QSettings(app->m_settingsPath, PlistFormat::format()).setValue(QStringLiteral("UpdateLink"), link);
    // Runs on return, after the wait below, so the dialog never sees the address change while it
    // works.
    const auto restoreLink = qScopeGuard([&] {
        QSettings(app->m_settingsPath, PlistFormat::format())
            .setValue(QStringLiteral("UpdateLink"), m_server.secureUrl("/upd/"));
    });
    std::unique_ptr<QDownloadApp> dialog(startDownload());
    // Its state tells the caller how it ended, or that it never did.
    (void)QTest::qWaitFor(
        [&] {
            return dialog->state() == QDownloadApp::State::Installed ||
                   dialog->state() == QDownloadApp::State::Failed;
        },
        TimeBounds::kHangMs);
    return dialog;
}

void TestDownloadApp::bundlePathIsTheInnerBundle()
{
    // Two .app folders lie on this path. The one directly above the final Contents/MacOS is
    // wanted, not the launcher's bundle around it.
    QCOMPARE(UpdateInstaller::bundlePathFor(QStringLiteral("/x/KestrelFileEraser.app/Contents/Resources/"
                                                           "VantorFileEraser.app/Contents/MacOS")),
             QStringLiteral("/x/KestrelFileEraser.app/Contents/Resources/VantorFileEraser.app"));
}

// The full successful run: the content, modes and link come from the archive, the old files are
// gone, and nothing extra stays beside the bundle.
void TestDownloadApp::installsNewBundle()
{
    const QByteArray zip = makeZip(goodBundle());
    QVERIFY(!zip.isEmpty());
    m_server.setResponse("/upd/VantorFileEraser.zip", 200, zip, "application/zip");
    // Planted so that the last check can show that a finished installation removes the version
    // file.
    QVERIFY(TestRoot::writeFile(UpdateFiles::versionTxtPath(), "6.1.0.0"));
    // A copy left by an earlier attempt that was cut short.
    QVERIFY(TestRoot::writeFile(m_bundle + "/../.VantorFileEraser.app.new-1/Contents/half", "x"));
    std::unique_ptr<QDownloadApp> dialog(startDownload());
    // Failed ends the wait too; otherwise a failing update would be reported only after the whole
    // time bound. The next line tells which of the two it was.
    QTRY_VERIFY_WITH_TIMEOUT(dialog->state() == QDownloadApp::State::Installed ||
                                 dialog->state() == QDownloadApp::State::Failed,
                             TimeBounds::kHangMs);
    QCOMPARE(dialog->state(), QDownloadApp::State::Installed);
    QVERIFY(dialog->findChild<QLabel*>(QStringLiteral("RestartLabel"))->isVisible());
    QVERIFY(dialog->findChild<QPushButton*>(QStringLiteral("OkButton"))->isVisible());

    QCOMPARE(TestRoot::readFile(m_bundle + "/Contents/MacOS/VantorFileEraser"),
             QByteArray("#!/bin/sh\necho new\n"));
    QCOMPARE(TestRoot::readFile(m_bundle + "/Contents/Resources/data.txt"), QByteArray("new data"));
    // exists() follows links, and Resources/data.txt is present in the new bundle too, so an old
    // link left in place would give true here.
    QCOMPARE(QFileInfo(m_bundle + "/Contents/link").exists(), false); // the old bundle's own file is gone
    struct stat st;
    QCOMPARE(::lstat(QFile::encodeName(m_bundle + "/Contents/MacOS/VantorFileEraser").constData(), &st), 0);
    // The mask 07777 drops the file type bits: 0100755 becomes 0755.
    QCOMPARE(st.st_mode & 07777, 0755u);
    QCOMPARE(::lstat(QFile::encodeName(m_bundle + "/Contents/Resources/data.txt").constData(), &st), 0);
    QCOMPARE(st.st_mode & 07777, 0640u);
    QCOMPARE(::lstat(QFile::encodeName(m_bundle + "/Contents/Resources").constData(), &st), 0);
    QCOMPARE(st.st_mode & 07777, 0750u);
    // The archive stores the relative target "Resources", while symLinkTarget() returns it as an
    // absolute path.
    QCOMPARE(QFile::symLinkTarget(m_bundle + "/Contents/Current"), m_bundle + "/Contents/Resources");
    QVERIFY(QFileInfo(m_bundle + "/Contents/Current").isSymLink());
    // Nothing beside the bundle: no staged copy, no old bundle.
    QCOMPARE(QDir(m_bundle + "/..").entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
             QStringList{QStringLiteral("VantorFileEraser.app")});
    QVERIFY(!QFile::exists(UpdateFiles::versionTxtPath()));
}

// Except for the 404, each row is served with status 200, so the refusal has to come from looking
// at the archive. The entries that lead outside are added to an otherwise good bundle, which
// leaves them as the only reason to refuse.
void TestDownloadApp::refusedArchives_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("zip");
    QByteArray good = makeZip(goodBundle());
    QVERIFY(!good.isEmpty());
    QByteArray damaged = good;
    // The program's name takes 52 bytes and its stored content 19, so 80 bytes past the start of
    // the name lies 9 bytes into the next entry's local record. Forty bytes replace forty, which
    // keeps all later offsets valid: only that entry is broken, not the zip's directory.
    damaged.replace(damaged.indexOf("VantorFileEraser.app/Contents/MacOS/VantorFileEraser") + 80, 40,
                    QByteArray(40, 'Z'));
    QList<QStringList> dotDot = goodBundle();
    // Climbs two levels after entering one, which ends beside the folder it is unpacked into.
    dotDot << QStringList{"VantorFileEraser.app/../../escaped.txt", "644", "x"};
    QList<QStringList> absolute = goodBundle();
    absolute << QStringList{"/tmp/absolute.txt", "644", "x"};
    QList<QStringList> linkOut = goodBundle();
    // The link lies two folders deep in the archive and its target climbs six, so it leaves the
    // bundle wherever that is installed.
    linkOut << QStringList{"VantorFileEraser.app/Contents/out", "l777", "../../../../../../etc"};
    QList<QStringList> linkAbsolute = goodBundle();
    linkAbsolute << QStringList{"VantorFileEraser.app/Contents/abs", "l777", "/etc/passwd"};
    const QList<QStringList> noProgram = {{"VantorFileEraser.app/Contents/Info.plist", "644", "x"}};
    // Carries the good archive, so only the status can make this download fail.
    QTest::newRow("404") << 404 << good;
    // Begins with the two letters a zip begins with, so looking at those alone would not be enough
    // to refuse it.
    QTest::newRow("not a zip") << 200 << QByteArray("PK this is not an archive at all");
    QTest::newRow("damaged entry") << 200 << damaged;
    // The end record, which a zip reader looks for first, is in the missing half. The server
    // announces the shortened length, so the transfer itself completes.
    QTest::newRow("cut short") << 200 << good.left(good.size() / 2);
    QTest::newRow("../ entry") << 200 << makeZip(dotDot);
    QTest::newRow("absolute entry") << 200 << makeZip(absolute);
    QTest::newRow("link leading out") << 200 << makeZip(linkOut);
    QTest::newRow("absolute link") << 200 << makeZip(linkAbsolute);
    QTest::newRow("no program in the bundle") << 200 << makeZip(noProgram);
    QList<QStringList> foreignProgram = goodBundle();
    // Entry 3 is the program and field 2 its content. The archive is well formed and the file is
    // marked executable, but it is neither a script nor a program this system can load.
    foreignProgram[3][2] = QStringLiteral("MZ a program of another system");
    QTest::newRow("program that cannot run here") << 200 << makeZip(foreignProgram);
}

// Every row must end in Failed with the old bundle identical in content, modes and links, and with
// no file written outside the staging folder.
void TestDownloadApp::refusedArchives()
{
    QFETCH(int, status);
    QFETCH(QByteArray, zip);
    m_server.setResponse("/upd/VantorFileEraser.zip", status, zip, "application/zip");
    std::unique_ptr<QDownloadApp> dialog(startDownload());
    QTRY_VERIFY_WITH_TIMEOUT(dialog->state() == QDownloadApp::State::Installed ||
                                 dialog->state() == QDownloadApp::State::Failed,
                             TimeBounds::kHangMs);
    QCOMPARE(dialog->state(), QDownloadApp::State::Failed);
    QCOMPARE(snapshot(m_root.path(kOuter)), m_before);
    QVERIFY(!QFile::exists(m_root.path("/escaped.txt")));
    QVERIFY(!QFile::exists(m_root.path("/var/tmp/escaped.txt")));

    // The failure is said, and OK closes the window.
    QVERIFY(!dialog->findChild<QLabel*>(QStringLiteral("RestartLabel"))->isVisible());
    QVERIFY(dialog->findChild<QLabel*>(QStringLiteral("InfoLabel"))->text().contains(QStringLiteral("not")));
    auto* ok = dialog->findChild<QPushButton*>(QStringLiteral("OkButton"));
    QVERIFY(ok->isVisible());
    // Escape would close an ordinary QDialog. Here the window has to stay, so the message can't be
    // dismissed by a stray key; only the button closes it.
    QTest::keyClick(dialog.get(), Qt::Key_Escape);
    QVERIFY(dialog->isVisible());
    ok->click();
    QVERIFY(!dialog->isVisible());
}

void TestDownloadApp::insecureSourcesRefused_data()
{
    QTest::addColumn<QString>("link");
    QTest::addColumn<QString>("reason");
    QTest::addColumn<QByteArrayList>("asked"); // the paths any server was asked for
    // No path is expected: the scheme is refused before any request goes out.
    QTest::newRow("plain http") << m_server.url("/upd/")
                                << "The update address does not use a secure connection (https)."
                                << QByteArrayList();
    QTest::newRow("https redirected to http")
        << m_server.secureUrl("/moved/")
        << "The update server redirected to an address without a secure connection (https)."
        << QByteArrayList{"/moved/VantorFileEraser.zip"};
    // The TLS handshake fails before an HTTP request is sent, so the server records nothing.
    QTest::newRow("certificate of no trusted authority")
        << m_stranger.secureUrl("/upd/") << "The certificate of the update server could not be verified."
        << QByteArrayList();
}

void TestDownloadApp::insecureSourcesRefused()
{
    QFETCH(QString, link);
    QFETCH(QString, reason);
    QFETCH(QByteArrayList, asked);
    // A good bundle behind every address: only the way it would come decides.
    const QByteArray zip = makeZip(goodBundle());
    QVERIFY(!zip.isEmpty());
    // Both servers get the same archive and an empty record, so that paths left over from earlier
    // tests don't count.
    for (LoopbackHttpServer* server : {&m_server, &m_stranger}) {
        server->setResponse("/upd/VantorFileEraser.zip", 200, zip, "application/zip");
        server->clearRequests();
    }
    // The first request arrives over https and is answered; following it would lead to the same
    // archive over plain http. Only the first path may therefore appear in the record.
    m_server.setRedirect("/moved/VantorFileEraser.zip", m_server.url("/upd/VantorFileEraser.zip"));
    const std::unique_ptr<QDownloadApp> dialog = downloadFrom(link);
    QCOMPARE(dialog->state(), QDownloadApp::State::Failed);
    QCOMPARE(snapshot(m_root.path(kOuter)), m_before);
    QCOMPARE(dialog->findChild<QLabel*>(QStringLiteral("DownLoadLabel"))->text(),
             QStringLiteral("Update failed"));
    const QString shown = dialog->findChild<QLabel*>(QStringLiteral("InfoLabel"))->text();
    QVERIFY2(shown.startsWith(reason) &&
                 shown.endsWith(QStringLiteral("Vantor File Eraser was not changed.")),
             qPrintable(shown));
    // Nothing was asked over plain http or of a server that failed its certificate check.
    QByteArrayList paths;
    // Collected server by server, not by time. That is enough here, as no row expects requests at
    // both.
    for (LoopbackHttpServer* server : {&m_server, &m_stranger}) {
        for (const LoopbackHttpServer::Request& request : server->requests())
            paths << request.path;
    }
    QCOMPARE(paths, asked);
}

// The rows, with the columns "asked" and "reason", come from RedirectChains. They are shared code,
// so changing them there changes what is expected here.
void TestDownloadApp::redirectChains_data()
{
    RedirectChains::addRows();
}

// An empty reason marks a chain that must be followed to its end and installed; any other text is
// the start of the message for a chain that must be given up. The number of requests is checked in
// both cases, so a chain followed too far fails even if the dialog reports the right reason.
void TestDownloadApp::redirectChains()
{
    QFETCH(int, asked);
    QFETCH(QString, reason);
    const QByteArray zip = makeZip(goodBundle());
    QVERIFY(!zip.isEmpty());
    m_server.setResponse("/upd/VantorFileEraser.zip", 200, zip, "application/zip");
    m_server.clearRequests();
    const std::unique_ptr<QDownloadApp> dialog =
        downloadFrom(RedirectChains::lay(m_server, "/upd/VantorFileEraser.zip"));
    QCOMPARE(m_server.requests().size(), asked);
    QCOMPARE(RedirectChains::pathsAsked(m_server), asked);
    if (reason.isEmpty()) {
        QCOMPARE(dialog->state(), QDownloadApp::State::Installed);
        // The archive alone was kept, never the text of a redirection.
        QCOMPARE(TestRoot::readFile(m_bundle + "/Contents/Resources/data.txt"), QByteArray("new data"));
        return;
    }
    QCOMPARE(dialog->state(), QDownloadApp::State::Failed);
    QCOMPARE(snapshot(m_root.path(kOuter)), m_before);
    const QString shown = dialog->findChild<QLabel*>(QStringLiteral("InfoLabel"))->text();
    QVERIFY2(shown.startsWith(reason) && shown.endsWith(QStringLiteral("Vantor File Eraser was not changed.")),
             qPrintable(shown));
}

void TestDownloadApp::neverAnsweringServerFails()
{
    m_server.setMode(LoopbackHttpServer::Slow);
    m_server.setDelay(TimeBounds::kNeverMs);
    // Far shorter than usual. With the normal value the dialog's stall limit would equal the wait
    // below, and the test could give up before the dialog does.
    UpdateFetch::stallTimeoutMs = 600;
    // A failed check returns from the function early; the guard restores the limit on that path
    // too.
    const auto restore = qScopeGuard([] { UpdateFetch::stallTimeoutMs = TimeBounds::kHangMs; });
    std::unique_ptr<QDownloadApp> dialog(startDownload());
    QTRY_COMPARE_WITH_TIMEOUT(dialog->state(), QDownloadApp::State::Failed, TimeBounds::kHangMs);
    QCOMPARE(snapshot(m_root.path(kOuter)), m_before);
}

void TestDownloadApp::foreignBundleLeftAlone()
{
    // A good archive, but the program does not run from a bundle of its own
    // name: nothing is put anywhere.
    m_server.setResponse("/upd/VantorFileEraser.zip", 200, makeZip(goodBundle()), "application/zip");
    // The name of this folder is KestrelFileEraser.app, which does not match the
    // VantorFileEraser.app in the archive.
    QDownloadApp::bundlePathOverride = m_root.path(kOuter);
    std::unique_ptr<QDownloadApp> dialog(startDownload());
    QTRY_COMPARE_WITH_TIMEOUT(dialog->state(), QDownloadApp::State::Failed, TimeBounds::kHangMs);
    QDownloadApp::bundlePathOverride = m_bundle;
    QCOMPARE(snapshot(m_root.path(kOuter)), m_before);
    // filter() matches part of a name, so this finds both a finished bundle and a staged copy such
    // as .VantorFileEraser.app.new-1.
    QCOMPARE(QDir(m_root.path("/Applications"))
                 .entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden)
                 .filter(QStringLiteral("VantorFileEraser.app")),
             QStringList());
    QVERIFY(dialog->findChild<QLabel*>(QStringLiteral("InfoLabel"))
                ->text()
                .contains(QStringLiteral("installed")));
}

// The server never answers, so no real progress interferes with the numbers passed in by hand.
void TestDownloadApp::progressPast2GiB()
{
    m_server.setMode(LoopbackHttpServer::Slow);
    m_server.setDelay(TimeBounds::kNeverMs);
    std::unique_ptr<QDownloadApp> dialog(startDownload());
    const qint64 gib = qint64(1) << 30;
    // 3 GiB is 3221225472 bytes, more than the 2147483647 an int can hold, and QProgressBar counts
    // in int. The dialog has to scale the numbers before it sets the bar.
    dialog->OnDownloadProgress(3 * gib, 4 * gib);
    auto* bar = dialog->findChild<QProgressBar*>(QStringLiteral("ExeDownLoadProgressBar"));
    // Compares the ratio, because the scale is the dialog's own choice: 75 of 100 and 750 of 1000
    // both pass. 3 GiB of 4 GiB is 0.75.
    QCOMPARE(double(bar->value()) / bar->maximum(), 0.75);
    QVERIFY2(dialog->findChild<QLabel*>(QStringLiteral("TimeElapsedLabel"))
                 ->text()
                 .contains(QStringLiteral("(3072.00 MB of  4096.00 MB copied)")),
             qPrintable(dialog->findChild<QLabel*>(QStringLiteral("TimeElapsedLabel"))->text()));
}

// Uses real transfer signals, unlike the test above. 48 pieces at 40 ms each leave enough time to
// catch the bar between empty and full.
void TestDownloadApp::progressWhileTrickling()
{
    // 3 MiB in 64 KiB pieces every 40 ms: about two seconds of download.
    QByteArray big(3 * 1024 * 1024, 'x');
    m_server.setResponse("/upd/VantorFileEraser.zip", 200, big, "application/zip");
    m_server.setMode(LoopbackHttpServer::Trickle);
    m_server.setTrickleBytes(64 * 1024);
    m_server.setDelay(40);
    std::unique_ptr<QDownloadApp> dialog(startDownload());
    auto* bar = dialog->findChild<QProgressBar*>(QStringLiteral("ExeDownLoadProgressBar"));
    QTRY_VERIFY(bar->value() > 0 && bar->value() < bar->maximum());
    QVERIFY(
        dialog->findChild<QLabel*>(QStringLiteral("TimeElapsedLabel"))->text().startsWith("Time Elapsed: "));
    // Gets the long bound, because a rate can be shown only after some time has been measured.
    QTRY_VERIFY_WITH_TIMEOUT(
        dialog->findChild<QLabel*>(QStringLiteral("TransferRateLabel"))->text().contains(" KB/sec"),
        TimeBounds::kHangMs);
    // Not a zip: the download ends in a failure the user can close, bundle untouched.
    QTRY_COMPARE_WITH_TIMEOUT(dialog->state(), QDownloadApp::State::Failed, TimeBounds::kHangMs);
    QCOMPARE(snapshot(m_root.path(kOuter)), m_before);
}

void TestDownloadApp::installedModesCapped_data()
{
    QTest::addColumn<QByteArray>("zip");
    // Opens everything to everybody except the link, whose "l" prefix must stay or the script
    // would write a plain file.
    QList<QStringList> open = goodBundle();
    for (QStringList& entry : open) {
        if (!entry.at(1).startsWith('l'))
            entry[1] = QStringLiteral("777");
    }
    // Adds the set-user-ID bit to a file open to all; it has to be gone after the installation
    // along with the write bits.
    open << QStringList{"VantorFileEraser.app/Contents/Resources/setuid", "4777", "x"};
    open << QStringList{"VantorFileEraser.app/Contents/Resources/shared.txt", "666", "x"};
    QTest::newRow("every entry 0777") << makeZip(open);
    QList<QStringList> bare = goodBundle();
    bare.removeLast(); // a link needs unix modes
    for (QStringList& entry : bare)
        entry[1] = QStringLiteral("-");
    QTest::newRow("no unix modes") << makeZip(bare);
}

// What is installed can be run by its owner and changed by nobody else,
// whatever modes the archive carries.
void TestDownloadApp::installedModesCapped()
{
    QFETCH(QByteArray, zip);
    QVERIFY(!zip.isEmpty());
    // An outer launcher left unrunnable and open to everyone by an earlier copy.
    const QString launcher = m_root.path(kOuter) + "/Contents/MacOS/KestrelFileEraser";
    QVERIFY(TestRoot::writeFile(launcher, "#!/bin/sh\n"));
    // Mode 0666 has no execute bit and lets everyone write. The update is expected to turn it into
    // 0755 although the launcher is not part of the archive.
    QCOMPARE(::chmod(QFile::encodeName(launcher).constData(), 0666), 0);
    m_server.setResponse("/upd/VantorFileEraser.zip", 200, zip, "application/zip");
    std::unique_ptr<QDownloadApp> dialog(startDownload());
    QVERIFY(ended(dialog.get()));
    QCOMPARE(dialog->state(), QDownloadApp::State::Installed);
    struct stat outer;
    QCOMPARE(::lstat(QFile::encodeName(launcher).constData(), &outer), 0);
    QCOMPARE(outer.st_mode & 07777, 0755u);
    QDirIterator it(m_bundle, QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        struct stat st;
        QCOMPARE(::lstat(QFile::encodeName(path).constData(), &st), 0);
        // The permission bits of a link are not used for access and usually read 0777, which would
        // fail the next check for no reason.
        if (S_ISLNK(st.st_mode))
            continue;
        // 07022 joins the set-user-ID, set-group-ID and sticky bits with write for group and
        // others. A file left at 04777 would give 04022 and fail; 0755 gives 0.
        QVERIFY2((st.st_mode & 07022) == 0, qPrintable(QString::number(st.st_mode, 8) + " " + path));
        QCOMPARE(st.st_uid, ::geteuid());
        // Its owner can always go on using and replacing it.
        const mode_t owner = S_ISDIR(st.st_mode) ? 0700 : 0600;
        QCOMPARE(st.st_mode & owner, owner);
    }
    const QString program = m_bundle + "/Contents/MacOS/VantorFileEraser";
    struct stat st;
    QCOMPARE(::lstat(QFile::encodeName(program).constData(), &st), 0);
    // The same result in both rows: cut down from 0777 in one, and chosen by the installer in the
    // other, where the archive names no mode.
    QCOMPARE(st.st_mode & 07777, 0755u);
    // It starts.
    QProcess run;
    run.start(program, QStringList());
    QVERIFY(run.waitForFinished(TimeBounds::kHangMs));
    QCOMPARE(run.readAllStandardOutput(), QByteArray("new\n"));
}

void TestDownloadApp::failureReasons_data()
{
    QTest::addColumn<QString>("setting"); // what is made of the machine first
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("zip");
    QTest::addColumn<QString>("reason");
    QTest::addColumn<bool>("asked"); // whether the archive was asked for
    const QByteArray good = makeZip(goodBundle());
    // Two MiB of zeros shrink to a few KB, so the download fits on a 1 MiB file system and only
    // the unpacked file does not.
    QList<QStringList> bulky = goodBundle();
    bulky << QStringList{"VantorFileEraser.app/Contents/Resources/bulk", "644", "zeros:2097152"};
    // Random bytes are stored at full size, so this archive is over 2 MiB and fills the same file
    // system during the download.
    QList<QStringList> heavy = goodBundle();
    heavy << QStringList{"VantorFileEraser.app/Contents/Resources/bulk", "644", "random:2097152"};
    QTest::newRow("404") << QString() << 404 << good
                         << "The update server does not have the update files at the update address (not "
                            "found)."
                         << true;
    // Not asked for: the missing write permission is noticed before anything is downloaded.
    QTest::newRow("read-only program folder")
        << "read-only" << 200 << good << "You may not change the folder of Vantor File Eraser" << false;
    QTest::newRow("full disk while downloading") << "small /var/tmp" << 200 << makeZip(heavy)
                                                 << "There is not enough free disk space on this computer "
                                                    "for the update."
                                                 << true;
    QTest::newRow("full disk while unpacking") << "small /var/tmp" << 200 << makeZip(bulky)
                                               << "There is not enough free disk space to install the update."
                                               << true;
    // The same archive, but with room in /var/tmp: it unpacks there, and the copy into the 600 KB
    // program folder is what runs out of space.
    QTest::newRow("full disk while installing") << "small /Applications" << 200 << makeZip(bulky)
                                                << "There is not enough free disk space to install the update."
                                                << true;
}

// Each failure says its own reason, and the installed bundle stays as it was.
void TestDownloadApp::failureReasons()
{
    QFETCH(QString, setting);
    QFETCH(int, status);
    QFETCH(QByteArray, zip);
    QFETCH(QString, reason);
    QFETCH(bool, asked);
    QVERIFY(!zip.isEmpty());
    // Empty as long as nothing is mounted. The guard reads it when the function is left, so a
    // failed check can't leave the mount behind. The dialog is declared later and so is destroyed
    // before the guard runs; MNT_DETACH works even if something still uses the folder.
    QString mounted;
    const auto unmount = qScopeGuard([&mounted] {
        if (!mounted.isEmpty())
            ::umount2(QFile::encodeName(mounted).constData(), MNT_DETACH);
    });
    if (!setting.isEmpty()) {
        if (::geteuid() != 0)
            QSKIP("needs root: small and read-only file systems");
        // The mounts below are made in a mount namespace of this process and don't show up in the
        // rest of the system. The returned text is the reason it could not be entered, empty on
        // success.
        const QString why = enterOwnMountNamespace();
        if (!why.isEmpty())
            QSKIP(qPrintable(why));
        // A small file system where the step writes: the download's and the
        // unpacking's folder, or the program's own folder.
        const QString where = setting == "small /var/tmp" ? m_root.path("/var/tmp") : m_root.path("/Applications");
        QVERIFY(QDir().mkpath(where));
        // Both "read-only" and "small /Applications" take the second size. 600 KB holds the small
        // old bundle but not the 2 MiB one.
        const QString size = setting == "small /var/tmp" ? "size=1m" : "size=600k";
        QVERIFY(runTool("mount", {"-t", "tmpfs", "-o", size + ",mode=1777", "tmpfs", where}));
        mounted = where;
        // The mount hides the bundle built before this row, so it is made again and m_before is
        // taken again. This has to happen before the remount below, after which nothing could be
        // written.
        init(); // the installed bundle, now on that file system
        if (setting == "read-only")
            QVERIFY(runTool("mount", {"-o", "remount,ro", where}));
    }
    m_server.clearRequests();
    m_server.setResponse("/upd/VantorFileEraser.zip", status, zip, "application/zip");
    std::unique_ptr<QDownloadApp> dialog(startDownload());
    QVERIFY(ended(dialog.get()));
    QCOMPARE(dialog->state(), QDownloadApp::State::Failed);
    const QString shown = dialog->findChild<QLabel*>(QStringLiteral("InfoLabel"))->text();
    QVERIFY2(shown.startsWith(reason) && shown.endsWith("Vantor File Eraser was not changed."), qPrintable(shown));
    // The server answered or was never asked, so a message that blames the internet connection
    // would mislead the user.
    QVERIFY2(!shown.contains("internet"), qPrintable(shown));
    // An empty record on the server means that the dialog gave up before its first request.
    QCOMPARE(!m_server.requests().isEmpty(), asked);
    QCOMPARE(snapshot(m_root.path(kOuter)), m_before);
    // Destroyed before the unmount, because files it still held open would make the folder busy.
    dialog.reset();
    if (!mounted.isEmpty()) {
        // Without MNT_DETACH this fails on a busy file system, so it also shows that nothing was
        // left open there. Clearing the name afterwards keeps the guard from unmounting a second
        // time.
        QCOMPARE(::umount2(QFile::encodeName(mounted).constData(), 0), 0);
        mounted.clear();
    }
}

// A download that waits still counts its time, and one of unknown size never
// claims a total.
void TestDownloadApp::waitingDownloadShowsTime()
{
    m_server.setMode(LoopbackHttpServer::Slow);
    m_server.setDelay(TimeBounds::kNeverMs);
    std::unique_ptr<QDownloadApp> dialog(startDownload());
    auto* elapsed = dialog->findChild<QLabel*>(QStringLiteral("TimeElapsedLabel"));
    // Two ticks of the dialog's own clock with nothing received, however late
    // a busy machine lets them come.
    const QRegularExpression seconds(QStringLiteral("^Time Elapsed: (\\d+) sec "));
    // Before the label has this form, captured(1) is empty and toInt() gives 0, so the wait simply
    // goes on.
    QTRY_VERIFY2(seconds.match(elapsed->text()).captured(1).toInt() >= 2, qPrintable(elapsed->text()));
    // Qt reports -1 when the total size is unknown. 1310720 / 1048576 is 1.25, the figure expected
    // in the label.
    dialog->OnDownloadProgress(1310720, -1);
    QVERIFY2(elapsed->text().contains("(1.25 MB received so far)") && !elapsed->text().contains(" of "),
             qPrintable(elapsed->text()));
}

// The mode travels as an int and is turned back into a LoopbackHttpServer::Mode by the test.
void TestDownloadApp::boundedUpdates_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QByteArray>("zip");
    QTest::addColumn<QString>("reason");
    // 12 MiB of zeros: some 12 KB of archive, past the 8 MiB this test allows.
    QList<QStringList> bomb = goodBundle();
    bomb << QStringList{"VantorFileEraser.app/Contents/Resources/bulk", "644", "zeros:12582912"};
    QList<QStringList> understated = goodBundle();
    // Put first because the script changes only the first records. The entry claims 1000 bytes and
    // unpacks to 12582912, so adding up the sizes the archive declares would stay under the limit.
    understated.prepend({"VantorFileEraser.app/Contents/bulk", "u644", "zeros:12582912"});
    const QString larger = "The downloaded update is larger than an update of Vantor File Eraser can be.";
    const QString more = "The update server sent more than expected.";
    QTest::newRow("archive unpacking past the limit") << int(LoopbackHttpServer::Normal) << makeZip(bomb) << larger;
    QTest::newRow("archive understating its size")
        << int(LoopbackHttpServer::Normal) << makeZip(understated) << larger;
    QTest::newRow("endless download") << int(LoopbackHttpServer::Endless) << makeZip(goodBundle()) << more;
    QTest::newRow("announced past the limit") << int(LoopbackHttpServer::Huge) << makeZip(goodBundle()) << more;
}

// Whatever the server sends, an update takes no more than the limit: the
// download stops there, an archive unpacking past it is refused before a
// byte is unpacked, and the installed bundle stays as it was. The staging
// folder lies on a file system only a little larger than the limit, so a
// byte written past it would end in a full disk instead.
void TestDownloadApp::boundedUpdates()
{
    QFETCH(int, mode);
    QFETCH(QByteArray, zip);
    QFETCH(QString, reason);
    QVERIFY(!zip.isEmpty());
    // 8 << 20 is 8388608 bytes, small enough to be exceeded quickly. The value is static and
    // outlives the test, so the guard sets the normal limit again.
    UpdateFiles::largestUpdateBytes = 8 << 20;
    QString mounted;
    const auto restore = qScopeGuard([&mounted] {
        UpdateFiles::largestUpdateBytes = UpdateFiles::kLargestUpdateBytes;
        if (!mounted.isEmpty())
            ::umount2(QFile::encodeName(mounted).constData(), MNT_DETACH);
    });
    // The small file system is an extra check. Where the namespace can't be entered, the test goes
    // on without it and still checks the message and the bundle.
    if (enterOwnMountNamespace().isEmpty()) {
        mounted = m_root.path("/var/tmp");
        QVERIFY(runTool("mount", {"-t", "tmpfs", "-o", "size=9m,mode=1777", "tmpfs", mounted}));
    }
    m_server.clearRequests();
    m_server.setResponse("/upd/VantorFileEraser.zip", 200, zip, "application/zip");
    m_server.setMode(LoopbackHttpServer::Mode(mode));
    std::unique_ptr<QDownloadApp> dialog(startDownload());
    QVERIFY(ended(dialog.get()));
    QCOMPARE(dialog->state(), QDownloadApp::State::Failed);
    const QString shown = dialog->findChild<QLabel*>(QStringLiteral("InfoLabel"))->text();
    // Compared as a whole, so a message about a full disk or a second reason added to the first
    // would fail.
    QVERIFY2(shown == reason + " Vantor File Eraser was not changed.", qPrintable(shown));
    QCOMPARE(snapshot(m_root.path(kOuter)), m_before);
    dialog.reset();
    // Called by hand while the small file system is still mounted. The call QtTest makes later
    // sees only the folder beneath it, where leftovers of this download would not show.
    cleanup();
    if (!mounted.isEmpty()) {
        QCOMPARE(::umount2(QFile::encodeName(mounted).constData(), 0), 0);
        mounted.clear();
    }
}

// An archive made where files carry no Unix modes installs what every user
// of the computer can read and run, whatever the umask of the process that
// installed it.
void TestDownloadApp::modelessArchiveReadableByAll()
{
    QList<QStringList> bare = goodBundle();
    bare.removeLast(); // a link needs unix modes
    for (QStringList& entry : bare)
        entry[1] = QStringLiteral("-");
    // A folder the archive names only through the path of a file in it.
    bare << QStringList{"VantorFileEraser.app/Contents/PlugIns/libmodule.so", "-", "module"};
    const QByteArray zip = makeZip(bare);
    QVERIFY(!zip.isEmpty());
    m_server.setResponse("/upd/VantorFileEraser.zip", 200, zip, "application/zip");
    // With this mask a plain create would turn 0755 into 0700 and 0644 into 0600, so the installer
    // has to set the modes explicitly to pass.
    const mode_t oldMask = ::umask(077);
    // Covers the early returns of failed checks; on the normal path the mask is put back as soon
    // as the installation has ended.
    const auto restoreMask = qScopeGuard([oldMask] { ::umask(oldMask); });
    std::unique_ptr<QDownloadApp> dialog(startDownload());
    QVERIFY(ended(dialog.get()));
    QCOMPARE(dialog->state(), QDownloadApp::State::Installed);
    ::umask(oldMask);

    const QString program = m_bundle + "/Contents/MacOS/VantorFileEraser";
    QStringList files;
    QDirIterator it(m_bundle, QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    QStringList modes;
    // Starts with the bundle folder itself, which QDirIterator does not return, and then takes
    // each entry below it. An empty path ends the loop.
    for (QString path = m_bundle; !path.isEmpty(); path = it.hasNext() ? it.next() : QString()) {
        struct stat st;
        QCOMPARE(::lstat(QFile::encodeName(path).constData(), &st), 0);
        // Without modes in the archive, only folders and the main program are to be executable.
        // The module is expected to be 0644 like any data file.
        const mode_t wanted = S_ISDIR(st.st_mode) || path == program ? 0755 : 0644;
        // Collected instead of failing at once, so that one run shows every wrong mode.
        if ((st.st_mode & 07777) != wanted)
            modes << QStringLiteral("%1 %2").arg(path).arg(st.st_mode & 07777, 0, 8);
        if (S_ISREG(st.st_mode))
            files << path;
    }
    QCOMPARE(modes, QStringList());
    // The program, data.txt and libmodule.so. The count also keeps an empty bundle from passing
    // the mode check.
    QCOMPARE(files.size(), 3);

    // Read and started by another user of the computer.
    if (::geteuid() != 0)
        QSKIP("needs root: files read as another user (the modes above were checked)");
    // Only this test's own folders are opened for passing through.
    for (QString folder = m_bundle; folder.startsWith(m_root.base()); folder = QFileInfo(folder).path()) {
        struct stat st;
        QCOMPARE(::stat(QFile::encodeName(folder).constData(), &st), 0);
        // Adds only the right to pass through for group and others, for instance 0700 becomes
        // 0711. It runs after the modes were compared, so it can't hide a wrong one.
        QCOMPARE(::chmod(QFile::encodeName(folder).constData(), (st.st_mode & 07777) | 0011), 0);
    }
    // Supplementary groups are dropped as well; a group kept from root could otherwise open a file
    // that other users can't read.
    const QStringList asOther = {"--reuid=65534", "--regid=65534", "--clear-groups", "--"};
    for (const QString& file : files) {
        QProcess read;
        read.start("setpriv", asOther + QStringList{"cat", file});
        QVERIFY(read.waitForFinished(TimeBounds::kHangMs));
        QVERIFY2(read.exitCode() == 0, qPrintable(file + " " + read.readAllStandardError()));
    }
    QProcess run;
    // A script has to be readable as well as executable, because the interpreter opens it under
    // the other user's id.
    run.start("setpriv", asOther + QStringList{program});
    QVERIFY(run.waitForFinished(TimeBounds::kHangMs));
    QCOMPARE(run.readAllStandardOutput(), QByteArray("new\n"));
}

// "removed" is the fate of both the staging folder and the copy beside the bundle. The link in the
// temporary folder must survive in every row.
void TestDownloadApp::interruptedUpdateClearedAtStart_data()
{
    QTest::addColumn<QString>("situation");
    QTest::addColumn<bool>("removed");
    QTest::newRow("update cut short") << "none" << true;
    QTest::newRow("update of this user under way") << "running" << false;
    QTest::newRow("another user's") << "other user" << false;
}

// A kill during an update leaves its staging folder and the copy beside the
// bundle; the next start of the program removes them, unless an update of the
// same user still runs, and never another user's.
void TestDownloadApp::interruptedUpdateClearedAtStart()
{
    QFETCH(QString, situation);
    QFETCH(bool, removed);
    if (situation == "other user" && ::geteuid() != 0)
        QSKIP("needs root: files of another user");
    // The program itself, installed in this test's root.
    const QString inner = QStringLiteral(VANTOR_INNER_MACOS_DIR) + "/../..";
    // The tests elsewhere use a shell script as the program; here the real one has to start. From
    // Contents/MacOS two levels up is the bundle, and "/." copies its content into the existing
    // folder instead of a folder inside it. -a keeps modes and links.
    QVERIFY(runTool("cp", {"-a", QDir::cleanPath(inner) + "/.", m_bundle}));
    const QString program = m_bundle + "/Contents/MacOS/VantorFileEraser";
    // The agreement is accepted, so the home screen comes up at once.
    const QString userTemp = m_root.path(QStringLiteral("/var/tmp/VantorFileEraser-%1").arg(::geteuid()));
    QVERIFY(TestRoot::writeFile(userTemp + "/VantorFile/VXLicense.plist",
                                "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n<dict>\n"
                                "\t<key>VXF_AgreeMent</key>\n\t<true/>\n</dict>\n</plist>\n"));
    QVERIFY(QFile::setPermissions(userTemp, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner));
    // What a kill left: the download, half unpacked, and the copy beside the bundle.
    const QString staging = m_root.path("/var/tmp/Kestrel-update-Ab3dE9");
    const QString copy = m_bundle + "/../.VantorFileEraser.app.new-4194300";
    QVERIFY(TestRoot::writeFile(staging + "/VantorFileEraser.zip", QByteArray(1 << 20, 'z')));
    QVERIFY(TestRoot::writeFile(staging + "/unpacked/VantorFileEraser.app/Contents/half", "x"));
    QVERIFY(TestRoot::writeFile(copy + "/Contents/half", "x"));
    // Neither a link to elsewhere nor what it points to is ever touched.
    const QString elsewhere = m_root.path("/elsewhere");
    QVERIFY(TestRoot::writeFile(elsewhere + "/keep", "x"));
    QVERIFY(QFile::link(elsewhere, m_root.path("/var/tmp/Kestrel-update-Link01")));
    if (situation == "other user") {
        // Only the two leftovers change owner. The bundle and the user's own folder stay with the
        // user who starts the program.
        for (const QString& path : {staging, copy})
            QVERIFY(runTool("chown", {"-R", "65534:65534", path}));
    }
    std::unique_ptr<OtherProcessLock> updating;
    if (situation == "running") {
        // Stands for an update that is still running. The lock must be held before the program
        // starts, or it would find nothing to wait for and remove the leftovers.
        updating = std::make_unique<OtherProcessLock>(userTemp + "/update.lock");
        QVERIFY(updating->held());
    }

    QProcess start;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // Makes the program end by itself once its home screen is up; otherwise the wait below would
    // run into its bound.
    env.insert("VANTOR_QUIT_AT_HOME", "1");
    start.setProcessEnvironment(env);
    start.setProcessChannelMode(QProcess::ForwardedChannels);
    start.start(program, {"***ElevatedStartToken***"});
    QVERIFY(start.waitForFinished(TimeBounds::kHangMs));
    // Checked before the exit code, which means nothing after a crash.
    QCOMPARE(start.exitStatus(), QProcess::NormalExit);
    QCOMPARE(start.exitCode(), 0);
    QCOMPARE(QFileInfo::exists(staging), !removed);
    QCOMPARE(QFileInfo::exists(copy), !removed);
    // Asks about the link itself, since exists() would look at the folder behind it.
    QVERIFY(QFileInfo(m_root.path("/var/tmp/Kestrel-update-Link01")).isSymLink());
    QVERIFY(QFile::exists(elsewhere + "/keep"));
    QVERIFY(QFile::exists(program));
    updating.reset();
    // Rows that keep the leftovers would fail in cleanup(), which accepts no Kestrel-update entry,
    // and so would the link in every row.
    for (const QString& path : {staging, QDir::cleanPath(copy), m_root.path("/var/tmp/Kestrel-update-Link01")}) {
        // Deletes a link without following it. The recursive removal after it then finds nothing
        // at that path, so the folder the link pointed to is not emptied; for real folders this
        // call fails and the next one does the work.
        QFile::remove(path);
        QDir(path).removeRecursively();
    }
}

// Supplies main() with the application object that the widgets need. The class with Q_OBJECT is
// declared in this source, so the moc output has to be included at its end.
QTEST_MAIN(TestDownloadApp)
#include "tst_downloadapp.moc"
