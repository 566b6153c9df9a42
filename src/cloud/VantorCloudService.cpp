#include "cloud/VantorCloudService.h"

#include "cloud/aes_class.h"
#include "platform/Logging.h"
#include "platform/NetworkProxy.h"

#include <arpa/inet.h>
#include <netinet/in.h>

#include <QByteArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QUrl>

#include <curl/curl.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <memory>
#include <mutex>

namespace {

const char kProductionDomain[] = "cloud.vantorfileeraser.com";
const char kTestDomain[] = "testcloud.vantorfileeraser.com";
const char kApiPath[] = "/api/VantorFileIn/";

// The service's own HTTP credential, the same in every installation; the
// user's cloud account travels inside the documents.
const char kServiceCredential[] = "QuartzLedger7:Pmt4Hawk";

std::atomic<int> s_connectTimeoutMs{VantorCloudService::kConnectTimeoutMs};
std::atomic<int> s_probeTimeoutMs{VantorCloudService::kProbeTimeoutMs};
std::atomic<int> s_postTimeoutMs{VantorCloudService::kPostTimeoutMs};

// curl_global_init is not thread-safe and is meant to run once per process.
CURLcode globalInit()
{
    static std::once_flag once;
    static CURLcode code = CURLE_OK;
    std::call_once(once, [] { code = curl_global_init(CURL_GLOBAL_ALL); });
    return code;
}

using EasyHandle = std::unique_ptr<CURL, decltype(&curl_easy_cleanup)>;

enum class Transport { Refused, Https, LoopbackHttp };

// How a request to the address may go. The requests carry the service's
// credential with basic authentication, and the documents carry the user's
// account: they go over https, with the server's certificate verified, and
// never in clear over the network. Plain http is only spoken to a loopback
// address (a service on this machine, as the tests run one), where nothing
// crosses the wire.
// A loopback address written as numbers: 127.x.x.x, ::1, or 127.x.x.x as an
// IPv6-mapped address.
bool isLoopbackAddress(const QString& host)
{
    const QByteArray text = host.toLatin1();
    in_addr v4;
    if (::inet_pton(AF_INET, text.constData(), &v4) == 1)
        return (ntohl(v4.s_addr) >> 24) == 127;
    in6_addr v6;
    if (::inet_pton(AF_INET6, text.constData(), &v6) != 1)
        return false;
    if (IN6_IS_ADDR_LOOPBACK(&v6))
        return true;
    return IN6_IS_ADDR_V4MAPPED(&v6) && v6.s6_addr[12] == 127;
}

Transport transportOf(const QByteArray& address)
{
    const QUrl url = QUrl::fromEncoded(address, QUrl::StrictMode);
    if (!url.isValid() || url.host().isEmpty() || !url.userInfo().isEmpty())
        return Transport::Refused;
    const QString scheme = url.scheme().toLower();
    if (scheme == QLatin1String("https"))
        return Transport::Https;
    // Only an address given as numbers: a name could be made to lead anywhere.
    if (scheme == QLatin1String("http") && isLoopbackAddress(url.host()))
        return Transport::LoopbackHttp;
    return Transport::Refused;
}

// The options every request shares. Certificate and host checks keep libcurl's
// secure defaults; a redirect is only followed to another https address.
void setCommonOptions(CURL* curl, const QByteArray& url, Transport transport, QByteArray* response,
                      int totalMs)
{
    curl_easy_setopt(curl, CURLOPT_URL, url.constData());
    // The proxy as the update check has it, from the one place that decides
    // (empty: straight to the server, whatever libcurl would read itself).
    const QByteArray proxy = NetworkProxy::forUrl(QUrl(QString::fromUtf8(url))).toUtf8();
    curl_easy_setopt(curl, CURLOPT_PROXY, proxy.constData());
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, transport == Transport::Https ? "https" : "http,https");
    curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "https");
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, long(s_connectTimeoutMs.load()));
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, long(totalMs));
    // A reply that announces more than the limit is refused before its body comes.
    curl_easy_setopt(curl, CURLOPT_MAXFILESIZE_LARGE, curl_off_t(VantorCloudService::kMaxReplyBytes));
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, &VantorCloudService::WriteCallback);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, response);
}

// libcurl progress function: a non-zero answer ends the transfer.
int cancelCheck(void* flag, curl_off_t, curl_off_t, curl_off_t, curl_off_t)
{
    return static_cast<const std::atomic_bool*>(flag)->load() ? 1 : 0;
}

QString textOf(const QByteArray& response)
{
    const int nul = response.indexOf('\0');
    return QString::fromUtf8(nul < 0 ? response : response.left(nul));
}

// The reply of a finished transfer: empty unless the transfer completed and
// the server did not answer with an HTTP error.
QString replyOf(CURL* curl, CURLcode code, const QByteArray& response, long* status, const char* what)
{
    long httpStatus = 0;
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &httpStatus);
    if (status)
        *status = httpStatus;
    // The window that asked tells the user what failed, in its own words:
    // the transfer's own account is for whoever turns the debug output on.
    if (code != CURLE_OK) {
        qCDebug(lcVantor, "%s failed: %s", what, curl_easy_strerror(code));
        return QString();
    }
    if (httpStatus >= 400) {
        qCDebug(lcVantor, "%s: the server answered with HTTP status %ld", what, httpStatus);
        return QString();
    }
    return textOf(response);
}

} // namespace

QString VantorCloudService::apiBaseUrl()
{
    const QByteArray overridden = qgetenv("VANTOR_CLOUD_API");
    return overridden.isEmpty() ? productionApiBase() : QString::fromUtf8(overridden);
}

QString VantorCloudService::productionDomain()
{
    return QString::fromLatin1(kProductionDomain);
}

QString VantorCloudService::testDomain()
{
    return QString::fromLatin1(kTestDomain);
}

QString VantorCloudService::productionApiBase()
{
    return QStringLiteral("https://") + productionDomain() + QLatin1String(kApiPath);
}

QString VantorCloudService::testApiBase()
{
    return QStringLiteral("https://") + testDomain() + QLatin1String(kApiPath);
}

int VantorCloudService::postTimeLimitMs()
{
    return s_postTimeoutMs.load();
}

void VantorCloudService::setTimeouts(int connectMs, int probeMs, int postMs)
{
    s_connectTimeoutMs = connectMs;
    s_probeTimeoutMs = probeMs;
    s_postTimeoutMs = postMs;
}

size_t VantorCloudService::WriteCallback(char* data, size_t size, size_t count, void* userdata)
{
    const size_t bytes = size * count;
    auto* reply = static_cast<QByteArray*>(userdata);
    // Anything but the whole chunk makes libcurl end the transfer with an error.
    if (bytes > size_t(kMaxReplyBytes) || qint64(reply->size()) + qint64(bytes) > kMaxReplyBytes)
        return 0;
    reply->append(data, int(bytes));
    return bytes;
}

void VantorCloudService::applyOwnLimits(void* handle) const
{
    CURL* curl = static_cast<CURL*>(handle);
    if (m_timeLimitMs > 0) {
        curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS,
                         long(std::min(m_timeLimitMs, s_connectTimeoutMs.load())));
        curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, long(m_timeLimitMs));
    }
    if (m_cancel) {
        curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, &cancelCheck);
        curl_easy_setopt(curl, CURLOPT_XFERINFODATA, const_cast<std::atomic_bool*>(m_cancel));
        curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    }
}

QString VantorCloudService::Get(const char* url, const char* userpwd, long& status)
{
    status = 0;
    const Transport transport = transportOf(QByteArray(url));
    if (transport == Transport::Refused) {
        std::fprintf(stderr, "Cloud request refused: %s is not an https address\n", url);
        return QString();
    }
    if (globalInit() != CURLE_OK)
        return QString();
    EasyHandle curl(curl_easy_init(), &curl_easy_cleanup);
    if (!curl)
        return QString();
    QByteArray response;
    setCommonOptions(curl.get(), QByteArray(url), transport, &response, s_probeTimeoutMs);
    applyOwnLimits(curl.get());
    curl_easy_setopt(curl.get(), CURLOPT_HTTPAUTH, CURLAUTH_ANY);
    curl_easy_setopt(curl.get(), CURLOPT_USERPWD, userpwd);
    curl_easy_setopt(curl.get(), CURLOPT_IPRESOLVE, CURL_IPRESOLVE_V4);
    curl_easy_setopt(curl.get(), CURLOPT_HTTPGET, 1L);
    curl_easy_setopt(curl.get(), CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(curl.get(), CURLOPT_MAXREDIRS, 5L);
    const CURLcode code = curl_easy_perform(curl.get());
    return replyOf(curl.get(), code, response, &status, "curl_easy_perform()");
}

QString VantorCloudService::IsServiceLive()
{
    long status = 0;
    const QByteArray url = apiBaseUrl().toUtf8();
    return Get(url.constData(), kServiceCredential, status).toLower();
}

QString VantorCloudService::POSTDATA(const QString& operation, const QString& body)
{
    const CloudReply reply = post(operation, body);
    if (reply.delivery == CloudReply::Delivery::Answered && reply.httpStatus < 400)
        return reply.text;
    return reply.delivery == CloudReply::Delivery::NotSent ? reply.text : QString();
}

CloudReply VantorCloudService::post(const QString& operation, const QString& body)
{
    const CURLcode init = globalInit();
    if (init != CURLE_OK) {
        std::fprintf(stderr, "curl_global_init() failed: %s\n", curl_easy_strerror(init));
        return CloudReply(QStringLiteral("curl Initialization Failed"), CloudReply::Delivery::NotSent);
    }
    const QByteArray url = (apiBaseUrl() + operation).toUtf8();
    const Transport transport = transportOf(url);
    if (transport == Transport::Refused) {
        std::fprintf(stderr, "Cloud request refused: %s is not an https address\n", url.constData());
        return CloudReply();
    }
    EasyHandle curl(curl_easy_init(), &curl_easy_cleanup);
    if (!curl)
        return CloudReply();
    const QByteArray bytes = body.toUtf8();
    QByteArray response;
    std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> headers(
        curl_slist_append(nullptr, "Content-Type: application/json"), &curl_slist_free_all);
    setCommonOptions(curl.get(), url, transport, &response, s_postTimeoutMs);
    applyOwnLimits(curl.get());
    curl_easy_setopt(curl.get(), CURLOPT_HTTPAUTH, CURLAUTH_BASIC);
    curl_easy_setopt(curl.get(), CURLOPT_USERPWD, kServiceCredential);
    curl_easy_setopt(curl.get(), CURLOPT_POST, 1L);
    curl_easy_setopt(curl.get(), CURLOPT_HTTPHEADER, headers.get());
    curl_easy_setopt(curl.get(), CURLOPT_POSTFIELDSIZE_LARGE, curl_off_t(bytes.size()));
    curl_easy_setopt(curl.get(), CURLOPT_POSTFIELDS, bytes.constData());
    const CURLcode code = curl_easy_perform(curl.get());
    long status = 0;
    const QString text = replyOf(curl.get(), code, response, &status, "curl_easy_perform()");
    if (code == CURLE_OK)
        return CloudReply(status >= 400 ? textOf(response) : text, CloudReply::Delivery::Answered, int(status));
    // An answer that began is an answer, even when it broke off or ran too long:
    // the service did not say it took the document. A "100 Continue" is none:
    // it only let a large document come, which the service may then have taken.
    if (status >= 200)
        return CloudReply(QString(), CloudReply::Delivery::Answered, int(status));
    curl_off_t sent = 0;
    curl_easy_getinfo(curl.get(), CURLINFO_SIZE_UPLOAD_T, &sent);
    return CloudReply(QString(), sent >= curl_off_t(bytes.size()) ? CloudReply::Delivery::NoAnswer
                                                                   : CloudReply::Delivery::NotSent);
}

QString VantorCloudService::EncryptData(const QString& json)
{
    QJsonObject wrapper;
    wrapper.insert(QStringLiteral("SendLiveData"), aes_class().AES_128_CBC_encrypt(json));
    return QString::fromUtf8(QJsonDocument(wrapper).toJson(QJsonDocument::Indented));
}
