/*
 * Runs the update check against a loopback server and looks at what the user would see: an
 * outcome, an offer dialog, a message box, or silence. A typical test lays a version line on the
 * server, writes the UpdateLink setting, creates a QCheckUpdate and lets the event loop turn until
 * isDone(). The server, the settings file, the VantorApp object and UpdateFetch::stallTimeoutMs
 * are shared by the tests. init() therefore puts the common ones back before each row, and scope
 * guards undo what a single test changes. cleanup() removes leftover checks and windows so that
 * nothing reports into the next row.
 */
#include "app/VantorApp.h"
#include "platform/PlistFormat.h"
#include "shell/TracesMain.h"
#include "shell/VantorMain.h"
#include "support/LaunchRecorder.h"
#include "support/LoopbackHttpServer.h"
#include "support/LoopbackProxy.h"
#include "support/ModalAnswerer.h"
#include "support/RedirectChains.h"
#include "support/TestCertificates.h"
#include "support/TestRoot.h"
#include "updates/QCheckUpdate.h"
#include "updates/QMajorUpdate.h"
#include "updates/QMinorUpdate.h"
#include "updates/UpdateFetch.h"
#include "updates/UpdateVersion.h"
#include "updates/UpdateWizard.h"

#include <QCheckBox>
#include <QComboBox>
#include <QProcess>
#include <QPushButton>
#include <QScopeGuard>
#include <QSettings>
#include <QSignalSpy>
#include <QSqlError>
#include <QSslConfiguration>
#include <QTcpServer>
#include <QTextEdit>
#include <QTranslator>
#include <QtTest>

#include <cerrno>
#include <cstring>
#include <memory>
#include <grp.h>
#include <sys/stat.h>
#include <unistd.h>

// QFETCH and addColumn carry values through QVariant, so the enum has to be known to the meta-type
// system.
Q_DECLARE_METATYPE(UpdateOutcome)

namespace {

const QByteArray kVersionPath = "/upd/VantorFileEraser.txt";
// Marks the process that unloadableModuleNamed starts. Only its presence is tested, not its value.
const char kModuleBroken[] = "VANTOR_TEST_MODULE_BROKEN";

// The running user's own folder of the check, and the version file in it.
QString ownFolder()
{
    // Asked for anew at each use instead of being stored: the folder depends on the running user
    // (root's is Kestrel-0), and usersCheckOneAfterTheOther changes the effective user between
    // calls.
    return UpdateFiles::versionFolder();
}

QString keptVersionFile()
{
    return UpdateFiles::versionTxtPath();
}

void setSetting(const QString& key, const QVariant& value)
{
    // A short-lived QSettings object writes straight to the file, and sync() flushes it before the
    // function returns, so code that opens the file next finds the new value.
    QSettings settings(VantorApp::GetInstance()->m_settingsPath, PlistFormat::format());
    settings.setValue(key, value);
    settings.sync();
}

QVariant setting(const QString& key)
{
    // Reads the file and not the members of VantorApp, so a comparison with it proves that a value
    // was really stored.
    return QSettings(VantorApp::GetInstance()->m_settingsPath, PlistFormat::format()).value(key);
}

} // namespace

// Qt Test runs the private slots in the order of their declaration, takes the rows of a test from
// the slot with the same name plus _data, and calls init() and cleanup() around each row. The
// members live for the whole run, so what a row leaves in them reaches the next one.
class TestUpdateCheck : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void versionLine_data();
    void versionLine();
    void unreachable_data();
    void unreachable();
    void untrustedCertificateFails();
    void insecureSourcesNamed_data();
    void insecureSourcesNamed();
    void redirectChains_data();
    void redirectChains();
    void windowsTellTheOutcome_data();
    void windowsTellTheOutcome();
    void usersCheckOneAfterTheOther();
    void unusableFolderNamed();
    void startupCheckFollowsSetting_data();
    void startupCheckFollowsSetting();
    void offerDetailsShowVersionAsText_data();
    void offerDetailsShowVersionAsText();
    void offerButtons();
    void wizardStoresChoicesOnClose();
    void wizardCheckReportsUpToDate();
    void checkGoesThroughTheUsersProxy_data();
    void checkGoesThroughTheUsersProxy();
    void unloadableModuleNamed_data();
    void unloadableModuleNamed();

private:
    // Other users go through it: in a short folder of its own, whatever the
    // checkout's folders let them reach.
    TestRoot m_root{TestRoot::Short};
    // Serves plain http through url() and https through secureUrl(). Its log of requests lets
    // tests tell a check that was refused beforehand from one that failed on the way.
    LoopbackHttpServer m_server;
    TestCertificates m_certificates;
    QWidget m_starter; // the window that starts checks
};

// Prepares what all tests share; if a check here fails, Qt Test runs none of them. The first
// condition compares two booleans: in a normal run the variable is unset and the problem text must
// be empty, while in the process started by unloadableModuleNamed the variable is set and there
// must be a problem.
void TestUpdateCheck::initTestCase()
{
    // Without it every fetch fails as if no server answered: said here, once.
    const QString noModule = UpdateFetch::moduleProblem();
    // unloadableModuleNamed runs again in a process of its own that cannot load it.
    QVERIFY2(noModule.isEmpty() != qEnvironmentVariableIsSet(kModuleBroken), qPrintable(noModule));
    // The members were constructed before this slot ran and could not fail a test then, so their
    // state is checked here.
    QVERIFY(m_root.isValid());
    QVERIFY(m_server.isListening());
    QVERIFY(m_certificates.isValid());
    QVERIFY(m_server.setTlsIdentity(m_certificates.serverCertificateFile(), m_certificates.serverKeyFile()));
    // Must come before the first check over https: the server's certificate comes from the test's
    // own authority, and without this trust the checks would end as Failed.
    m_certificates.trustAuthority();
    qputenv("VANTOR_CLOUD_API", m_server.url("/api/").toUtf8());
    VantorApp* app = VantorApp::GetInstance();
    app->setDefaultPaths();
    QVERIFY(QDir().mkpath(app->m_dataPath));
    QVERIFY(QDir().mkpath(m_root.path("/var/tmp")));
    QCOMPARE(app->m_localDb.initDb().type(), QSqlError::NoError);
    // The value the tests start from. A test that shortens it has to put it back, because it is a
    // static shared by later checks.
    UpdateFetch::stallTimeoutMs = TimeBounds::kHangMs;
}

// Brings the shared state back to a working https source before each row. The response for the
// version file and m_bCheckUpdate are not touched here, so a test that depends on either sets it
// itself.
void TestUpdateCheck::init()
{
    m_server.setMode(LoopbackHttpServer::Normal);
    m_server.setDelay(0);
    m_server.setResponse("/api/", 200, "Running");
    m_server.clearRequests();
    setSetting(QStringLiteral("UpdateLink"), m_server.secureUrl("/upd/"));
    VantorApp::GetInstance()->m_bDarkTheme = false;
}

void TestUpdateCheck::cleanup()
{
    // Direct children only: deleting a check also deletes its own children, and a nested one in
    // the list would then be deleted twice.
    qDeleteAll(m_starter.findChildren<QCheckUpdate*>(QString(), Qt::FindDirectChildrenOnly));
    for (QWidget* window : QApplication::topLevelWidgets())
        window->hide();
    // Waits for running probes before the window is destroyed and the next init() clears the
    // request log, so that late requests are not counted for another row.
    VantorMain::waitForCloudProbes();
    TracesMain::DestroyInstance();
    // Objects given to deleteLater() normally go when control returns to the event loop. This
    // deletes them now, so findChild and topLevelWidgets in the next row do not meet them.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The rows are measured against a program of version 6.0.0.0. A higher first part is a major
// update, a higher later part a minor one, and a line that is not four plain numbers fails the
// check.
void TestUpdateCheck::versionLine_data()
{
    QTest::addColumn<QByteArray>("published");
    QTest::addColumn<UpdateOutcome>("outcome");
    QTest::newRow("same") << QByteArray("6.0.0.0") << UpdateOutcome::None;
    QTest::newRow("same, CRLF") << QByteArray("6.0.0.0\r\n") << UpdateOutcome::None;
    QTest::newRow("major") << QByteArray("7.0.0.0") << UpdateOutcome::Major;
    QTest::newRow("last part") << QByteArray("6.0.0.1") << UpdateOutcome::Minor;
    // The first part decides: 5 is below 6, so the three nines after it do not make the version
    // newer.
    QTest::newRow("older major line") << QByteArray("5.9.9.9") << UpdateOutcome::None;
    QTest::newRow("two-digit part") << QByteArray("6.0.10.0") << UpdateOutcome::Minor;
    QTest::newRow("blanks, second line") << QByteArray(" 6.1.0.0 \n9.0.0.0") << UpdateOutcome::Minor;
    QTest::newRow("empty part") << QByteArray("6..0.0.1") << UpdateOutcome::Failed;
    QTest::newRow("letter") << QByteArray("6.x.0.0") << UpdateOutcome::Failed;
    QTest::newRow("empty") << QByteArray() << UpdateOutcome::Failed;
    QTest::newRow("two parts") << QByteArray("6.1") << UpdateOutcome::Failed;
    QTest::newRow("five parts") << QByteArray("6.1.0.0.0") << UpdateOutcome::Failed;
    QTest::newRow("sign") << QByteArray("6.+1.0.0") << UpdateOutcome::Failed;
}

// Follows one published line through to the outcome, the signals, the dialog and the kept file.
// NoUpdates and CheckFailed each come exactly once for their own outcome and not at all when there
// is an offer.
void TestUpdateCheck::versionLine()
{
    QFETCH(QByteArray, published);
    QFETCH(UpdateOutcome, outcome);
    m_server.setResponse(kVersionPath, 200, published);
    auto* check = new QCheckUpdate(&m_starter);
    // The check starts with its construction and the spies are connected afterwards, so the counts
    // below also require that it reports later, from the event loop, and not inside the
    // constructor.
    QSignalSpy none(check, &QCheckUpdate::NoUpdates);
    QSignalSpy failed(check, &QCheckUpdate::CheckFailed);
    QTRY_VERIFY(check->isDone());
    QCOMPARE(check->outcome(), outcome);
    QCOMPARE(none.count(), outcome == UpdateOutcome::None ? 1 : 0);
    QCOMPARE(failed.count(), outcome == UpdateOutcome::Failed ? 1 : 0);
    QVERIFY(!check->isVisible());

    const QString versionFile = keptVersionFile();
    QDialog* offer = check->offerDialog();
    // qobject_cast gives null for a missing dialog as well as for one of the other class, so one
    // test covers both.
    switch (outcome) {
    case UpdateOutcome::Major:
        QVERIFY(qobject_cast<QMajorUpdate*>(offer));
        break;
    case UpdateOutcome::Minor:
        QVERIFY(qobject_cast<QMinorUpdate*>(offer));
        break;
    default:
        QVERIFY(!offer);
    }
    if (offer) {
        QVERIFY(offer->isVisible());
        // The offer reads the version again from the kept file.
        QCOMPARE(TestRoot::readFile(versionFile), published);
    }
    if (outcome == UpdateOutcome::Failed)
        QVERIFY(!QFile::exists(versionFile));
    // Only the owner may put things into the folder of the version file.
    QCOMPARE(QFileInfo(ownFolder()).permissions() & 0x0077, QFileDevice::Permissions());
}

// The column sent tells where the check stops. A missing file, a silent server and a dropped
// connection leave a request in the server's log; a refused port, plain http, an empty link and a
// file address leave none.
void TestUpdateCheck::unreachable_data()
{
    QTest::addColumn<QString>("link");
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("sent");
    // A port nobody listens on: taken from a server that was closed again.
    QTcpServer probe;
    QVERIFY(probe.listen(QHostAddress::LocalHost, 0));
    const QString refused = QStringLiteral("https://127.0.0.1:%1/upd/").arg(probe.serverPort());
    probe.close();
    QTest::newRow("404") << m_server.secureUrl("/missing/") << int(LoopbackHttpServer::Normal) << true;
    QTest::newRow("refused") << refused << int(LoopbackHttpServer::Normal) << false;
    QTest::newRow("never answers") << m_server.secureUrl("/upd/") << int(LoopbackHttpServer::Slow) << true;
    QTest::newRow("connection dropped")
        << m_server.secureUrl("/upd/") << int(LoopbackHttpServer::Close) << true;
    QTest::newRow("plain http") << m_server.url("/upd/") << int(LoopbackHttpServer::Normal) << false;
    QTest::newRow("no link") << QString() << int(LoopbackHttpServer::Normal) << false;
    QTest::newRow("not a web address")
        << QStringLiteral("file:///etc/") << int(LoopbackHttpServer::Normal) << false;
}

// Whatever the reason, an unreachable source gives one CheckFailed, no offer and no kept version
// file.
void TestUpdateCheck::unreachable()
{
    QFETCH(QString, link);
    QFETCH(int, mode);
    QFETCH(bool, sent);
    setSetting(QStringLiteral("UpdateLink"), link);
    m_server.setMode(LoopbackHttpServer::Mode(mode));
    m_server.setDelay(TimeBounds::kNeverMs);
    // Short, so that the row whose server stays silent ends by this timeout and not by an answer.
    // The guard puts the old value back even when a failing check macro leaves the function early.
    UpdateFetch::stallTimeoutMs = 600;
    const auto restore = qScopeGuard([] { UpdateFetch::stallTimeoutMs = TimeBounds::kHangMs; });
    // A newer version waits on the server and in the kept file, so a check that ignored the
    // failure would show itself by an offer.
    m_server.setResponse(kVersionPath, 200, "7.0.0.0");
    const QString versionFile = keptVersionFile();
    TestRoot::writeFile(versionFile, "7.0.0.0"); // a leftover of an earlier check

    auto* check = new QCheckUpdate(&m_starter);
    QSignalSpy none(check, &QCheckUpdate::NoUpdates);
    QSignalSpy failed(check, &QCheckUpdate::CheckFailed);
    // QTRY_VERIFY alone gives up after five seconds; the longer limit keeps a slow machine from
    // failing the row.
    QTRY_VERIFY_WITH_TIMEOUT(check->isDone(), TimeBounds::kHangMs);
    QCOMPARE(failed.count(), 1);
    QCOMPARE(none.count(), 0);
    QVERIFY(!check->offerDialog());
    QVERIFY(!QFile::exists(versionFile));
    QCOMPARE(m_server.requests().size() > 0, sent);
}

void TestUpdateCheck::untrustedCertificateFails()
{
    // An https server whose certificate nobody vouches for, answering a newer
    // version: the check must refuse it, not offer the update.
    QTemporaryDir dir;
    QProcess openssl;
    // Self-signed, but issued for the address that is asked, so the name matches and only the
    // missing trust is left as a reason to refuse. The -nodes option leaves the key without a
    // passphrase, which the server below could not be asked for.
    openssl.start(QStringLiteral("openssl"),
                  {"req", "-x509", "-newkey", "rsa:2048", "-nodes", "-days", "1", "-subj", "/CN=127.0.0.1",
                   "-addext", "subjectAltName=IP:127.0.0.1", "-keyout", dir.filePath("key.pem"), "-out",
                   dir.filePath("cert.pem")});
    QVERIFY(openssl.waitForFinished(30000));
    QCOMPARE(openssl.exitCode(), 0);
    QProcess server;
    server.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    const quint16 port = LoopbackHttpServer::freePort();
    QVERIFY(port > 0);
    server.start(
        QStringLiteral("python3"),
        {"-c",
         "import http.server, ssl, sys\n"
         "class H(http.server.BaseHTTPRequestHandler):\n"
         "    def do_GET(self):\n"
         "        self.send_response(200); self.send_header('Content-Length', '7'); self.end_headers()\n"
         "        self.wfile.write(b'7.0.0.0')\n"
         "    def log_message(self, *a): pass\n"
         "s = http.server.HTTPServer(('127.0.0.1', int(sys.argv[3])), H)\n"
         "c = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER); c.load_cert_chain(sys.argv[1], sys.argv[2])\n"
         "s.socket = c.wrap_socket(s.socket, server_side=True)\n"
         "s.serve_forever()\n",
         dir.filePath("cert.pem"), dir.filePath("key.pem"), QString::number(port)});
    // Declared after the process object, so it runs before that object is destroyed: the server
    // loops forever and has to be killed and waited for.
    const auto stop = qScopeGuard([&server] {
        server.kill();
        server.waitForFinished();
    });
    // Without this wait the connection could be refused because Python is still starting, and the
    // Failed expected below would prove nothing about the certificate.
    QVERIFY(LoopbackHttpServer::waitUntilAccepting(port));
    setSetting(QStringLiteral("UpdateLink"), QStringLiteral("https://127.0.0.1:%1/upd/").arg(port));

    auto* check = new QCheckUpdate(&m_starter);
    QTRY_VERIFY_WITH_TIMEOUT(check->isDone(), TimeBounds::kHangMs);
    QCOMPARE(check->outcome(), UpdateOutcome::Failed);
    QVERIFY(!check->offerDialog());

    // The same server once its certificate is trusted: the refusal was the certificate's.
    QSslConfiguration trusted = QSslConfiguration::defaultConfiguration();
    // The default configuration belongs to the whole process, so the earlier one is kept and put
    // back once the second check is done.
    const QSslConfiguration original = trusted;
    trusted.addCaCertificates(dir.filePath("cert.pem"));
    QSslConfiguration::setDefaultConfiguration(trusted);
    auto* second = new QCheckUpdate(&m_starter);
    QTRY_VERIFY_WITH_TIMEOUT(second->isDone(), TimeBounds::kHangMs);
    QSslConfiguration::setDefaultConfiguration(original);
    QCOMPARE(second->outcome(), UpdateOutcome::Major);
}

void TestUpdateCheck::insecureSourcesNamed_data()
{
    QTest::addColumn<QString>("link");
    QTest::addColumn<QString>("message");
    QTest::newRow("plain http") << m_server.url("/upd/")
                                << "Update|Could not check for updates. The update address does not use a "
                                   "secure connection (https).";
    QTest::newRow("https redirected to http")
        << m_server.secureUrl("/moved/")
        << "Update|Could not check for updates. The update server redirected to an address without a secure "
           "connection (https).";
}

// Presses the button of the working window and expects exactly one message that names the insecure
// step, either the link itself or the redirect behind it.
void TestUpdateCheck::insecureSourcesNamed()
{
    // A newer version behind every address: the refusal is the way it would come.
    QFETCH(QString, link);
    QFETCH(QString, message);
    m_server.setResponse(kVersionPath, 200, "7.0.0.0");
    // The redirect is laid on the file's full path, since the check asks for the link /moved/ plus
    // the file name and not for the folder.
    m_server.setRedirect("/moved/VantorFileEraser.txt", m_server.url(QString::fromLatin1(kVersionPath)));
    setSetting(QStringLiteral("UpdateLink"), link);
    // Keeps the window from starting a check of its own when it is created; its message would come
    // on top of the one expected.
    VantorApp::GetInstance()->m_bCheckUpdate = false;
    // Has to exist before the click, because a modal message box holds up its caller until it is
    // answered.
    ModalAnswerer answerer;
    TracesMain* window = TracesMain::GetInstance();
    window->findChild<QPushButton*>(QStringLiteral("pushButton_update"))->click();
    QTRY_COMPARE(answerer.messages(), QStringList{message});
    // The redirected row may leave a request for /moved/ in the log, so the log is searched for
    // the version file instead of being expected empty.
    for (const LoopbackHttpServer::Request& request : m_server.requests())
        QVERIFY2(request.path != kVersionPath, "the version file was asked for over plain http");
    QVERIFY(!QFile::exists(keptVersionFile()));
}

void TestUpdateCheck::redirectChains_data()
{
    RedirectChains::addRows();
}

void TestUpdateCheck::redirectChains()
{
    QFETCH(int, asked);
    QFETCH(QString, reason);
    m_server.setResponse(kVersionPath, 200, "7.0.0.0");
    setSetting(QStringLiteral("UpdateLink"), RedirectChains::lay(m_server, kVersionPath));
    auto* check = new QCheckUpdate(&m_starter);
    QSignalSpy failed(check, &QCheckUpdate::CheckFailed);
    QTRY_VERIFY(check->isDone());
    QCOMPARE(check->outcome(), reason.isEmpty() ? UpdateOutcome::Major : UpdateOutcome::Failed);
    QCOMPARE(failed.isEmpty() ? QString() : failed.first().first().toString(), reason);
    QCOMPARE(m_server.requests().size(), asked);
    QCOMPARE(RedirectChains::pathsAsked(m_server), asked);
}

// Starters 0 and 1 are the button and the command of VantorMain, 2 is the button of TracesMain.
// The three common outcomes run for each of them, which makes nine rows; the rarer messages run
// from the home screen only.
void TestUpdateCheck::windowsTellTheOutcome_data()
{
    QTest::addColumn<int>("starter");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("link"); // "server": the test server's update folder
    QTest::addColumn<QString>("message");
    const QString upToDate = QStringLiteral("Update|Application has all latest updates.");
    const QString notFound = QStringLiteral(
        "Update|Could not check for updates. The update server does not have the update files at the update "
        "address (not found).");
    // Shipped without an address: the connection is not the reason.
    const QString noAddress =
        QStringLiteral("Update|Updates cannot be checked: no update address is set up for this installation.");
    for (int starter : {0, 1, 2}) {
        const char* name = starter == 0 ? "home screen" : starter == 1 ? "home command" : "working window";
        QTest::addRow("%s, up to date", name) << starter << 200 << "server" << upToDate;
        QTest::addRow("%s, 404", name) << starter << 404 << "server" << notFound;
        QTest::addRow("%s, no address", name) << starter << 200 << "" << noAddress;
    }
    QTest::addRow("not a web address")
        << 0 << 200 << "file:///etc/"
        << "Update|Could not check for updates. The update address file:///etc/ is not a valid web address.";
    // Without the slash, adding the file name would give /updVantorFileEraser.txt, so the user is
    // told about the address itself.
    const QString withoutSlash = m_server.secureUrl("/upd");
    QTest::addRow("address without its final /")
        << 0 << 200 << withoutSlash
        << QStringLiteral("Update|Could not check for updates. The update address %1 must end with \"/\".")
               .arg(withoutSlash);
    QTest::addRow("malformed version line")
        << 0 << 200 << "server"
        << "Update|Could not check for updates. The version information on the update server is not valid.";
    // Only a connection that failed is blamed on the connection.
    QTcpServer probe;
    QVERIFY(probe.listen(QHostAddress::LocalHost, 0));
    const QString refused = QStringLiteral("https://127.0.0.1:%1/upd/").arg(probe.serverPort());
    probe.close();
    QTest::addRow("server down")
        << 0 << 200 << refused
        << "Update|Could not check for updates. Please check your internet connection and try again later.";
}

// Starts a check from one of the windows and compares the complete list of messages, so a second
// message box would fail the row as well.
void TestUpdateCheck::windowsTellTheOutcome()
{
    QFETCH(int, starter);
    QFETCH(int, status);
    QFETCH(QString, link);
    QFETCH(QString, message);
    // The word "server" is only a mark in the table: it leaves the link that init() has already
    // written.
    if (link != QLatin1String("server"))
        setSetting(QStringLiteral("UpdateLink"), link);
    m_server.setResponse(kVersionPath, status,
                         QByteArray(QTest::currentDataTag()).contains("malformed") ? "6.0.0.0.beta" : "6.0.0.0");
    VantorApp::GetInstance()->m_bCheckUpdate = false;
    ModalAnswerer answerer;
    // Declared outside the branch because the window has to live until the message has arrived;
    // the click only starts the check.
    std::unique_ptr<VantorMain> home;
    if (starter < 2) {
        home.reset(new VantorMain);
        home->show();
        if (starter == 0)
            home->findChild<QPushButton*>(QStringLiteral("pushButton_update"))->click();
        else
            home->OnCheckUpdate();
    } else {
        TracesMain* window = TracesMain::GetInstance();
        window->findChild<QPushButton*>(QStringLiteral("pushButton_update"))->click();
    }
    QTRY_COMPARE(answerer.messages(), QStringList{message});
}

// Two users of one computer check one after the other: each has a folder of
// its own, so the second is not locked out by the first and reaches the server.
void TestUpdateCheck::usersCheckOneAfterTheOther()
{
    // Only root may change its effective user and groups, which the second half of the test needs.
    if (::geteuid() != 0)
        QSKIP("needs root: checking as another user");
    const uid_t other = 65534;
    // One computer: the shared temporary folder open to all, the settings
    // readable by the other user (all inside this test's root), whatever the
    // umask the folders on the way were made with.
    QCOMPARE(::chmod(QFile::encodeName(m_root.path("/var/tmp")).constData(), 01777), 0);
    const QString settings = VantorApp::GetInstance()->m_settingsPath;
    // Walks from each folder up to the test's base and adds the right to pass through for others.
    // For base/var that means var and then base; the parent of base no longer starts with the base
    // path and ends the loop.
    for (const QString& below : {m_root.path("/var"), QFileInfo(settings).absolutePath()}) {
        for (QString dir = below; dir.startsWith(m_root.base()); dir = QFileInfo(dir).absolutePath())
            QVERIFY(QFile::setPermissions(dir, QFile::permissions(dir) | QFileDevice::ExeOther));
    }
    QVERIFY(QFile::setPermissions(settings, QFile::permissions(settings) | QFileDevice::ReadOther));
    m_server.setResponse(kVersionPath, 200, "6.0.0.0");
    // Root goes first, so its folder already exists in the shared place when the other user's
    // check begins.
    for (const uid_t uid : {uid_t(0), other}) {
        m_server.clearRequests();
        // Who the other user is, without root's groups.
        QVector<gid_t> groups(::getgroups(0, nullptr));
        QCOMPARE(::getgroups(groups.size(), groups.data()), groups.size());
        // Goes back in the opposite order to the switch below: the user id first, because only
        // root may set the group and the group list.
        const auto back = qScopeGuard([&groups] {
            ::seteuid(0);
            ::setegid(0);
            ::setgroups(size_t(groups.size()), groups.data());
        });
        // The user id is changed last, since after it the process no longer has the right to
        // change its groups. Only the effective id changes, so the real one still allows the way
        // back.
        if (uid != 0) {
            QCOMPARE(::setgroups(0, nullptr), 0);
            QCOMPARE(::setegid(gid_t(other)), 0);
            QCOMPARE(::seteuid(uid), 0);
        }
        // Asked for while the other user is in effect, so the path is that user's folder and can
        // still be examined after the switch back to root.
        const QString folder = ownFolder();
        auto* check = new QCheckUpdate(&m_starter);
        QTRY_VERIFY_WITH_TIMEOUT(check->isDone(), TimeBounds::kHangMs);
        // Back to root before the results are compared; the guard covers the ways out before this
        // point.
        QCOMPARE(::seteuid(0), 0);
        QVERIFY2(check->outcome() == UpdateOutcome::None, qPrintable(QString::number(uid)));
        QCOMPARE(m_server.requests().size(), 1);
        // lstat describes the entry itself, so a link to some other folder would not pass for the
        // user's own. Owner and mode must match exactly: 07777 also includes the special bits,
        // which have to be clear.
        struct stat st;
        QCOMPARE(::lstat(QFile::encodeName(folder).constData(), &st), 0);
        QCOMPARE(st.st_uid, uid);
        QCOMPARE(st.st_mode & 07777, 0700u);
    }
    QCOMPARE(ownFolder(), m_root.path("/var/tmp/Kestrel-0"));
}

// A folder of the check planted by someone else is refused, and said.
void TestUpdateCheck::unusableFolderNamed()
{
    // Removes the entry whichever form it has: the first call empties and removes a folder, the
    // second takes a file or a link. The name must be free for the link that follows.
    QDir(ownFolder()).removeRecursively();
    QFile::remove(ownFolder());
    // The link leads to a folder that exists and can be written, so code that followed it would
    // carry on. The expected reason is ENOTDIR, because the entry itself is not a folder.
    QVERIFY(QFile::link(m_root.path("/var/tmp"), ownFolder()));
    // Removing the link leaves its target alone and frees the name for the tests that follow.
    const auto unplant = qScopeGuard([] { QFile::remove(ownFolder()); });
    m_server.setResponse(kVersionPath, 200, "7.0.0.0");
    auto* check = new QCheckUpdate(&m_starter);
    QSignalSpy failed(check, &QCheckUpdate::CheckFailed);
    QTRY_VERIFY(check->isDone());
    QCOMPARE(failed.count(), 1);
    QCOMPARE(failed.first().first().toString(),
             QStringLiteral("The update could not be prepared: the folder %1 could not be used (%2).")
                 .arg(ownFolder(), QString::fromLocal8Bit(std::strerror(ENOTDIR))));
    // The folder is examined before anything is sent, so the refusal costs no request.
    QVERIFY(m_server.requests().isEmpty());
}

void TestUpdateCheck::startupCheckFollowsSetting_data()
{
    QTest::addColumn<bool>("checkAtStart");
    QTest::newRow("on") << true;
    QTest::newRow("off") << false;
}

// The window is created after m_bCheckUpdate is set, and a check, if wanted, must already be its
// child when GetInstance() returns.
void TestUpdateCheck::startupCheckFollowsSetting()
{
    QFETCH(bool, checkAtStart);
    m_server.setResponse(kVersionPath, 200, "6.0.0.0");
    VantorApp::GetInstance()->m_bCheckUpdate = checkAtStart;
    ModalAnswerer answerer;
    TracesMain* window = TracesMain::GetInstance();
    QCheckUpdate* check = window->findChild<QCheckUpdate*>();
    QCOMPARE(check != nullptr, checkAtStart);
    if (check)
        QTRY_VERIFY(check->isDone());
    // Leaves time for a request or message that should not come, since in the "off" row there is
    // nothing to wait for.
    QTest::qWait(100);
    // Counts only requests for the version file, as the same server also answers under /api/.
    int versionRequests = 0;
    for (const LoopbackHttpServer::Request& request : m_server.requests())
        versionRequests += request.path == kVersionPath;
    QCOMPARE(versionRequests, checkAtStart ? 1 : 0);
    // An up-to-date program says nothing at start-up.
    QCOMPARE(answerer.messages(), QStringList());
}

// The light and dark texts differ by the blank before the line break, so they are kept as separate
// strings and compared exactly.
void TestUpdateCheck::offerDetailsShowVersionAsText_data()
{
    QTest::addColumn<bool>("dark");
    QTest::addColumn<bool>("major");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("details");
    const QString light = QStringLiteral("New version details: \nUpdate: Vantor File Eraser ");
    const QString dark = QStringLiteral("New version details:\nUpdate: Vantor File Eraser ");
    QTest::newRow("light minor") << false << false << QString() << light;
    QTest::newRow("dark minor") << true << false << QString() << dark;
    QTest::newRow("light major") << false << true << QString() << light;
    QTest::newRow("dark major") << true << true << QString() << dark;
    QTest::newRow("dark minor, German")
        << true << false << QStringLiteral("DE")
        << QStringLiteral("Details zur neuen Version:\nUpdate f\u00fcr Vantor File Eraser ");
}

void TestUpdateCheck::offerDetailsShowVersionAsText()
{
    QFETCH(bool, dark);
    QFETCH(bool, major);
    QFETCH(QString, language);
    QFETCH(QString, details);
    VantorApp::GetInstance()->m_bDarkTheme = dark;
    QTranslator translator;
    if (!language.isEmpty()) {
        // arg() fills both places of %1, so DE leads to /Translation/DE/LANG_DE.qm.
        QVERIFY(translator.load(
            QStringLiteral(VANTOR_INNER_RESOURCES_DIR "/Translation/%1/LANG_%1.qm").arg(language)));
        QCoreApplication::installTranslator(&translator);
    }
    // The first line as published, markup included, must reach the user as text.
    QVERIFY(TestRoot::writeFile(keptVersionFile(),
                                "6.2.0.0 <b>x</b><img src=\"y\">\n9.9.9.9\n"));
    // The translator has to be installed while the offer is constructed. It is removed again right
    // after, before a failing comparison can leave the function.
    std::unique_ptr<UpdateOffer> offer;
    if (major)
        offer.reset(new QMajorUpdate(nullptr));
    else
        offer.reset(new QMinorUpdate(nullptr));
    QCoreApplication::removeTranslator(&translator);
    QCOMPARE(offer->detailsBox()->toPlainText(), details + QStringLiteral("6.2.0.0 <b>x</b><img src=\"y\">"));
    QVERIFY(offer->detailsBox()->isReadOnly());
}

// Takes a major offer through Escape, install and an install where no browser opens, then a minor
// offer through cancel. The recorder holds the opened addresses, so no real browser is needed.
void TestUpdateCheck::offerButtons()
{
    const QString versionFile = keptVersionFile();
    setSetting(QStringLiteral("MajorUpdate"), QStringLiteral("https://updates.example/major"));
    LaunchRecorder launches;

    // Install of a major version opens the page and keeps the version file.
    QVERIFY(TestRoot::writeFile(versionFile, "7.0.0.0\n"));
    QMajorUpdate major(nullptr);
    major.show();
    // A QDialog closes on Escape by default; this offer must stay until one of its buttons is
    // pressed.
    QTest::keyClick(&major, Qt::Key_Escape);
    QVERIFY(major.isVisible());
    major.updateButton()->click();
    QVERIFY(!major.isVisible());
    QCOMPARE(launches.opened(), QList<QUrl>{QUrl(QStringLiteral("https://updates.example/major"))});
    QVERIFY(QFile::exists(versionFile));

    // Where nothing opens web pages, the user is told where the page is.
    launches.refuse();
    ModalAnswerer answers;
    // The same dialog is shown again, as the first click has hidden it.
    major.show();
    major.updateButton()->click();
    QCOMPARE(answers.messages(),
             QStringList{"Update|The page of the new version could not be opened on this computer. Open this "
                         "address in a web browser to get it:\nhttps://updates.example/major"});
    // Ends the refusal that was set for the message above.
    launches.refuse(false);

    // Cancel removes both version files.
    QVERIFY(TestRoot::writeFile(QString(ownFolder() + "/KestrelFileEraser.txt"), "x"));
    QMinorUpdate minor(nullptr);
    minor.show();
    minor.cancelButton()->click();
    QVERIFY(!minor.isVisible());
    QVERIFY(!QFile::exists(versionFile));
    QVERIFY(!QFile::exists(QString(ownFolder() + "/KestrelFileEraser.txt")));
}

// The wizard takes its state from the application object when it is constructed, so the members
// are set first. The schedule is used directly as the index: 2 is the last of three entries.
// Closing writes both choices to the settings file.
void TestUpdateCheck::wizardStoresChoicesOnClose()
{
    VantorApp* app = VantorApp::GetInstance();
    app->m_bCheckUpdate = true;
    app->m_updateSchedule = 2;
    UpdateWizard wizard(nullptr);
    wizard.show();
    auto* box = wizard.findChild<QCheckBox*>(QStringLiteral("checkBox"));
    auto* combo = wizard.findChild<QComboBox*>(QStringLiteral("UpdateSch_Combo"));
    QVERIFY(box->isChecked());
    QCOMPARE(combo->currentIndex(), 2);
    QCOMPARE(combo->count(), 3);
    box->setChecked(false);
    combo->setCurrentIndex(0);
    wizard.findChild<QPushButton*>(QStringLiteral("Close_Btn"))->click();
    QVERIFY(!wizard.isVisible());
    QCOMPARE(setting(QStringLiteral("VXF_CheckUpdate")).toString(), QStringLiteral("0"));
    QCOMPARE(setting(QStringLiteral("VXF_UpdateSchedule")).toString(), QStringLiteral("0"));
}

void TestUpdateCheck::wizardCheckReportsUpToDate()
{
    VantorApp* app = VantorApp::GetInstance();
    app->m_bCheckUpdate = true;
    app->m_updateSchedule = 1;
    // The last comparison expects a stored 1, while wizardStoresChoicesOnClose leaves 0 in the
    // same file, so the settings are brought in line with the two members before the wizard is
    // opened.
    app->InitSettings(true);
    m_server.setResponse(kVersionPath, 200, "6.0.0.0");
    ModalAnswerer answerer;
    UpdateWizard wizard(nullptr);
    wizard.show();
    wizard.findChild<QCheckBox*>(QStringLiteral("checkBox"))->setChecked(false);
    wizard.findChild<QPushButton*>(QStringLiteral("update_Btn"))->click();
    // The wizard hides on the click, before the result is there, but the object stays alive on the
    // stack until the message has come. Its wording differs from that of the other windows.
    QVERIFY(!wizard.isVisible());
    QTRY_COMPARE(answerer.messages(),
                 QStringList{QStringLiteral("Update|Your Application has all latest updates")});
    // Checking does not store the choices.
    QCOMPARE(setting(QStringLiteral("VXF_CheckUpdate")).toString(), QStringLiteral("1"));
}

void TestUpdateCheck::checkGoesThroughTheUsersProxy_data()
{
    QTest::addColumn<QStringList>("settings"); // name=value, the proxy's address as {proxy}
    QTest::addColumn<bool>("through");
    QTest::newRow("https_proxy") << QStringList{"https_proxy={proxy}"} << true;
    QTest::newRow("HTTPS_PROXY") << QStringList{"HTTPS_PROXY={proxy}"} << true;
    QTest::newRow("all_proxy, without a scheme") << QStringList{"all_proxy=127.0.0.1:{port}"} << true;
    QTest::newRow("no_proxy names the host") << QStringList{"https_proxy={proxy}", "no_proxy=localhost,127.0.0.1"}
                                             << false;
    QTest::newRow("no_proxy names another host") << QStringList{"https_proxy={proxy}", "no_proxy=example.org"}
                                                 << true;
}

// The update check goes where the cloud's requests go: through the proxy the
// user's environment names, unless no_proxy exempts the server.
void TestUpdateCheck::checkGoesThroughTheUsersProxy()
{
    QFETCH(QStringList, settings);
    QFETCH(bool, through);
    LoopbackProxy proxy;
    QVERIFY(proxy.isListening());
    // Both spellings are cleared before the row sets its own, so a proxy in the environment of
    // whoever runs the tests cannot change the result.
    const QByteArrayList names = {"https_proxy", "HTTPS_PROXY", "all_proxy", "ALL_PROXY", "no_proxy", "NO_PROXY"};
    QHash<QByteArray, QByteArray> before;
    for (const QByteArray& name : names) {
        // Remembers only variables that were set, so that the guard can tell an empty value from a
        // missing one: it unsets all six names and puts back those found here.
        if (qEnvironmentVariableIsSet(name.constData()))
            before.insert(name, qgetenv(name.constData()));
        qunsetenv(name.constData());
    }
    const auto restore = qScopeGuard([&] {
        for (const QByteArray& name : names) {
            qunsetenv(name.constData());
            if (before.contains(name))
                qputenv(name.constData(), before.value(name));
        }
    });
    // Taken by value because replace() changes the string in place.
    for (QString setting : settings) {
        setting.replace("{proxy}", proxy.url()).replace("{port}", QString::number(proxy.serverPort()));
        qputenv(setting.section('=', 0, 0).toLatin1().constData(), setting.section('=', 1).toUtf8());
    }
    m_server.setResponse(kVersionPath, 200, "6.0.0.0");
    auto* check = new QCheckUpdate(&m_starter);
    QSignalSpy none(check, &QCheckUpdate::NoUpdates);
    QTRY_VERIFY_WITH_TIMEOUT(check->isDone(), TimeBounds::kHangMs);
    QCOMPARE(none.count(), 1);
    // The server sees one request on either way, so only the proxy's own log tells whether it was
    // passed.
    QCOMPARE(m_server.requests().size(), 1);
    // Https goes through a proxy as a CONNECT tunnel to host and port. The blank at the end closes
    // the port number, so that 4430 would not match where 443 is expected.
    const QByteArray tunnel = "CONNECT 127.0.0.1:" + QByteArray::number(QUrl(m_server.secureUrl()).port()) + " ";
    QCOMPARE(proxy.requests().size(), through ? 1 : 0);
    if (through)
        QVERIFY2(proxy.requests().first().startsWith(tunnel), proxy.requests().first().constData());
}

// The network module this process loaded, as the loader mapped it.
QString loadedModulePath()
{
    // On Linux this lists the files mapped into the process, with the path as the last field. The
    // fields before it contain no slash, so the text from the first slash on is the path. An empty
    // string means that the file could not be read or the module is not mapped.
    QFile maps(QStringLiteral("/proc/self/maps"));
    if (!maps.open(QIODevice::ReadOnly))
        return QString();
    for (const QByteArray& line : maps.readAll().split('\n')) {
        const int slash = line.indexOf('/');
        if (slash > 0 && line.endsWith("/libvantor_network.so"))
            return QString::fromLocal8Bit(line.mid(slash));
    }
    return QString();
}

// The sizes give damage of different depth: a file that is no library at all, and real modules
// that begin correctly and then end too early.
void TestUpdateCheck::unloadableModuleNamed_data()
{
    QTest::addColumn<int>("keep");      // bytes of the real module kept; -1: a text instead
    QTest::addColumn<bool>("inBundle"); // beside the program, else on the search path
    QTest::newRow("text on the search path") << -1 << false;
    // A copy cut short (a full disk, an interrupted copy): the loader would map
    // parts of it past its end, which ends the process.
    QTest::newRow("cut short on the search path") << 20000 << false;
    QTest::newRow("cut short in the bundle") << 20000 << true;
    QTest::newRow("headers only in the bundle") << 4096 << true;
}

// A program whose update module cannot be loaded says so, at once, and does
// not send the user to check the internet connection. The module is loaded
// once per process: the test runs again in a process of its own that finds
// a damaged module first (a copy of this program in a bundle's folders, or the
// search path, leads to it).
void TestUpdateCheck::unloadableModuleNamed()
{
    QFETCH(int, keep);
    QFETCH(bool, inBundle);
    // The two halves run in different processes. Without the variable, this one prepares the
    // damaged module, starts the program again for the same row and judges its output; with it,
    // the started process goes on to the check below.
    if (!qEnvironmentVariableIsSet(kModuleBroken)) {
        QByteArray module = "not a library";
        if (keep >= 0) {
            QFile real(loadedModulePath());
            QVERIFY2(real.open(QIODevice::ReadOnly), qPrintable(real.fileName()));
            module = real.readAll();
            // A module no longer than the kept part would stay whole, and the second process would
            // load it without trouble.
            QVERIFY(module.size() > keep);
            module.truncate(keep);
        }
        QTemporaryDir broken;
        // In a bundle the module is looked for in Contents/PlugIns, beside the folder of the
        // program. The program is therefore copied into Contents/MacOS, while for the search path
        // it runs from where it is.
        const QString macOs = broken.filePath("Contents/MacOS");
        const QString program =
            inBundle ? macOs + "/" + QFileInfo(QCoreApplication::applicationFilePath()).fileName()
                     : QCoreApplication::applicationFilePath();
        QVERIFY(QDir().mkpath(macOs));
        QVERIFY(!inBundle || QFile::copy(QCoreApplication::applicationFilePath(), program));
        QVERIFY(TestRoot::writeFile(inBundle ? broken.filePath("Contents/PlugIns/libvantor_network.so")
                                             : broken.filePath("libvantor_network.so"),
                                    module));
        QProcess again;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        if (!inBundle)
            env.insert("LD_LIBRARY_PATH", broken.path());
        env.insert(kModuleBroken, "1");
        again.setProcessEnvironment(env);
        again.setProcessChannelMode(QProcess::MergedChannels);
        const QString tag = QString::fromLatin1(QTest::currentDataTag());
        // The form function:tag makes Qt Test run this single row.
        again.start(program, {"unloadableModuleNamed:" + tag});
        QVERIFY(again.waitForFinished(TimeBounds::kHangMs));
        const QByteArray output = again.readAll();
        // Qt Test's exit code counts the failures, so it would also be 0 for a skipped row. That
        // is why the PASS line is asked for as well.
        QVERIFY2(again.exitStatus() == QProcess::NormalExit && again.exitCode() == 0, output.constData());
        QVERIFY2(output.contains("PASS   : TestUpdateCheck::unloadableModuleNamed(" + tag.toLatin1() + ")"),
                 output.constData());
        return;
    }
    // With a working module this would be a minor update, so a failure can only come from the
    // module that was not loaded.
    m_server.setResponse(kVersionPath, 200, "6.0.0.1");
    auto* check = new QCheckUpdate(&m_starter);
    QSignalSpy failed(check, &QCheckUpdate::CheckFailed);
    // Told before any timer of the request could have run out.
    UpdateFetch::stallTimeoutMs = TimeBounds::kNeverMs;
    QTRY_VERIFY_WITH_TIMEOUT(check->isDone(), TimeBounds::kHangMs);
    QCOMPARE(failed.count(), 1);
    QCOMPARE(failed.first().first().toString(), QStringLiteral("The update part of the program could not be loaded."));
    // Nothing reaches the server, since the module that would send the request is missing.
    QVERIFY(m_server.requests().isEmpty());
}

// Creates the QApplication that the widgets need and runs the slots. The moc file is included
// below because a class with Q_OBJECT is defined in this source file and not in a header.
QTEST_MAIN(TestUpdateCheck)
#include "tst_updatecheck.moc"
