#pragma once

#include <QByteArray>
#include <QString>
#include <QUrl>

class QObject;

// The network side of UpdateFetch. Qt Network and the libraries it brings
// (Kerberos, resolver, TLS) are loaded only when the program first fetches
// something from the update location: they live in a module of their own
// (libvantor_network.so, in the bundle's PlugIns folder) that answers
// through these plain interfaces, so a start never pays for them.

// What a request tells its owner; called on the thread of the owner's event loop.
class NetworkFetchEvents
{
public:
    // The server's certificate could not be verified (never ignored: the
    // request ends with a failure after this).
    virtual void fetchCertificateErrors(const QString& errors) = 0;
    virtual void fetchReadyRead() = 0;
    virtual void fetchProgress(qint64 received, qint64 total) = 0;
    // The request has ended, well or not; the last call.
    virtual void fetchFinished() = 0;

protected:
    ~NetworkFetchEvents() = default;
};

// One GET under way.
class NetworkFetchRequest
{
public:
    enum class Error { None, Other };

    // Ends the request at once; fetchFinished comes before this returns.
    virtual void abort() = 0;
    virtual QByteArray readAll() = 0;
    virtual qint64 bytesAvailable() const = 0;
    virtual int httpStatus() const = 0;
    // The length the server announced for its answer; -1 when it did not.
    virtual qint64 announcedLength() const = 0;
    // Where the server sends the request on (its Location, maybe relative)
    // when it answers with a redirection; empty otherwise. Redirections are
    // never followed by the request itself: its owner decides.
    virtual QUrl redirectTarget() const = 0;
    virtual Error error() const = 0;
    virtual QString errorString() const = 0;
    // Once ended: tells nothing more and is freed from the event loop.
    virtual void release() = 0;
    // Not ended: stops without telling anything and is freed at once.
    virtual void discard() = 0;

protected:
    ~NetworkFetchRequest() = default;
};

// Makes requests; one per UpdateFetch, deleted with it.
class NetworkFetchManager
{
public:
    virtual ~NetworkFetchManager() = default;
    // The request goes through the proxy given ("http://" or "socks5://" address; empty
    // for a direct connection).
    virtual NetworkFetchRequest* get(const QUrl& url, const QUrl& proxy, NetworkFetchEvents* events) = 0;
};

// The one function the module exports, by this name.
#define VANTOR_NETWORK_FETCH_FACTORY "vantorNetworkFetchManager"
using NetworkFetchFactory = NetworkFetchManager* (*)();
