#pragma once

#include "support/LoopbackHttpServer.h"

#include <QSet>
#include <QtTest>

// The redirection chains every update fetch is tried with (the check and the
// download alike): a chain of some hops from "/chain/<file>" ends at the file
// over https, back at its first address, or at the file over plain http.
namespace RedirectChains {

// Columns hops, end, asked (requests the server gets, none of them twice)
// and reason (the failure told; empty when the file arrives).
inline void addRows()
{
    QTest::addColumn<int>("hops");
    QTest::addColumn<QString>("end");
    QTest::addColumn<int>("asked");
    QTest::addColumn<QString>("reason");
    for (int hops : {1, 2, 3, 5})
        QTest::addRow("%d hops", hops) << hops << "file" << hops + 1 << QString();
    const QString tooMany = QStringLiteral("The update server redirected the request more than 5 times.");
    QTest::newRow("6 hops") << 6 << "file" << 6 << tooMany;
    QTest::newRow("8 hops") << 8 << "file" << 6 << tooMany;
    QTest::newRow("loop") << 3 << "loop" << 3 << "The update server redirected the request in a loop.";
    QTest::newRow("http hop")
        << 2 << "http" << 2 << "The update server redirected to an address without a secure connection (https).";
}

// Lays the chain of the current row to the file at `path` on the server;
// returns the update location that starts it.
inline QString lay(LoopbackHttpServer& server, const QByteArray& path)
{
    QFETCH(int, hops);
    QFETCH(QString, end);
    const QByteArray start = "/chain/" + path.mid(path.lastIndexOf('/') + 1);
    const QString file = QString::fromLatin1(path);
    server.setRedirectChain(start, hops,
                            end == QLatin1String("loop")   ? server.secureUrl(QString::fromLatin1(start))
                            : end == QLatin1String("http") ? server.url(file)
                                                           : server.secureUrl(file));
    return server.secureUrl(QStringLiteral("/chain/"));
}

// The different paths the server was asked for.
inline int pathsAsked(const LoopbackHttpServer& server)
{
    QSet<QByteArray> paths;
    for (const LoopbackHttpServer::Request& request : server.requests())
        paths.insert(request.path);
    return paths.size();
}

} // namespace RedirectChains
