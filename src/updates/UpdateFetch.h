#pragma once

#include "updates/NetworkFetch.h"

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QString>
#include <QTimer>
#include <QUrl>

#include <memory>

class QIODevice;

// One GET of a file of the update location. The answer goes to a device the
// caller keeps open (the archive) or into memory (the version file). Every
// request ends: a server that stops sending for stallTimeoutMs is given up,
// an answer longer than allowed is cut off, and an error status counts as a
// failure. It goes through the proxy the user's environment names for it
// (platform/NetworkProxy), as the cloud does. What is fetched becomes part of
// the installed program, so only https is used: an address of any other
// kind is refused before anything is sent, a redirection may only lead to
// another https address, and the server's certificate must be one the
// system's certificate store vouches for (no certificate error is ignored).
// Redirections are followed as a browser follows them (the target resolved
// against the address asked for), at most kMaxRedirects of them; a chain
// that comes back to an address it passed is a loop and ends there.
class UpdateFetch : public QObject, private NetworkFetchEvents
{
    Q_OBJECT

public:
    // How long a request may go without receiving anything. Tests shorten it.
    static int stallTimeoutMs;
    // Redirections followed for one request at most.
    static constexpr int kMaxRedirects = 5;

    // Why a request failed, for the user.
    enum class Failure {
        None,
        NotSecure,        // the address is not an https address
        InsecureRedirect, // the server sent the request on to an address that is not https
        RedirectLoop,     // the redirections lead back to an address already asked for
        TooManyRedirects, // more than kMaxRedirects redirections
        Certificate,      // the server's certificate could not be verified
        Connection,       // no answer, an error status, a dropped connection, too slow
        TooLarge,         // longer than the caller allows, or than the server announced
        Module,           // the program's own network module could not be loaded
        Write,            // the answer could not be stored
        NoSpace,          // the disk filled up while the answer was stored
        NotFound,         // the server has no such file (404)
        ServerError,      // the server answered with another error status
        Cancelled,
    };
    // One sentence naming the reason, in the interface's language.
    static QString failureText(Failure failure);
    // Why the network module cannot be loaded; empty when it can (it is
    // loaded by the first call).
    static QString moduleProblem();

    explicit UpdateFetch(QObject* parent = nullptr);
    ~UpdateFetch() override;

    // Starts the request. At most limit bytes are taken (into the sink, or
    // kept in memory without one), and never more than the server announced:
    // a longer answer fails before a byte past either is kept.
    void start(const QUrl& url, QIODevice* sink = nullptr, qint64 limit = 0x10000);
    void abort();

    bool isRunning() const { return m_request != nullptr; }
    QByteArray body() const { return m_body; }
    // Why the request failed, for the log; empty after success.
    QString errorText() const { return m_error; }
    Failure failure() const { return m_failure; }

signals:
    void progress(qint64 received, qint64 total);
    void finished(bool ok);

private:
    // Sends the GET of one address of the chain.
    void request(const QUrl& url);
    // Follows the redirection the ended request answered with; false when it ends the fetch.
    bool followRedirect(const QUrl& target);
    void fetchCertificateErrors(const QString& errors) override;
    void fetchReadyRead() override;
    void fetchProgress(qint64 received, qint64 total) override;
    void fetchFinished() override;
    void fail(Failure failure, const QString& why);
    void finishAlone(Failure failure, const QString& why);

    std::unique_ptr<NetworkFetchManager> m_manager;
    NetworkFetchRequest* m_request = nullptr;
    QUrl m_url; // the address asked for now
    QList<QUrl> m_asked; // every address of the chain so far
    QIODevice* m_sink = nullptr;
    qint64 m_limit = 0;
    qint64 m_taken = 0;
    QByteArray m_body;
    QString m_error;
    Failure m_failure = Failure::None;
    QTimer m_stall;
};
