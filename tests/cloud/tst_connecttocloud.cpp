/*
 * Operates the cloud log-in panel like a user, typing and clicking, while a loopback HTTP server
 * plays the service. A log-in first asks the base address whether the service is "Running" and
 * then posts the encrypted account to VantorUserLogin; the tests vary either answer, hold it back
 * or let it time out. What counts afterwards is the message box, the status label, the connected
 * flag, the stored settings and the cloudLoginStatusChanged signal. The server, the VantorApp
 * instance and the static time limit are shared by all tests. init() resets the server and the
 * account before each one, while a test that changes the limit puts it back itself.
 */
#include "app/VantorApp.h"
#include "cloud/VantorCloudService.h"
#include "cloud/aes_class.h"
#include "shell/connecttocloud.h"
#include "platform/PlistFormat.h"
#include "support/CloudLimits.h"
#include "support/LoopbackHttpServer.h"
#include "support/ModalAnswerer.h"
#include "support/TestRoot.h"

#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QTextDocument>
#include <QTimer>
#include <QTranslator>
#include <QWindow>
#include <QtTest>

class TestConnectToCloud : public QObject
{
    Q_OBJECT

private:
    TestRoot m_root;
    LoopbackHttpServer m_server;
    // Filled in by initTestCase(); the helpers and init() use it without a check for null.
    VantorApp* m_app = nullptr;
    // Ends in a slash. The bare path is the one probed first, and the log-in address is this text
    // with "VantorUserLogin" added.
    const QByteArray m_base = "/api/VantorFileIn/";

    template <typename T> static T* child(QWidget* panel, const char* name)
    {
        // Finds widgets by object name, so renaming one in the panel breaks these tests at run
        // time and not when they are compiled. The assert stops a debug build right here.
        T* widget = panel->findChild<T*>(QString::fromLatin1(name));
        Q_ASSERT(widget);
        return widget;
    }

    QVariant stored(const char* key) const
    {
        // Opens the settings file itself rather than asking the application, so the value is what
        // was stored. A key that was never written gives an invalid QVariant, which is how the
        // tests tell "not stored" from "stored empty".
        QSettings settings(m_app->m_settingsPath, PlistFormat::format());
        return settings.value(QString::fromLatin1(key));
    }

    static void logIn(connecttocloud& panel, const QString& user, const QString& password)
    {
        // keyClicks() adds to the text that is there, and the panel may already show a stored
        // account, so both fields are emptied first.
        child<QLineEdit>(&panel, "Cloud_UserID_textEdit")->clear();
        child<QLineEdit>(&panel, "Cloud_Pwd_LineEdit")->clear();
        QTest::keyClicks(child<QLineEdit>(&panel, "Cloud_UserID_textEdit"), user);
        QTest::keyClicks(child<QLineEdit>(&panel, "Cloud_Pwd_LineEdit"), password);
        QTest::mouseClick(child<QPushButton>(&panel, "Cloud_Login_btn"), Qt::LeftButton);
        // Runs the event loop until the check has ended, since the replies arrive there. Message
        // boxes may open during this call or the click before it, so a test has to create its
        // ModalAnswerer before it calls logIn(). When the panel refuses the input at once, there
        // is nothing to wait for.
        QTRY_VERIFY_WITH_TIMEOUT(!panel.isCheckingAccount(), TimeBounds::kHangMs);
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_server.isListening());
        // Sends the account checks to the loopback server, where the tests can count and read
        // them.
        qputenv("VANTOR_CLOUD_API", m_server.url(QString::fromLatin1(m_base)).toUtf8());
        CloudLimits::generous();
        // Long by default, so that a slow machine does not turn a good log-in into a time-out.
        // Tests of the time-out shorten it for themselves.
        connecttocloud::logInTimeLimitMs = TimeBounds::kHangMs;
        m_app = VantorApp::GetInstance();
        // The path is set directly and not through setDefaultPaths(), so the folder for it is
        // created here as well.
        m_app->m_settingsPath = m_root.data("/vxf_setting.plist");
        QVERIFY(QDir().mkpath(QFileInfo(m_app->m_settingsPath).absolutePath()));
    }

    void init()
    {
        // Without the file no account is stored, so a key found later was written by the test that
        // is running.
        QFile::remove(m_app->m_settingsPath);
        // closingWhileWaitingIsQuick() ends with the server still holding its answers; this lets
        // it reply again.
        m_server.release();
        m_server.clearRequests();
        m_server.setMode(LoopbackHttpServer::Normal);
        // Far beyond the 400 ms that the tests with a slow service allow, so their wait ends by
        // the limit and not by the answer.
        m_server.setDelay(TimeBounds::kNeverMs);
        // The defaults describe a working service and an accepted account; a test replaces just
        // the answer it is about.
        m_server.setResponse(m_base, 200, "Running");
        m_server.setResponse(m_base + "VantorUserLogin", 200, "Success");
        // The panel looks at these members and the flag when it is built, so they have to be clear
        // before a test creates one.
        m_app->m_cloudUserId.clear();
        m_app->m_cloudPassword.clear();
        m_app->setCloudConnected(0);
    }

    void successfulLogIn()
    {
        connecttocloud panel;
        panel.show();
        QSignalSpy spy(&panel, &connecttocloud::cloudLoginStatusChanged);
        ModalAnswerer answerer;
        // The quotes and the space would show any mistake in escaping on the way through JSON and
        // the plist.
        logIn(panel, QString::fromUtf8("o'neil@example.com"), "p\"w d");

        QCOMPARE(answerer.messages(),
                 QStringList{"Connect to cloud|You have successfully logged in to your cloud account"});
        QCOMPARE(spy.count(), 1);
        QCOMPARE(spy.first().first().toBool(), true);
        QCOMPARE(m_app->cloudConnected(), 1);
        QVERIFY(CloudLogin);
        // The production domain is stored even though the requests went to the loopback server:
        // the setting holds the chosen domain, not the address that was called.
        QCOMPARE(stored("CloudURL").toString(), VantorCloudService::productionDomain());
        QCOMPARE(stored("CloudUserId").toString(), QString("o'neil@example.com"));
        QCOMPARE(stored("CloudPassword").toString(), QString("p\"w d"));
        // QFileDevice keeps its permissions in hex digits, one for each class of user, so 0x0077
        // covers group and others. It must not be written in octal as for stat().
        QCOMPARE(QFile::permissions(m_app->m_settingsPath) & 0x0077, QFileDevice::Permissions());
        QCOMPARE(child<QLabel>(&panel, "Cloud_Status_textLabel")->text(), QString("Connected"));
        QVERIFY(child<QPushButton>(&panel, "Cloud_Logout_btn")->isVisible());
        QVERIFY(!child<QPushButton>(&panel, "Cloud_Login_btn")->isVisible());
        QVERIFY(!child<QLineEdit>(&panel, "Cloud_UserID_textEdit")->isEnabled());

        // The account check carried the typed user and the scrambled password, never the plain one.
        const auto requests = m_server.requests();
        // The last request is the log-in itself; the probe of the base address comes before it.
        QCOMPARE(requests.last().path, m_base + "VantorUserLogin");
        QVERIFY(!requests.last().body.contains("p\"w d"));
        const QJsonObject wrapper = QJsonDocument::fromJson(requests.last().body).object();
        // Undoes the wrapping layer by layer: the JSON wrapper, the ciphertext inside it, and then
        // the JSON document with the account as first entry of UserInfoData.
        const QString json = aes_class().AES_128_CBC_decrypt(wrapper.value("SendLiveData").toString());
        const QJsonObject user = QJsonDocument::fromJson(json.toUtf8())
                                     .object()
                                     .value("UserInfoData")
                                     .toArray()
                                     .first()
                                     .toObject();
        QCOMPARE(user.value("UserId").toString(), QString("o'neil@example.com"));
        QCOMPARE(user.value("Password").toString(), m_app->encryptPassToXOR("p\"w d"));
    }

    void refusedLogIn_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QByteArray>("probe");
        QTest::addColumn<QByteArray>("login");
        // An empty message means that no box may appear at all; the status label alone then
        // carries the news.
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("status");
        const QString unable = "Connect to cloud|Unable to connect.";
        QTest::newRow("probe answers garbage") << int(LoopbackHttpServer::Garbage) << QByteArray("Running")
                                               << QByteArray("Success") << unable << "Not Connected";
        QTest::newRow("probe answers something else")
            << int(LoopbackHttpServer::Normal) << QByteArray("<html>") << QByteArray("Success") << unable
            << "Not Connected";
        QTest::newRow("service too slow") << int(LoopbackHttpServer::Slow) << QByteArray("Running")
                                          << QByteArray("Success") << unable << "Not Connected";
        QTest::newRow("connection closed") << int(LoopbackHttpServer::Close) << QByteArray("Running")
                                           << QByteArray("Success") << unable << "Not Connected";
        // The one refusal that is not treated as a connection problem: the service's own words go
        // to the status label and no box opens.
        QTest::newRow("account refused") << int(LoopbackHttpServer::Normal) << QByteArray("Running")
                                         << QByteArray("Either user ID or Password is not correct")
                                         << QString() << "Either user ID or Password is not correct";
        // A reply dressed in markup (a red table with a link) is shown as the words it is.
        const QByteArray marked = "<table bgcolor=\"red\"><tr><td>Either user ID or Password is not correct"
                                  "</td><td><a href=\"https://example.com/\">help</a></td></tr></table>";
        // The known sentence stands in the middle of this reply, not at its start, and is still
        // recognised; the label then shows the entire reply.
        QTest::newRow("account refused, reply with markup")
            << int(LoopbackHttpServer::Normal) << QByteArray("Running") << marked << QString()
            << QString::fromLatin1(marked);
        // A reply that is neither "Success" nor the known refusal is reported like a failed
        // connection, and its text is not shown.
        QTest::newRow("other reply") << int(LoopbackHttpServer::Normal) << QByteArray("Running")
                                     << QByteArray("Error 17") << unable << "Not Connected";
    }

    void refusedLogIn()
    {
        QFETCH(int, mode);
        QFETCH(QByteArray, probe);
        QFETCH(QByteArray, login);
        QFETCH(QString, message);
        QFETCH(QString, status);
        m_server.setMode(LoopbackHttpServer::Mode(mode));
        // Only a silent service needs the short limit; the others answer at once.
        if (mode == LoopbackHttpServer::Slow)
            connecttocloud::logInTimeLimitMs = 400;
        // The limit is static and a failing check leaves the function early, so a guard restores
        // it on each way out.
        const auto restore = qScopeGuard([] { connecttocloud::logInTimeLimitMs = TimeBounds::kHangMs; });
        m_server.setResponse(m_base, 200, probe);
        m_server.setResponse(m_base + "VantorUserLogin", 200, login);
        // Begins with the flag raised, so the 0 expected below has to come from the failed
        // attempt.
        m_app->setCloudConnected(1); // left over from an earlier session
        m_app->m_activeCloudUser = "earlier@example.com";
        m_app->m_activeCloudPassword = "earlier";
        connecttocloud panel;
        panel.show();
        QSignalSpy spy(&panel, &connecttocloud::cloudLoginStatusChanged);
        ModalAnswerer answerer;
        logIn(panel, "me@example.com", "pw");
        QCOMPARE(answerer.messages(), message.isEmpty() ? QStringList() : QStringList{message});
        QLabel* statusLabel = child<QLabel>(&panel, "Cloud_Status_textLabel");
        QCOMPARE(statusLabel->text(), status);
        // Qt would draw a text that might be markup as rich text unless told otherwise.
        QVERIFY(statusLabel->textFormat() == Qt::PlainText || !Qt::mightBeRichText(statusLabel->text()));
        QCOMPARE(m_app->cloudConnected(), 0);
        QCOMPARE(spy.count(), 0);
        // Invalid means the key was never written; a refused account must not reach the file, not
        // even as an empty value.
        QVERIFY(!stored("CloudUserId").isValid());
        QVERIFY(!stored("CloudPassword").isValid());
        QVERIFY(child<QPushButton>(&panel, "Cloud_Login_btn")->isVisible());
        // The next run's records still name the account that was accepted before.
        QCOMPARE(m_app->m_activeCloudUser, QString("earlier@example.com"));
        QCOMPARE(m_app->m_activeCloudPassword, QString("earlier"));
    }

    void statusKeptThroughLanguageChange_data()
    {
        QTest::addColumn<QByteArray>("login"); // the service's answer, empty for no log-in
        QTest::addColumn<QString>("status");   // what the panel says, in English
        QTest::newRow("not connected") << QByteArray() << "Not Connected";
        QTest::newRow("connected") << QByteArray("Success") << "Connected";
        QTest::newRow("account refused") << QByteArray("Either user ID or Password is not correct")
                                         << "Either user ID or Password is not correct";
    }

    // A language change renames the panel's texts and leaves its status saying
    // what it said: in the new language, or as the service answered.
    void statusKeptThroughLanguageChange()
    {
        QFETCH(QByteArray, login);
        QFETCH(QString, status);
        const bool startupComplete = m_app->m_bStartupComplete;
        m_app->m_bStartupComplete = true;
        const auto restore = qScopeGuard([this, startupComplete] { m_app->m_bStartupComplete = startupComplete; });
        connecttocloud panel;
        panel.show();
        // The "not connected" row makes no attempt at all and keeps the status the panel starts
        // with.
        if (!login.isEmpty()) {
            m_server.setResponse(m_base + "VantorUserLogin", 200, login);
            ModalAnswerer answerer;
            logIn(panel, "me@example.com", "pw");
        }
        QLabel* label = child<QLabel>(&panel, "Cloud_Status_textLabel");
        QCOMPARE(label->text(), status);

        QTranslator german;
        QVERIFY(german.load(QStringLiteral("LANG_DE"), QStringLiteral(VANTOR_INNER_RESOURCES_DIR "/Translation/DE")));
        QCoreApplication::installTranslator(&german);
        m_app->setLanguageType(LangGerman);
        // Qt posts the change of language to the windows, and no event loop runs at this point, so
        // the events are delivered by hand before the label is read.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
        // Taken while the German translator is installed, as is the expected text below; after its
        // removal translate() would answer in English again.
        const QString inGerman = label->text();
        const QString expected = login.startsWith("Either")
                                     ? status
                                     : QCoreApplication::translate("connecttocloud", status.toUtf8().constData());
        QCoreApplication::removeTranslator(&german);
        m_app->setLanguageType(LangEnglish);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
        // Makes sure the German file really has a translation for the status. Otherwise an
        // untranslated label would equal an untranslated expectation and the test would prove
        // nothing.
        QVERIFY(login.startsWith("Either") || expected != status);
        QCOMPARE(inGerman, expected);
        // The way back counts too: after the return to English the label shows the text it had
        // before.
        QCOMPARE(label->text(), status);
    }

    void emptyLogInAsksForTheAccount_data()
    {
        QTest::addColumn<QString>("user");
        QTest::addColumn<QString>("password");
        QTest::newRow("both empty") << QString() << QString();
        QTest::newRow("no password") << "me@example.com" << QString();
        QTest::newRow("no user") << QString() << "pw";
        // Spaces alone count as no user name.
        QTest::newRow("blank user") << "   " << "pw";
    }

    // Nothing typed is not a connection problem: the panel asks for the
    // account and asks the service nothing.
    void emptyLogInAsksForTheAccount()
    {
        QFETCH(QString, user);
        QFETCH(QString, password);
        connecttocloud panel;
        panel.show();
        ModalAnswerer answerer;
        logIn(panel, user, password);
        QCOMPARE(answerer.messages(), QStringList{"Connect to cloud|Enter your user ID and password to log in."});
        // Not even the probe is sent, so the input is checked before the service is contacted.
        QVERIFY(m_server.requests().isEmpty());
        QCOMPARE(m_app->cloudConnected(), 0);
        QVERIFY(child<QPushButton>(&panel, "Cloud_Login_btn")->isVisible());
    }

    // A service that has not answered yet: the click returns, the panel says it
    // waits and Cancel ends the wait without a message, a change or a late answer.
    void waitingLogInCanBeCancelled()
    {
        // The server takes requests but keeps its answers until release(), which leaves the panel
        // in the middle of a check for as long as the test wants.
        m_server.hold();
        connecttocloud panel;
        panel.show();
        QSignalSpy spy(&panel, &connecttocloud::cloudLoginStatusChanged);
        ModalAnswerer answerer;
        QTest::keyClicks(child<QLineEdit>(&panel, "Cloud_UserID_textEdit"), "me@example.com");
        QTest::keyClicks(child<QLineEdit>(&panel, "Cloud_Pwd_LineEdit"), "pw");
        QTest::mouseClick(child<QPushButton>(&panel, "Cloud_Login_btn"), Qt::LeftButton);
        QVERIFY(panel.isCheckingAccount());
        QCOMPARE(child<QLabel>(&panel, "Cloud_Status_textLabel")->text(), QString("Connecting..."));
        // The log-in button doubles as Cancel while a check runs, so the second click below goes
        // to the same widget.
        QCOMPARE(child<QPushButton>(&panel, "Cloud_Login_btn")->text(), QString("Cancel"));
        QVERIFY(!child<QLineEdit>(&panel, "Cloud_UserID_textEdit")->isEnabled());
        // Waits until the probe has arrived, so that Cancel meets a request that is really under
        // way and not one still to be sent.
        QVERIFY(m_server.waitForRequests(1));

        QTest::mouseClick(child<QPushButton>(&panel, "Cloud_Login_btn"), Qt::LeftButton);
        QVERIFY(!panel.isCheckingAccount());
        QCOMPARE(child<QLabel>(&panel, "Cloud_Status_textLabel")->text(), QString("Not Connected"));
        QCOMPARE(child<QPushButton>(&panel, "Cloud_Login_btn")->text(), QString("Login"));
        QVERIFY(child<QLineEdit>(&panel, "Cloud_UserID_textEdit")->isEnabled());
        m_server.release(); // the service answers after the cancel
        QTest::qWait(1000); // a check still running would take the answer and post meanwhile
        QVERIFY(answerer.messages().isEmpty());
        QCOMPARE(spy.count(), 0);
        QCOMPARE(m_app->cloudConnected(), 0);
        QVERIFY(!stored("CloudUserId").isValid());
        // The single request is the probe; a check that had gone on would have added the log-in
        // post.
        QVERIFY(m_server.requests().size() == 1); // no log-in post after the cancel
    }

    // After a log-in that timed out, the message says so above the panel (it
    // belongs to the panel, so no window can come between them), and once
    // it is answered the panel takes input again.
    void messageAfterTimeoutStaysAboveThePanel()
    {
        m_server.setMode(LoopbackHttpServer::Slow);
        connecttocloud::logInTimeLimitMs = 400;
        const auto restore = qScopeGuard([] { connecttocloud::logInTimeLimitMs = TimeBounds::kHangMs; });
        connecttocloud panel;
        panel.show();
        // The test compares native window handles, which a window has only once it has been
        // created on the screen.
        QVERIFY(QTest::qWaitForWindowExposed(&panel));
        QStringList seen;
        QTimer watch;
        watch.setInterval(10);
        // The message box appears while logIn() is still running, so a timer looks for it every 10
        // ms from inside the event loop instead of the test looking afterwards.
        connect(&watch, &QTimer::timeout, &panel, [&] {
            // The panel is modal itself; the box is the one above it.
            QWidget* box = QApplication::activeModalWidget();
            if (!box || box == &panel || !box->isVisible())
                return;
            const QWindow* handle = box->windowHandle();
            // Records two separate facts: "owned" says the box has the panel as its parent widget,
            // "above" says its native window is tied to the panel's window. The second is what
            // keeps the window system from stacking the panel over it.
            seen << QStringLiteral("%1 %2").arg(
                box->parentWidget() == &panel ? "owned" : "unowned",
                handle && handle->transientParent() == panel.windowHandle() ? "above" : "loose");
            // Closes the box at first sight, which lets the panel continue. For the same reason
            // each box is recorded once, and the list below has exactly one entry.
            if (auto* dialog = qobject_cast<QDialog*>(box))
                dialog->done(0);
        });
        watch.start();
        logIn(panel, "me@example.com", "pw");
        QTRY_VERIFY_WITH_TIMEOUT(!seen.isEmpty(), TimeBounds::kHangMs);
        QCOMPARE(seen, QStringList{"owned above"});
        // The panel is modal itself, so with the box gone it has to be the active modal window
        // again.
        QCOMPARE(QApplication::activeModalWidget(), &panel);
        QLineEdit* user = child<QLineEdit>(&panel, "Cloud_UserID_textEdit");
        QVERIFY(user->isEnabled());
        QTest::keyClicks(user, "x");
        // The name typed before the time-out is still there and the new letter is added to it, so
        // a user can try again without typing everything anew.
        QCOMPARE(user->text(), QString("me@example.comx"));
        QVERIFY(child<QPushButton>(&panel, "Cloud_Login_btn")->isEnabled());
    }

    // Closing the panel while the check waits does not wait for the service,
    // which here would answer only long after any bound of the test.
    void closingWhileWaitingIsQuick()
    {
        m_server.hold();
        // With the limit out of reach as well, neither an answer nor a time-out can end the wait;
        // only the destruction of the panel can.
        connecttocloud::logInTimeLimitMs = TimeBounds::kNeverMs;
        const auto restore = qScopeGuard([] { connecttocloud::logInTimeLimitMs = TimeBounds::kHangMs; });
        QElapsedTimer timer;
        {
            // Created on the heap, so that the moment of destruction can be chosen and timed.
            auto* panel = new connecttocloud;
            panel->show();
            QTest::keyClicks(child<QLineEdit>(panel, "Cloud_UserID_textEdit"), "me@example.com");
            QTest::keyClicks(child<QLineEdit>(panel, "Cloud_Pwd_LineEdit"), "pw");
            QTest::mouseClick(child<QPushButton>(panel, "Cloud_Login_btn"), Qt::LeftButton);
            // The clock starts only once the request has arrived, so what is measured is the
            // destructor with a check in progress.
            QVERIFY(m_server.waitForRequests(1));
            timer.start();
            delete panel;
        }
        QVERIFY2(timer.elapsed() < TimeBounds::kHangMs, qPrintable(QString::number(timer.elapsed())));
    }

    void unknownDomainIsRefused()
    {
        // Emptied before the panel is built, so that the domain typed below is the one judged.
        // init() does not set it again; none of the tests that follow logs in.
        m_app->m_apiBaseUrl.clear();
        connecttocloud panel;
        panel.show();
        child<QLineEdit>(&panel, "Cloud_Url_textEdit")->setText("cloud.example.org");
        ModalAnswerer answerer;
        logIn(panel, "me@example.com", "pw");
        QCOMPARE(answerer.messages(),
                 QStringList{"Invalid URL|You have entered an invalid web URL. Failed to connect to Cloud."});
        // The refusal comes before any traffic, so an unknown host is never sent the account.
        QVERIFY(m_server.requests().isEmpty());
        QVERIFY(!stored("CloudUserId").isValid());
    }

    void logOut()
    {
        // Puts an account into the file without a panel or a server; init() has cleared the
        // members, so the panel can know it only from there.
        connecttocloud::storeAccount(m_app->m_settingsPath, VantorCloudService::productionDomain(), "me",
                                     "pw");
        connecttocloud panel;
        panel.DarkWhitetheme();
        panel.show();
        QCOMPARE(m_app->cloudConnected(), 1);
        QCOMPARE(child<QLineEdit>(&panel, "Cloud_UserID_textEdit")->text(), QString("me"));
        QSignalSpy spy(&panel, &connecttocloud::cloudLoginStatusChanged);
        {
            // Answers the question with 3, which leaves the account alone; the 2 given further
            // down confirms the log-out.
            ModalAnswerer no({3});
            QTest::mouseClick(child<QPushButton>(&panel, "Cloud_Logout_btn"), Qt::LeftButton);
            QCOMPARE(no.messages(),
                     QStringList{"Logout|Are you sure you want to logout of your cloud account?"});
        }
        // CloudLogin is false here while cloudConnected() is still 1, so the two must not be used
        // in place of each other.
        QVERIFY(!CloudLogin);
        QCOMPARE(m_app->cloudConnected(), 1);
        QCOMPARE(stored("CloudUserId").toString(), QString("me"));
        QCOMPARE(spy.count(), 0);
        {
            ModalAnswerer yes({2});
            QTest::mouseClick(child<QPushButton>(&panel, "Cloud_Logout_btn"), Qt::LeftButton);
        }
        QCOMPARE(spy.count(), 1);
        QCOMPARE(spy.first().first().toBool(), false);
        QCOMPARE(m_app->cloudConnected(), 0);
        // An empty text results whether the key was emptied or removed; the test accepts either.
        QCOMPARE(stored("CloudUserId").toString(), QString());
        QCOMPARE(stored("CloudPassword").toString(), QString());
        QCOMPARE(child<QLabel>(&panel, "Cloud_Status_textLabel")->text(), QString("Not Connected"));
        QVERIFY(child<QLineEdit>(&panel, "Cloud_UserID_textEdit")->text().isEmpty());
        QVERIFY(child<QPushButton>(&panel, "Cloud_Login_btn")->isVisible());
        // Calling this again must not bring the old account back, as it would if a copy of it were
        // still held somewhere.
        panel.DarkWhitetheme();
        QCOMPARE(child<QLabel>(&panel, "Cloud_Status_textLabel")->text(), QString("Not Connected"));
    }

    void connectedFlagNormalised_data()
    {
        QTest::addColumn<int>("flag");
        QTest::addColumn<bool>("storedAccount");
        QTest::addColumn<int>("expected");
        // A flag of 2 is not final: building the panel turns it into 1 when user and password are
        // known and into 0 when they are not. A flag of 1 is left as it is, even without an
        // account.
        QTest::newRow("2 without account") << 2 << false << 0;
        QTest::newRow("2 with account") << 2 << true << 1;
        QTest::newRow("1 stays") << 1 << false << 1;
    }

    void connectedFlagNormalised()
    {
        QFETCH(int, flag);
        QFETCH(bool, storedAccount);
        QFETCH(int, expected);
        m_app->setCloudConnected(flag);
        if (storedAccount) {
            // Set in memory only, not in the file, so the outcome rests on the members.
            m_app->m_cloudUserId = "me";
            m_app->m_cloudPassword = "pw";
        }
        connecttocloud panel;
        QCOMPARE(m_app->cloudConnected(), expected);
        // The panel is never shown, so isVisible() would be false for each child; isVisibleTo()
        // asks whether the button would appear with the panel. It follows the account and not the
        // flag: in the "1 stays" row the flag is 1 and the button stays hidden.
        QCOMPARE(child<QPushButton>(&panel, "Cloud_Logout_btn")->isVisibleTo(&panel), storedAccount);
    }

    void escapeDoesNotClose()
    {
        connecttocloud panel;
        panel.show();
        QVERIFY(QTest::qWaitForWindowExposed(&panel));
        // Qt dialogs normally close on Escape, so the panel has to swallow the key; its own close
        // button still works.
        QTest::keyClick(&panel, Qt::Key_Escape);
        QVERIFY(panel.isVisible());
        QTest::mouseClick(child<QPushButton>(&panel, "pushButton_close"), Qt::LeftButton);
        QVERIFY(!panel.isVisible());
    }
};

// The panel is made of widgets, so this program needs a full application object and a display,
// which the guiless variant would not provide.
QTEST_MAIN(TestConnectToCloud)
#include "tst_connecttocloud.moc"
