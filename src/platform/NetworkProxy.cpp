/*
 * Picks a proxy from environment variables: forUrl() first asks bypassed() whether the host is
 * exempt, then tries the scheme's own variable and last the general one, each through firstSet().
 */
#include "platform/NetworkProxy.h"

#include <QRegularExpression>
#include <QStringList>

namespace {

// Returns the first value that is not blank, trimmed, so a variable set to nothing counts as unset
// and the next name is tried.
QString firstSet(std::initializer_list<const char*> names)
{
    for (const char* name : names) {
        const QString value = qEnvironmentVariable(name).trimmed();
        if (!value.isEmpty())
            return value;
    }
    return QString();
}

} // namespace

namespace NetworkProxy {

bool bypassed(const QString& host, const QString& noProxy)
{
    const QString name = host.toLower();
    // An IPv6 host may come in brackets: "[::1]" is compared as "::1".
    const QString bare = name.startsWith(QLatin1Char('[')) ? name.mid(1, name.size() - 2) : name;
    for (QString entry : noProxy.split(QRegularExpression(QStringLiteral("[,\\s]+")), Qt::SkipEmptyParts)) {
        entry = entry.toLower();
        if (entry == QLatin1String("*"))
            return true;
        // The leading dot is dropped, so ".example.com" also matches example.com itself.
        if (entry.startsWith(QLatin1Char('.')))
            entry = entry.mid(1);
        if (entry.startsWith(QLatin1Char('[')) && entry.endsWith(QLatin1Char(']')))
            entry = entry.mid(1, entry.size() - 2);
        if (entry.isEmpty())
            continue;
        // The added dot keeps the match on whole labels: "example.com" covers "a.example.com" but
        // not "badexample.com".
        if (bare == entry || bare.endsWith(QLatin1Char('.') + entry))
            return true;
    }
    return false;
}

QString forUrl(const QUrl& url)
{
    const QString scheme = url.scheme().toLower();
    if (bypassed(url.host(), firstSet({"no_proxy", "NO_PROXY"})))
        return QString();
    // As command-line tools do: the upper-case http_proxy is not read, since
    // a web server's CGI programs get a client's "Proxy:" header under that name.
    QString proxy = scheme == QLatin1String("https") ? firstSet({"https_proxy", "HTTPS_PROXY"})
                                                     : firstSet({"http_proxy"});
    if (proxy.isEmpty())
        proxy = firstSet({"all_proxy", "ALL_PROXY"});
    if (!proxy.isEmpty() && !proxy.contains(QLatin1String("://")))
        proxy.prepend(QStringLiteral("http://"));
    return proxy;
}

} // namespace NetworkProxy
