#include "updates/UpdateFetch.h"

#include <QCoreApplication>
#include <QIODevice>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSslError>

int UpdateFetch::stallTimeoutMs = 30000;

namespace {

bool isHttps(const QUrl& url)
{
    return url.scheme().compare(QLatin1String("https"), Qt::CaseInsensitive) == 0 && !url.host().isEmpty();
}

} // namespace

UpdateFetch::UpdateFetch(QObject* parent) : QObject(parent)
{
    m_stall.setSingleShot(true);
    connect(&m_stall, &QTimer::timeout, this,
            [this] { fail(Failure::Connection, QStringLiteral("The server did not answer in time.")); });
}

QString UpdateFetch::failureText(Failure failure)
{
    switch (failure) {
    case Failure::None:
        return QString();
    case Failure::NotSecure:
        return QCoreApplication::translate("UpdateFetch",
                                           "The update address does not use a secure connection (https).");
    case Failure::InsecureRedirect:
        return QCoreApplication::translate(
            "UpdateFetch", "The update server redirected to an address without a secure connection (https).");
    case Failure::Certificate:
        return QCoreApplication::translate("UpdateFetch",
                                           "The certificate of the update server could not be verified.");
    case Failure::TooLarge:
        return QCoreApplication::translate("UpdateFetch", "The update server sent more than expected.");
    case Failure::Write:
        return QCoreApplication::translate("UpdateFetch",
                                           "The download could not be saved on this computer.");
    case Failure::Connection:
    case Failure::Cancelled:
        break;
    }
    return QCoreApplication::translate("UpdateFetch",
                                       "Please check your internet connection and try again later.");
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
    m_failure = Failure::None;
    if (!isHttps(url)) {
        // Refused before a byte leaves the machine; told from the event loop
        // like every other ending.
        m_failure = Failure::NotSecure;
        m_error = QStringLiteral("Not an https address: %1").arg(url.toDisplayString());
        QMetaObject::invokeMethod(
            this, [this] { emit finished(false); }, Qt::QueuedConnection);
        return;
    }
    QNetworkRequest request(url);
    // Every redirection is looked at before it is followed.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         QNetworkRequest::UserVerifiedRedirectPolicy);
    m_reply = m_manager.get(request);
    connect(m_reply, &QNetworkReply::redirected, this, &UpdateFetch::onRedirected);
    connect(m_reply, &QNetworkReply::sslErrors, this, [this](const QList<QSslError>& errors) {
        QStringList texts;
        for (const QSslError& error : errors)
            texts << error.errorString();
        // Never ignored: the reply ends with a handshake error after this.
        if (m_failure == Failure::None) {
            m_failure = Failure::Certificate;
            m_error = texts.join(QStringLiteral("; "));
        }
    });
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
    fail(Failure::Cancelled, QStringLiteral("The request was cancelled."));
}

void UpdateFetch::fail(Failure failure, const QString& why)
{
    if (!m_reply)
        return;
    if (m_failure == Failure::None) {
        m_failure = failure;
        m_error = why;
    }
    m_reply->abort(); // finishes the reply, which reports the failure
}

void UpdateFetch::onRedirected(const QUrl& target)
{
    if (!m_reply)
        return;
    if (!isHttps(target)) {
        fail(Failure::InsecureRedirect,
             QStringLiteral("Redirected to an address that is not https: %1").arg(target.toDisplayString()));
        return;
    }
    emit m_reply->redirectAllowed();
}

void UpdateFetch::onReadyRead()
{
    if (!m_reply)
        return;
    m_stall.start(stallTimeoutMs);
    const QByteArray chunk = m_reply->readAll();
    if (m_sink) {
        if (m_sink->write(chunk) != chunk.size())
            fail(Failure::Write,
                 QStringLiteral("The download could not be written: %1").arg(m_sink->errorString()));
        return;
    }
    if (m_body.size() + chunk.size() > m_memoryLimit) {
        fail(Failure::TooLarge, QStringLiteral("The answer is larger than expected."));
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
    if (m_failure == Failure::None && reply->bytesAvailable() > 0)
        onReadyRead();
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (m_failure == Failure::None && reply->error() == QNetworkReply::InsecureRedirectError) {
        m_failure = Failure::InsecureRedirect;
        m_error = reply->errorString();
    }
    if (m_failure == Failure::None && reply->error() != QNetworkReply::NoError) {
        m_failure = Failure::Connection;
        m_error = reply->errorString();
    }
    if (m_failure == Failure::None && (status < 200 || status > 299)) {
        m_failure = Failure::Connection;
        m_error = QStringLiteral("The server answered with status %1.").arg(status);
    }
    m_reply = nullptr;
    reply->deleteLater();
    emit finished(m_failure == Failure::None);
}
