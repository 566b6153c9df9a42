#pragma once

#include "records/CloudPosts.h"

#include <QString>

#include <atomic>
#include <cstddef>

// The program's only client of the cloud API: a liveness probe, the document
// posts and the encrypted payload wrapper. Every request is synchronous, on
// libcurl's easy interface, and bounded by a connect time-out and a total
// time-out, so a dead or silent server never hangs the caller. A request that
// did not complete, or that the server refused with an HTTP error, gives an
// empty reply: nothing is ever taken for sent that was not. Requests go over
// https with the server's certificate verified; an address of any other kind
// is refused before a byte is sent, except plain http to a loopback address
// given as numbers (127.0.0.1, ::1), which never leaves the machine.
class VantorCloudService
{
public:
    // The API base address (ends with "/"); the environment variable
    // VANTOR_CLOUD_API replaces it (tests point it at 127.0.0.1).
    static QString apiBaseUrl();
    // The cloud domains a user may connect to, and their API base addresses.
    static QString productionDomain();
    static QString testDomain();
    static QString productionApiBase();
    static QString testApiBase();

    // Limits of every request, in milliseconds. Tests shorten them.
    static constexpr int kConnectTimeoutMs = 15000;
    static constexpr int kProbeTimeoutMs = 60000;
    static constexpr int kPostTimeoutMs = 120000;
    static void setTimeouts(int connectMs, int probeMs, int postMs);
    // The limit of one post as set now.
    static int postTimeLimitMs();
    // The largest reply any request accepts. The service answers with a few
    // words; a longer reply (a broken or hostile server streaming without end)
    // ends the transfer as a failed request instead of growing without bound.
    static constexpr qint64 kMaxReplyBytes = 4 * 1024 * 1024;
    // Bounds this object's requests (connect and whole transfer) to a limit of
    // its own, for callers that only want a quick answer; 0 keeps the shared limits.
    void setTimeLimit(int milliseconds) { m_timeLimitMs = milliseconds; }
    // A flag another thread may set to end this object's running request at
    // once (it then gives an empty reply); null for none. The flag must
    // outlive the requests.
    void setCancelFlag(const std::atomic_bool* flag) { m_cancel = flag; }

    // One GET; the body on success, empty otherwise. status gets the HTTP
    // status code (0 when no answer came).
    QString Get(const char* url, const char* userpwd, long& status);
    // The body of the base address in lower case ("running" when the service
    // is up), empty when it could not be reached.
    QString IsServiceLive();
    // Posts the body to the base address followed by the operation; returns
    // the reply, or an empty text when the post failed or timed out, or
    // "curl Initialization Failed" when libcurl cannot start.
    QString POSTDATA(const QString& operation, const QString& body);
    // The same post, telling also whether a post that got no answer may
    // still have reached the service (its whole body left this machine).
    CloudReply post(const QString& operation, const QString& body);
    // The request body of a document: {"SendLiveData": <Base64 ciphertext>}, indented.
    QString EncryptData(const QString& json);

    // libcurl write function: appends the chunk to the QByteArray in userdata;
    // refuses it (ending the transfer) when the reply would outgrow kMaxReplyBytes.
    static size_t WriteCallback(char* data, size_t size, size_t count, void* userdata);

private:
    // The time limits and the cancel flag of this object on a handle.
    void applyOwnLimits(void* curl) const;

    int m_timeLimitMs = 0;
    const std::atomic_bool* m_cancel = nullptr;
};
