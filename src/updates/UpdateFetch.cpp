#include "updates/UpdateFetch.h"

#include <QIODevice>
#include <QNetworkReply>
#include <QNetworkRequest>

int UpdateFetch::stallTimeoutMs = 30000;

UpdateFetch::UpdateFetch(QObject* parent) : QObject(parent)
{
    m_stall.setSingleShot(true);
    connect(&m_stall, &QTimer::timeout, this,
            [this] { fail(QStringLiteral("The server did not answer in time.")); });
}

UpdateFetch::~UpdateFetch()
{
    if (m_reply) {
        m_reply->disconnect(this);
        m_reply->abort();
        delete m_reply;
    }
}

void UpdateFetch::start(const QUrl& url, QIODevice* sink, qint64 memoryLimit)
{
    m_sink = sink;
    m_memoryLimit = memoryLimit;
    m_body.clear();
    m_error.clear();
    QNetworkRequest request(url);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    m_reply = m_manager.get(request);
    connect(m_reply, &QNetworkReply::readyRead, this, &UpdateFetch::onReadyRead);
    connect(m_reply, &QNetworkReply::finished, this, &UpdateFetch::onFinished);
    connect(m_reply, &QNetworkReply::downloadProgress, this, [this](qint64 received, qint64 total) {
        m_stall.start(stallTimeoutMs);
        emit progress(received, total);
    });
    m_stall.start(stallTimeoutMs);
}

void UpdateFetch::abort()
{
    fail(QStringLiteral("The request was cancelled."));
}

void UpdateFetch::fail(const QString& why)
{
    if (!m_reply)
        return;
    if (m_error.isEmpty())
        m_error = why;
    m_reply->abort(); // finishes the reply, which reports the failure
}

void UpdateFetch::onReadyRead()
{
    if (!m_reply)
        return;
    m_stall.start(stallTimeoutMs);
    const QByteArray chunk = m_reply->readAll();
    if (m_sink) {
        if (m_sink->write(chunk) != chunk.size())
            fail(QStringLiteral("The download could not be written: %1").arg(m_sink->errorString()));
        return;
    }
    if (m_body.size() + chunk.size() > m_memoryLimit) {
        fail(QStringLiteral("The answer is larger than expected."));
        return;
    }
    m_body += chunk;
}

void UpdateFetch::onFinished()
{
    m_stall.stop();
    QNetworkReply* reply = m_reply;
    if (!reply)
        return;
    if (m_error.isEmpty() && reply->bytesAvailable() > 0)
        onReadyRead();
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (m_error.isEmpty() && reply->error() != QNetworkReply::NoError)
        m_error = reply->errorString();
    if (m_error.isEmpty() && (status < 200 || status > 299))
        m_error = QStringLiteral("The server answered with status %1.").arg(status);
    m_reply = nullptr;
    reply->deleteLater();
    emit finished(m_error.isEmpty());
}
