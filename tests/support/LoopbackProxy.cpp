/*
 * Each client gets its own outgoing socket and a buffer for the head of its request. Bytes gather
 * in the buffer until the blank line, then the target is connected and the two sockets feed each
 * other through signals. Nothing blocks, so an event loop must be running.
 */
#include "support/LoopbackProxy.h"

#include <QTcpSocket>

LoopbackProxy::LoopbackProxy()
{
    // Port 0 lets the system pick a free port, which url() reads back.
    listen(QHostAddress::LocalHost, 0);
    connect(this, &QTcpServer::newConnection, this, &LoopbackProxy::take);
}

QString LoopbackProxy::url() const
{
    return QStringLiteral("http://127.0.0.1:%1").arg(serverPort());
}

void LoopbackProxy::take()
{
    while (QTcpSocket* client = nextPendingConnection()) {
        auto* server = new QTcpSocket(client);
        // On the heap because the handlers below outlive this loop; it goes with the client.
        auto* head = new QByteArray;
        connect(client, &QObject::destroyed, [head] { delete head; });
        connect(client, &QTcpSocket::disconnected, client, &QObject::deleteLater);
        connect(server, &QTcpSocket::disconnected, client, &QTcpSocket::disconnectFromHost);
        connect(server, &QTcpSocket::readyRead, client, [client, server] { client->write(server->readAll()); });
        connect(server, &QTcpSocket::connected, client, [client, server, head] {
            client->write("HTTP/1.1 200 Connection established\r\n\r\n");
            // Whatever came after the request's head goes on.
            server->write(head->mid(head->indexOf("\r\n\r\n") + 4));
        });
        connect(client, &QTcpSocket::readyRead, this, [this, client, server, head] {
            // While the target is still being connected, early client bytes join the head, and the
            // connected handler sends them on.
            if (server->state() != QAbstractSocket::UnconnectedState) {
                if (server->state() == QAbstractSocket::ConnectedState)
                    server->write(client->readAll());
                else
                    head->append(client->readAll());
                return;
            }
            head->append(client->readAll());
            if (!head->contains("\r\n\r\n"))
                return;
            const QByteArray line = head->left(head->indexOf("\r\n"));
            m_requests << line;
            const QList<QByteArray> parts = line.split(' ');
            // value() gives an empty array for a missing part, so a malformed line ends in the 405
            // answer.
            const QByteArray target = parts.value(1);
            const int colon = target.lastIndexOf(':');
            if (parts.value(0) != "CONNECT" || colon < 0) {
                client->write("HTTP/1.1 405 Method Not Allowed\r\nContent-Length: 0\r\n\r\n");
                client->disconnectFromHost();
                return;
            }
            server->connectToHost(QString::fromLatin1(target.left(colon)), target.mid(colon + 1).toUShort());
        });
    }
}
