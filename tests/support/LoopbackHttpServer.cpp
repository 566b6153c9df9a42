/*
 * Serves canned HTTP answers on two loopback ports, one plain and one TLS, from a thread whose
 * event loop owns the listeners and sockets. Bytes that arrive are buffered per connection, cut
 * into whole requests, recorded, and then either parked while held or answered by the current
 * mode. The test's thread changes responses, mode and holds through setters, and one mutex guards
 * that state on both sides. A wait condition tells the test when the ports are open and when
 * requests have come in; release() reaches parked connections as a queued signal.
 */
#include "support/LoopbackHttpServer.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QMutexLocker>
#include <QPointer>
#include <QSslCertificate>
#include <QSslKey>
#include <QSslSocket>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

#include <functional>
#include <memory>

// One client connection; lives in the server thread. Requests on a connection
// are answered one after the other (keep-alive is honoured).
class LoopbackHttpConnection : public QObject
{
public:
    // Being the socket's child, the connection goes when the socket is deleted after
    // disconnecting, and its timers and any parked request go with it.
    LoopbackHttpConnection(LoopbackHttpServer* server, QTcpSocket* socket)
        : QObject(socket), m_server(server), m_socket(socket)
    {
        connect(socket, &QTcpSocket::readyRead, this, [this] { onData(); });
        connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        // Queued: the server object lives in the test's thread, this one in the server's.
        connect(server, &LoopbackHttpServer::released, this, [this] { answerHeld(); });
    }

private:
    // Runs on new bytes and again after each delayed answer, because requests that arrived while
    // m_busy was set are still in the buffer and no further readyRead may come for them.
    void onData()
    {
        m_buffer += m_socket->readAll();
        while (!m_busy && parseOne()) {
        }
    }

    // Takes one whole request from the buffer and answers it; false when more bytes are needed.
    bool parseOne()
    {
        // Nothing leaves the buffer until the whole request is there, so the head is parsed afresh
        // on each call until the body is complete.
        const int end = m_buffer.indexOf("\r\n\r\n");
        if (end < 0)
            return false;
        LoopbackHttpServer::Request request;
        // Splitting at '\n' leaves a '\r' on each line, which trimmed() takes off. "GET /api/x?a=1
        // HTTP/1.1" gives the method "GET" and the path "/api/x?a=1".
        const QList<QByteArray> lines = m_buffer.left(end).split('\n');
        const QList<QByteArray> first = lines.value(0).trimmed().split(' ');
        request.method = first.value(0);
        request.path = first.value(1);
        for (int i = 1; i < lines.size(); ++i) {
            const int colon = lines[i].indexOf(':');
            if (colon > 0)
                request.headers.insert(lines[i].left(colon).trimmed().toLower(),
                                       lines[i].mid(colon + 1).trimmed());
        }
        // A missing or unreadable length becomes 0, which makes the request end with its head.
        const int length = request.headers.value("content-length").toInt();
        // A client that sends this header may keep its body back until it gets the interim answer.
        // m_continued keeps that answer to one per request, although the same head can be parsed
        // several times.
        if (request.headers.value("expect").toLower() == "100-continue" && !m_continued) {
            m_continued = true;
            m_socket->write("HTTP/1.1 100 Continue\r\n\r\n");
        }
        // With the blank line found at 50 and a length of 10, the request is 64 bytes long;
        // anything after that belongs to the next one.
        if (m_buffer.size() < end + 4 + length)
            return false;
        request.body = m_buffer.mid(end + 4, length);
        m_buffer.remove(0, end + 4 + length);
        m_continued = false;
        // Recorded before it is held or answered, so a test can wait for a held request, and a
        // client that has its answer finds the request already listed.
        m_server->record(request);
        if (m_server->held(request.path)) {
            // Setting m_busy stops the loop in onData(), so later requests on this connection wait
            // behind the held one. A release() that comes right after the held() check is not
            // lost: its signal is queued to this thread and runs once the request is stored.
            m_busy = true;
            m_heldRequest.reset(new LoopbackHttpServer::Request(request));
            return true;
        }
        answer(request);
        return true;
    }

    void answerHeld()
    {
        // Every connection gets the signal, also those with nothing parked. If the path was held
        // again before the signal arrived, the request stays parked for the next release().
        if (!m_heldRequest || m_server->held(m_heldRequest->path))
            return;
        // Moved out and m_busy cleared before answering, since answer() may set m_busy again
        // (Slow, Trickle and the streams do) and onData() may park the next request.
        const std::unique_ptr<LoopbackHttpServer::Request> request = std::move(m_heldRequest);
        m_busy = false;
        answer(*request);
        onData();
    }

    void answer(const LoopbackHttpServer::Request& request)
    {
        // The mode is read when the answer starts, not when the request came in, so a held request
        // follows the mode set by the time of its release.
        switch (m_server->mode()) {
        case LoopbackHttpServer::Close:
            m_socket->abort();
            return;
        case LoopbackHttpServer::Garbage:
            m_socket->write("\x01\x02 this is not HTTP \xff\xfe\r\n\r\n");
            m_socket->flush();
            // Unlike abort(), this closes only after the bytes already written have gone out.
            m_socket->disconnectFromHost();
            return;
        case LoopbackHttpServer::Slow: {
            m_busy = true;
            QPointer<QTcpSocket> socket = m_socket;
            const QByteArray path = request.path;
            // The client may hang up during the delay, hence the check of the socket before
            // writing. m_busy is cleared before onData(), which would otherwise parse nothing.
            QTimer::singleShot(m_server->delay(), this, [this, socket, path] {
                if (!socket || socket->state() != QAbstractSocket::ConnectedState)
                    return;
                m_busy = false;
                sendResponse(path);
                onData();
            });
            return;
        }
        case LoopbackHttpServer::Normal:
            sendResponse(request.path);
            return;
        case LoopbackHttpServer::Trickle:
            trickle(request.path);
            return;
        case LoopbackHttpServer::Endless:
        case LoopbackHttpServer::Huge:
            startStream(request.path, m_server->mode() == LoopbackHttpServer::Huge);
            return;
        }
    }

    // Announces the full length at once and lets a timer send the body, the first piece after one
    // delay. A body of 10 bytes with trickleBytes() at 4 goes out as 4, 4 and 2.
    void trickle(const QByteArray& fullPath)
    {
        const QByteArray path =
            fullPath.left(fullPath.indexOf('?') < 0 ? fullPath.size() : fullPath.indexOf('?'));
        const LoopbackHttpServer::Response r = m_server->responseFor(path);
        m_socket->write("HTTP/1.1 " + QByteArray::number(r.status) +
                        " Status\r\nContent-Type: " + r.contentType +
                        "\r\nContent-Length: " + QByteArray::number(r.body.size()) + "\r\n\r\n");
        m_busy = true;
        QPointer<QTcpSocket> socket = m_socket;
        auto* timer = new QTimer(this);
        auto sent = std::make_shared<int>(0);
        // The body is captured by value, so a setResponse() in the meantime does not change an
        // answer under way; the piece size is read anew at each tick.
        connect(timer, &QTimer::timeout, this, [this, socket, timer, sent, body = r.body] {
            if (!socket || socket->state() != QAbstractSocket::ConnectedState) {
                timer->deleteLater();
                return;
            }
            const int piece = qMin(m_server->trickleBytes(), body.size() - *sent);
            socket->write(body.mid(*sent, piece));
            *sent += piece;
            // An empty body gets here on the first tick, which frees the connection for the next
            // request.
            if (*sent >= body.size()) {
                timer->deleteLater();
                m_busy = false;
                onData();
            }
        });
        timer->start(m_server->delay());
    }

    // Streams the path's body and then filler, a little at a time so that what
    // went out is what the client's socket took, not what piled up in ours.
    void startStream(const QByteArray& fullPath, bool announceLength)
    {
        // Never cleared in the streaming modes: the connection takes no further request and ends
        // by closing, which without a length is also what marks the body's end.
        m_busy = true;
        QByteArray head = "HTTP/1.1 200 OK\r\nContent-Type: text/plain\r\nConnection: close\r\n";
        if (announceLength)
            head += "Content-Length: 4294967296\r\n";
        m_socket->write(head + "\r\n");
        const QByteArray path =
            fullPath.left(fullPath.indexOf('?') < 0 ? fullPath.size() : fullPath.indexOf('?'));
        m_pending = m_server->responseFor(path).body;
        // The 2 is the blank line added when the head was written. bytesWritten counts head and
        // body alike, so the head's bytes are taken off first: with 100 left and 300 written, 200
        // count as body.
        m_headBytes = head.size() + 2;
        connect(m_socket, &QTcpSocket::bytesWritten, this, [this](qint64 written) {
            const qint64 body = qMax<qint64>(0, written - m_headBytes);
            m_headBytes = qMax<qint64>(0, m_headBytes - written);
            m_server->addStreamed(body);
            pump();
        });
        pump();
    }

    // Refills the socket's queue while less than 256 KiB wait in it, and is called again whenever
    // some of that has gone out. A client that stops reading therefore stops the stream too.
    void pump()
    {
        const qint64 chunk = 64 * 1024;
        while (m_socket->state() == QAbstractSocket::ConnectedState && m_socket->bytesToWrite() < 4 * chunk) {
            // Reached after 1024 pieces of 64 KiB. The state is then no longer connected, so later
            // bytesWritten signals, which still count the last bytes, queue nothing more.
            if (m_queued >= LoopbackHttpServer::streamLimit()) {
                m_socket->disconnectFromHost();
                return;
            }
            // Each piece is filled up to 64 KiB: a body of 100 bytes is followed by 65436 bytes of
            // filler in the first piece, and later pieces are filler alone.
            QByteArray piece = m_pending.left(int(chunk));
            m_pending.remove(0, piece.size());
            piece += QByteArray(int(chunk) - piece.size(), 'x');
            m_queued += m_socket->write(piece);
        }
    }

    void sendResponse(const QByteArray& fullPath)
    {
        // Responses are stored without a query, so "/api/x?a=1" is looked up as "/api/x".
        const QByteArray path =
            fullPath.left(fullPath.indexOf('?') < 0 ? fullPath.size() : fullPath.indexOf('?'));
        const LoopbackHttpServer::Response r = m_server->responseFor(path);
        QByteArray out = "HTTP/1.1 " + QByteArray::number(r.status) + " Status\r\n";
        out += "Content-Type: " + r.contentType + "\r\n";
        if (!r.location.isEmpty())
            out += "Location: " + r.location + "\r\n";
        // The exact length tells the client where the body ends, which it needs because the
        // connection stays open for more requests.
        out += "Content-Length: " + QByteArray::number(r.body.size()) + "\r\n\r\n";
        out += r.body;
        m_socket->write(out);
        m_socket->flush();
    }

    LoopbackHttpServer* m_server;
    QTcpSocket* m_socket;
    QByteArray m_buffer;
    bool m_busy = false;
    bool m_continued = false;
    std::unique_ptr<LoopbackHttpServer::Request> m_heldRequest; // recorded while held, not answered yet
    QByteArray m_pending;
    qint64 m_queued = 0;
    qint64 m_headBytes = 0;
};

namespace {

// The secure port: every connection is a TLS server socket with the identity
// the test gave; without one, connections are closed at once.
class LoopbackTlsServer : public QTcpServer
{
public:
    // Has to be set before the server listens, as each incoming connection calls it. It fills in
    // copies, so a later change of identity affects only new connections.
    std::function<void(QSslCertificate*, QSslKey*)> identity;

protected:
    void incomingConnection(qintptr descriptor) override
    {
        QSslCertificate certificate;
        QSslKey key;
        identity(&certificate, &key);
        auto* socket = new QSslSocket(this);
        // The socket takes over the descriptor first, so that deleting it closes the connection
        // when there is no identity to show.
        if (!socket->setSocketDescriptor(descriptor) || certificate.isNull() || key.isNull()) {
            delete socket;
            return;
        }
        socket->setLocalCertificate(certificate);
        socket->setPrivateKey(key);
        // Clients are not asked for a certificate of their own.
        socket->setPeerVerifyMode(QSslSocket::VerifyNone);
        addPendingConnection(socket);
        socket->startServerEncryption();
    }
};

} // namespace

LoopbackHttpServer::LoopbackHttpServer()
{
    // The mutex is taken before the thread starts and given up only inside wait(), so run() cannot
    // send its wake-up before this thread is waiting for it.
    QMutexLocker lock(&m_mutex);
    start();
    m_changed.wait(&m_mutex, TimeBounds::kHangMs); // until run() has a port (or failed)
}

// Ends the event loop and waits for run() to return. Its local servers are destroyed there, in
// their own thread, together with the sockets and connections they own.
LoopbackHttpServer::~LoopbackHttpServer()
{
    quit();
    wait();
}

void LoopbackHttpServer::run()
{
    // Created here rather than as members so that they, and the sockets they accept, belong to the
    // server thread.
    QTcpServer server;
    connect(&server, &QTcpServer::newConnection, &server, [this, &server] {
        while (QTcpSocket* socket = server.nextPendingConnection())
            new LoopbackHttpConnection(this, socket);
    });
    LoopbackTlsServer secure;
    connect(&secure, &QTcpServer::newConnection, &secure, [this, &secure] {
        while (QTcpSocket* socket = secure.nextPendingConnection())
            new LoopbackHttpConnection(this, socket);
    });
    secure.identity = [this](QSslCertificate* certificate, QSslKey* key) {
        QMutexLocker lock(&m_mutex);
        *certificate = m_certificate;
        *key = m_key;
    };
    {
        QMutexLocker lock(&m_mutex);
        // Port 0 lets the system pick a free one. Both listeners must succeed, or both ports stay
        // 0, isListening() is false and the thread ends without an event loop.
        if (server.listen(QHostAddress::LocalHost, 0) && secure.listen(QHostAddress::LocalHost, 0)) {
            m_port = server.serverPort();
            m_securePort = secure.serverPort();
        }
        m_changed.wakeAll();
    }

    if (m_port != 0)
        exec();
}

QString LoopbackHttpServer::url(const QString& path) const
{
    return QStringLiteral("http://127.0.0.1:%1%2").arg(m_port).arg(path);
}

QString LoopbackHttpServer::secureUrl(const QString& path) const
{
    return QStringLiteral("https://127.0.0.1:%1%2").arg(m_securePort).arg(path);
}

bool LoopbackHttpServer::setTlsIdentity(const QString& certificateFile, const QString& keyFile)
{
    QFile certificate(certificateFile);
    QFile key(keyFile);
    if (!certificate.open(QIODevice::ReadOnly) || !key.open(QIODevice::ReadOnly))
        return false;
    // Both files are parsed before anything is stored, so a failed call leaves the earlier
    // identity in place. The key is tried as EC first, then as RSA.
    const QSslCertificate parsed(certificate.readAll(), QSsl::Pem);
    const QByteArray keyPem = key.readAll();
    QSslKey parsedKey(keyPem, QSsl::Ec, QSsl::Pem);
    if (parsedKey.isNull())
        parsedKey = QSslKey(keyPem, QSsl::Rsa, QSsl::Pem);
    if (parsed.isNull() || parsedKey.isNull())
        return false;
    QMutexLocker lock(&m_mutex);
    m_certificate = parsed;
    m_key = parsedKey;
    return true;
}

void LoopbackHttpServer::setRedirect(const QByteArray& path, const QString& location)
{
    QMutexLocker lock(&m_mutex);
    // Replaces whatever response the path had, as setResponse() does.
    m_responses.insert(path, Response{302, QByteArray("moved"), QByteArray("text/plain"), location.toUtf8()});
}

void LoopbackHttpServer::setMode(Mode mode)
{
    QMutexLocker lock(&m_mutex);
    m_mode = mode;
}

void LoopbackHttpServer::hold()
{
    QMutexLocker lock(&m_mutex);
    m_held = true;
}

void LoopbackHttpServer::hold(const QByteArray& path)
{
    QMutexLocker lock(&m_mutex);
    m_heldPaths.insert(path);
}

void LoopbackHttpServer::release()
{
    {
        QMutexLocker lock(&m_mutex);
        m_held = false;
        m_heldPaths.clear();
    }
    // Emitted after the holds are cleared and the mutex is free, because the receivers ask held(),
    // which locks it again.
    emit released();
}

bool LoopbackHttpServer::held(const QByteArray& fullPath) const
{
    const QByteArray path = fullPath.left(fullPath.indexOf('?') < 0 ? fullPath.size() : fullPath.indexOf('?'));
    QMutexLocker lock(&m_mutex);
    return m_held || m_heldPaths.contains(path);
}

void LoopbackHttpServer::setDelay(int milliseconds)
{
    QMutexLocker lock(&m_mutex);
    m_delayMs = milliseconds;
}

void LoopbackHttpServer::setResponse(const QByteArray& path, int status, const QByteArray& body,
                                     const QByteArray& contentType)
{
    QMutexLocker lock(&m_mutex);
    m_responses.insert(path, Response{status, body, contentType, QByteArray()});
}

QList<LoopbackHttpServer::Request> LoopbackHttpServer::requests() const
{
    QMutexLocker lock(&m_mutex);
    return m_requests;
}

void LoopbackHttpServer::clearRequests()
{
    QMutexLocker lock(&m_mutex);
    m_requests.clear();
    // The streamed count starts again too; responses, mode and holds stay as they are.
    m_streamed = 0;
}

qint64 LoopbackHttpServer::streamedBytes() const
{
    QMutexLocker lock(&m_mutex);
    return m_streamed;
}

void LoopbackHttpServer::addStreamed(qint64 bytes)
{
    QMutexLocker lock(&m_mutex);
    m_streamed += bytes;
}

// The probe stops listening on return, which frees the port for the caller's program; 0 means none
// could be had.
quint16 LoopbackHttpServer::freePort()
{
    QTcpServer probe;
    return probe.listen(QHostAddress::LocalHost, 0) ? probe.serverPort() : 0;
}

bool LoopbackHttpServer::waitUntilAccepting(quint16 port, int timeoutMs)
{
    const QDeadlineTimer deadline(timeoutMs);
    while (true) {
        QTcpSocket socket;
        socket.connectToHost(QHostAddress::LocalHost, port);
        // Each try waits for what is left of the time, but between 1 ms and 1 s, so even a timeout
        // of 0 makes one attempt.
        if (socket.waitForConnected(int(qBound<qint64>(1, deadline.remainingTime(), 1000))))
            return true;
        if (deadline.hasExpired())
            return false;
        // A refused connection fails at once; the pause keeps the loop from spinning.
        QThread::msleep(50);
    }
}

bool LoopbackHttpServer::waitForRequests(int count, int timeoutMs) const
{
    QDeadlineTimer deadline(timeoutMs);
    QMutexLocker lock(&m_mutex);
    // wait() gives up the mutex so that record() can add requests. A wake-up may bring fewer than
    // count, so the size is checked again, and the deadline covers the whole wait, not each round.
    while (m_requests.size() < count) {
        if (!m_changed.wait(&m_mutex, deadline))
            return m_requests.size() >= count;
    }
    return true;
}

void LoopbackHttpServer::record(const Request& request)
{
    QMutexLocker lock(&m_mutex);
    m_requests.append(request);
    m_changed.wakeAll();
}

// The path's own response comes first, then the default stored under the empty path, then a plain
// 404.
LoopbackHttpServer::Response LoopbackHttpServer::responseFor(const QByteArray& path) const
{
    QMutexLocker lock(&m_mutex);
    if (m_responses.contains(path))
        return m_responses.value(path);
    return m_responses.value(QByteArray(),
                             Response{404, QByteArray("not found"), QByteArray("text/plain"), QByteArray()});
}

LoopbackHttpServer::Mode LoopbackHttpServer::mode() const
{
    QMutexLocker lock(&m_mutex);
    return m_mode;
}

// Needs a positive size: with 0, a body that is not empty would never be finished.
void LoopbackHttpServer::setTrickleBytes(int bytes)
{
    QMutexLocker lock(&m_mutex);
    m_trickleBytes = bytes;
}

int LoopbackHttpServer::trickleBytes() const
{
    QMutexLocker lock(&m_mutex);
    return m_trickleBytes;
}

// Serves both Slow, as the wait before the answer, and Trickle, as the interval between pieces. It
// is read when the answer starts, so a change does not affect one under way.
int LoopbackHttpServer::delay() const
{
    QMutexLocker lock(&m_mutex);
    return m_delayMs;
}
