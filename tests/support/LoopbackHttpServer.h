#pragma once

#include "support/TimeBounds.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QMutex>
#include <QSet>
#include <QSslCertificate>
#include <QSslKey>
#include <QString>
#include <QThread>
#include <QWaitCondition>

// A small HTTP/1.1 server on 127.0.0.1 for tests, running in a thread of its
// own so that blocking clients (libcurl on the test's thread) get answered. It
// records every request and answers by the mode and the responses set:
//   LoopbackHttpServer server;                     // listens on a free port
//   server.setResponse("/api/x", 200, "running");  // per path; others get the default
//   server.setMode(LoopbackHttpServer::Slow);      // or Garbage, Close
//   server.hold(); ... server.release();          // answers only once the test lets it
//   ... client calls server.url("/api/x") ...
//   server.requests().first().header("authorization")
// A second port speaks https once setTlsIdentity() gave it a certificate
// (see TestCertificates); both ports share responses, modes and requests.
class LoopbackHttpServer : public QThread
{
    Q_OBJECT

public:
    enum Mode {
        Normal,  // answer with the response of the path (or the default response)
        Garbage, // send bytes that are not HTTP, then close
        Slow,    // wait delay() before answering normally
        Close,   // close the connection without a byte of answer
        Endless, // status 200, no length, the path's body and then filler until the client
                 // hangs up (or streamLimit() bytes went out)
        Huge,    // as Endless, but announcing a body of 4 GiB
        Trickle, // send the headers at once, then the body in pieces of
                 // trickleBytes() every delay() milliseconds
    };

    struct Request
    {
        QByteArray method;
        QByteArray path;                       // with the query, as sent
        QHash<QByteArray, QByteArray> headers; // names in lower case
        QByteArray body;
        QByteArray header(const QByteArray& name) const { return headers.value(name.toLower()); }
    };

    LoopbackHttpServer();
    ~LoopbackHttpServer() override;

    bool isListening() const { return m_port != 0; }
    quint16 port() const { return m_port; }
    // "http://127.0.0.1:<port>" followed by the path.
    QString url(const QString& path = QString()) const;
    // "https://127.0.0.1:<secure port>" followed by the path.
    QString secureUrl(const QString& path = QString()) const;
    // The certificate and key (PEM files) the secure port shows its clients.
    bool setTlsIdentity(const QString& certificateFile, const QString& keyFile);

    void setMode(Mode mode);
    // While held, requests are recorded but not answered; release() answers the
    // waiting ones (by the mode then set) and lets later ones be answered as
    // usual. A test shows that a window does not wait by checking it while the
    // server holds.
    void hold();
    // Holds only the requests of one path (query ignored), until release().
    void hold(const QByteArray& path);
    void release();
    void setDelay(int milliseconds);
    void setTrickleBytes(int bytes);
    // The answer to requests of one path (query ignored); an empty path sets the default.
    void setResponse(const QByteArray& path, int status, const QByteArray& body,
                     const QByteArray& contentType = "text/plain");
    void setDefaultResponse(int status, const QByteArray& body) { setResponse(QByteArray(), status, body); }
    // Requests of the path are sent elsewhere with "302 Found".
    void setRedirect(const QByteArray& path, const QString& location);

    // Endless and Huge stop after this many body bytes and close the connection.
    static constexpr qint64 streamLimit() { return 64 * 1024 * 1024; }
    // Body bytes the socket took from the streaming modes since the last clearRequests().
    qint64 streamedBytes() const;

    QList<Request> requests() const;
    void clearRequests();
    // For servers of other programs (an https server, say): a port on 127.0.0.1
    // that nobody listened on a moment ago, and a wait until something accepts
    // connections on a port. A server is ready when it accepts, not when it says so.
    static quint16 freePort();
    static bool waitUntilAccepting(quint16 port, int timeoutMs = TimeBounds::kHangMs);

    // Waits until at least count requests have been received.
    bool waitForRequests(int count, int timeoutMs = TimeBounds::kHangMs) const;

    struct Response
    {
        int status = 200;
        QByteArray body;
        QByteArray contentType;
        QByteArray location; // a redirection's target
    };

signals:
    // Emitted by release(); the connections waiting in the server thread answer then.
    void released();

protected:
    void run() override;

private:
    friend class LoopbackHttpConnection;
    void record(const Request& request);
    void addStreamed(qint64 bytes);
    Response responseFor(const QByteArray& path) const;
    Mode mode() const;
    bool held(const QByteArray& path) const;
    int delay() const;
    int trickleBytes() const;

    mutable QMutex m_mutex;
    mutable QWaitCondition m_changed;
    QList<Request> m_requests;
    QHash<QByteArray, Response> m_responses;
    Mode m_mode = Normal;
    bool m_held = false;
    QSet<QByteArray> m_heldPaths;
    int m_delayMs = 0;
    int m_trickleBytes = 65536;
    qint64 m_streamed = 0;
    quint16 m_port = 0;
    quint16 m_securePort = 0;
    QSslCertificate m_certificate;
    QSslKey m_key;
};
