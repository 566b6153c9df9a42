#pragma once

#include <QByteArrayList>
#include <QTcpServer>

// A small HTTP proxy on 127.0.0.1 for tests: it takes "CONNECT host:port"
// requests, records their first lines and passes the bytes both ways, as
// the proxies of a company network do for https. It runs on the thread that
// made it (a test's event loop).
class LoopbackProxy : public QTcpServer
{
    Q_OBJECT

public:
    LoopbackProxy();

    // "http://127.0.0.1:<port>"
    QString url() const;
    // The first lines of the requests it was given ("CONNECT 127.0.0.1:4433 HTTP/1.1").
    QByteArrayList requests() const { return m_requests; }

private:
    void take();

    QByteArrayList m_requests;
};
