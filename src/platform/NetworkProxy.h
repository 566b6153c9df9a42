#pragma once

#include <QString>
#include <QUrl>

// The proxy a request of this program goes through, decided in one place for
// the cloud and for the update check and download, from the user's
// environment as command-line tools read it: https_proxy (or HTTPS_PROXY) for
// https addresses, http_proxy for http ones, all_proxy (or ALL_PROXY) for
// both when the first is not set; no_proxy (or NO_PROXY) lists the hosts
// reached directly ("*" for all; a name also covers the names under it).
namespace NetworkProxy {

// The proxy for a request to url, with its scheme ("http://host:3128" when
// the setting names none); empty for a direct connection.
QString forUrl(const QUrl& url);

// Whether no_proxy exempts the host from any proxy.
bool bypassed(const QString& host, const QString& noProxy);

} // namespace NetworkProxy
