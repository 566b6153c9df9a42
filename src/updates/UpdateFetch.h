#pragma once

#include <QByteArray>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <QUrl>

class QIODevice;

// One GET of a file of the update location. The answer goes to a device the
// caller keeps open (the archive) or into memory (the version file). Every
// request ends: a server that stops sending for stallTimeoutMs is given up,
// an error status counts as a failure, and https addresses keep Qt's
// certificate checks (no error is ever ignored) and are never redirected to
// plain http.
class UpdateFetch : public QObject
{
    Q_OBJECT

public:
    // How long a request may go without receiving anything. Tests shorten it.
    static int stallTimeoutMs;

    explicit UpdateFetch(QObject* parent = nullptr);
    ~UpdateFetch() override;

    // Starts the request. Without a sink at most memoryLimit bytes are kept;
    // a longer answer fails.
    void start(const QUrl& url, QIODevice* sink = nullptr, qint64 memoryLimit = 0x10000);
    void abort();

    bool isRunning() const { return m_reply != nullptr; }
    QByteArray body() const { return m_body; }
    // Why the request failed, for the log; empty after success.
    QString errorText() const { return m_error; }

signals:
    void progress(qint64 received, qint64 total);
    void finished(bool ok);

private:
    void onReadyRead();
    void onFinished();
    void fail(const QString& why);

    QNetworkAccessManager m_manager;
    QPointer<QNetworkReply> m_reply;
    QIODevice* m_sink = nullptr;
    qint64 m_memoryLimit = 0;
    QByteArray m_body;
    QString m_error;
    QTimer m_stall;
};
