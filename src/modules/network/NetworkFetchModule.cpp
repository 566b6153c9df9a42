// The module that brings Qt Network into the process, loaded by UpdateFetch
// at its first request (see updates/NetworkFetch.h).
#include "updates/NetworkFetch.h"

#include <QList>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QObject>
#include <QPointer>
#include <QSslError>
#include <QStringList>

namespace {

class Request final : public QObject, public NetworkFetchRequest
{
public:
    Request(QNetworkReply* reply, NetworkFetchEvents* events) : m_reply(reply)
    {
        connect(reply, &QNetworkReply::sslErrors, this, [events](const QList<QSslError>& errors) {
            QStringList texts;
            for (const QSslError& error : errors)
                texts << error.errorString();
            events->fetchCertificateErrors(texts.join(QStringLiteral("; ")));
        });
        connect(reply, &QNetworkReply::readyRead, this, [events] { events->fetchReadyRead(); });
        connect(reply, &QNetworkReply::downloadProgress, this,
                [events](qint64 received, qint64 total) { events->fetchProgress(received, total); });
        connect(reply, &QNetworkReply::finished, this, [events] { events->fetchFinished(); });
    }

    ~Request() override
    {
        if (m_reply) {
            m_reply->disconnect(this);
            m_reply->abort();
            delete m_reply;
        }
    }

    void abort() override
    {
        if (m_reply)
            m_reply->abort();
    }
    QByteArray readAll() override { return m_reply ? m_reply->readAll() : QByteArray(); }
    qint64 bytesAvailable() const override { return m_reply ? m_reply->bytesAvailable() : 0; }
    int httpStatus() const override
    {
        return m_reply ? m_reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt() : 0;
    }
    Error error() const override
    {
        if (!m_reply)
            return Error::Other;
        return m_reply->error() == QNetworkReply::NoError ? Error::None : Error::Other;
    }
    QUrl redirectTarget() const override
    {
        const int status = httpStatus();
        const bool redirection = status == 301 || status == 302 || status == 303 || status == 307 || status == 308;
        return redirection && m_reply ? m_reply->attribute(QNetworkRequest::RedirectionTargetAttribute).toUrl()
                                      : QUrl();
    }
    qint64 announcedLength() const override
    {
        const QVariant length = m_reply ? m_reply->header(QNetworkRequest::ContentLengthHeader) : QVariant();
        return length.isValid() ? length.toLongLong() : -1;
    }
    QString errorString() const override { return m_reply ? m_reply->errorString() : QString(); }
    void release() override
    {
        if (m_reply) {
            m_reply->disconnect(this);
            m_reply->deleteLater();
            m_reply = nullptr;
        }
        deleteLater();
    }
    void discard() override { delete this; }

private:
    QPointer<QNetworkReply> m_reply;
};

class Manager final : public NetworkFetchManager
{
public:
    NetworkFetchRequest* get(const QUrl& url, const QUrl& proxy, NetworkFetchEvents* events) override
    {
        // Said for each request: the proxy follows the address asked for.
        if (proxy.isEmpty()) {
            m_manager.setProxy(QNetworkProxy::NoProxy);
        } else {
            // Without a port, the one command-line tools take.
            const bool socks = proxy.scheme().startsWith(QLatin1String("socks5"), Qt::CaseInsensitive);
            m_manager.setProxy(QNetworkProxy(socks ? QNetworkProxy::Socks5Proxy : QNetworkProxy::HttpProxy,
                                             proxy.host(), quint16(proxy.port(1080)), proxy.userName(),
                                             proxy.password()));
        }
        QNetworkRequest request(url);
        // The bytes as stored on the server, so the length it announces is
        // the length that comes (a compressed answer would be longer once unpacked).
        request.setRawHeader("Accept-Encoding", "identity");
        // Redirections are followed by the owner, one request per hop, so each
        // is looked at before it is followed: the manager's own following
        // asks a hop again for every hop before it.
        request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
        QNetworkReply* reply = m_manager.get(request);
        // Taken from the connection only as fast as its owner reads: a server
        // sending without end fills no memory while the owner's limit is reached.
        reply->setReadBufferSize(1 << 20);
        return new Request(reply, events);
    }

private:
    QNetworkAccessManager m_manager;
};

} // namespace

extern "C" Q_DECL_EXPORT NetworkFetchManager* vantorNetworkFetchManager()
{
    return new Manager;
}
