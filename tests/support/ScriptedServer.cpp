/*
 * Accepts loopback connections, gathers each request until it is whole, records it and hands the
 * socket to the behaviour set for its path. The behaviours are closures that either write
 * everything at once or go on writing whenever the socket reports bytes as written. All of it is
 * driven by signals, so the event loop has to run while a client waits.
 */
#include "support/ScriptedServer.h"

#include <QNetworkProxy>
#include <QRegularExpression>

#include <memory>

#include <sys/socket.h>

using namespace Qt::StringLiterals;

namespace support {
namespace {

bool isComplete(const QByteArray& request)
{
    static const QRegularExpression contentLength(u"(?i)content-length: (\\d+)"_s);
    const qsizetype headersEnd = request.indexOf("\r\n\r\n");
    // Without a length the capture is empty and gives 0, so the request ends at its blank line.
    // With that line found at 96 and a length of 20, 120 bytes are needed.
    const int bodySize = contentLength.match(QString::fromLatin1(request)).captured(1).toInt();
    return headersEnd >= 0 && request.size() >= headersEnd + 4 + bodySize;
}

} // namespace

ScriptedServer::ScriptedServer()
{
    // Holds for the whole process, so that requests to the loopback address go straight to this
    // server.
    QNetworkProxy::setApplicationProxy(QNetworkProxy::NoProxy);
    // No port is given, so the system picks a free one, which address() reads back.
    _server.listen(QHostAddress::LocalHost);
    QObject::connect(&_server, &QTcpServer::newConnection, [this] {
        QTcpSocket* socket = _server.nextPendingConnection();
        QObject::connect(socket, &QTcpSocket::readyRead, [this, socket] { read(*socket); });
        // The socket is still emitting its signal here, so it is deleted later, from the event
        // loop.
        QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
    });
}

QString ScriptedServer::address(const QString& path) const
{
    return u"http://127.0.0.1:%1%2"_s.arg(_server.serverPort()).arg(path);
}

ScriptedServer::Behaviour ScriptedServer::answer(const QByteArray& body, const QByteArray& status)
{
    return [=](QTcpSocket& socket) {
        socket.write("HTTP/1.1 " + status + "\r\nConnection: close\r\nContent-Length: " +
                     QByteArray::number(body.size()) + "\r\n\r\n" + body);
        socket.disconnectFromHost();
    };
}

ScriptedServer::Behaviour ScriptedServer::reply(const QByteArray& response, Pace pace,
                                                Ending ending)
{
    return [=](QTcpSocket& socket) {
        const auto end = [&socket, ending] {
            if (ending == Ending::Close) {
                socket.disconnectFromHost();
                return;
            }
            // Closed at once, without lingering over what is unsent: the system resets it.
            socket.flush();
            const linger atOnce{.l_onoff = 1, .l_linger = 0};
            setsockopt(static_cast<int>(socket.socketDescriptor()), SOL_SOCKET, SO_LINGER, &atOnce,
                       sizeof atOnce);
            // Aborting discards what Qt still buffers, hence the flush before it. The linger
            // option has to be set while the descriptor is still open.
            socket.abort();
        };
        if (pace == Pace::AtOnce) {
            socket.write(response);
            end();
            return;
        }
        socket.setSocketOption(QAbstractSocket::LowDelayOption, 1);
        // Shared, because the connection below keeps its own copy of writeNext and both copies
        // have to advance one position.
        const auto next = std::make_shared<qsizetype>(0);
        const auto writeNext = [&socket, response, next, end] {
            if (*next < response.size())
                socket.write(response.sliced((*next)++, 1));
            else
                end();
        };
        QObject::connect(&socket, &QTcpSocket::bytesWritten, &socket, writeNext);
        // Starts the chain: each byte written triggers the next, and the signal after the last
        // byte ends the connection.
        writeNext();
    };
}

ScriptedServer::Behaviour ScriptedServer::endlessAnswer(const QByteArray& head,
                                                        const QByteArray& piece)
{
    return [this, head, piece](QTcpSocket& socket) {
        // Counts this connection alone, for the limit, while _sent adds up all of them.
        const auto sentHere = std::make_shared<qint64>(0);
        QObject::connect(&socket, &QTcpSocket::bytesWritten, &socket,
                         [this, &socket, piece, sentHere](qint64 bytes) {
                             _sent += bytes;
                             *sentHere += bytes;
                             // Waiting for an empty buffer keeps no more than one piece in memory.
                             // The limit is checked before a write, so the total can pass it by
                             // less than one piece.
                             if (socket.bytesToWrite() == 0 && *sentHere < endlessLimit)
                                 socket.write(piece);
                         });
        socket.write(head);
    };
}

void ScriptedServer::read(QTcpSocket& socket)
{
    // Peeking leaves the bytes in place, so the next signal sees the request from its start again.
    if (!isComplete(socket.peek(socket.bytesAvailable())))
        return;
    _requests.append(socket.readAll());
    // The path is the second word of the request line, as in "POST /call HTTP/1.1".
    const QString path = QString::fromLatin1(_requests.last().split(' ').value(1));
    if (const Behaviour behave = _behaviours.value(path))
        behave(socket);
}

} // namespace support
