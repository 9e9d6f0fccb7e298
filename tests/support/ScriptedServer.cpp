#include "support/ScriptedServer.h"

#include <QNetworkProxy>
#include <QRegularExpression>

using namespace Qt::StringLiterals;

// A program that talks to a server which never answers ends with a request still under way, and Qt
// Network does not always free that one. The leak sanitizer looks this function up by name.
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libQt6Network";
}

namespace support {
namespace {

bool isComplete(const QByteArray& request)
{
    static const QRegularExpression contentLength(u"(?i)content-length: (\\d+)"_s);
    const qsizetype headersEnd = request.indexOf("\r\n\r\n");
    const int bodySize = contentLength.match(QString::fromLatin1(request)).captured(1).toInt();
    return headersEnd >= 0 && request.size() >= headersEnd + 4 + bodySize;
}

} // namespace

ScriptedServer::ScriptedServer()
{
    QNetworkProxy::setApplicationProxy(QNetworkProxy::NoProxy);
    _server.listen(QHostAddress::LocalHost);
    QObject::connect(&_server, &QTcpServer::newConnection, [this] {
        QTcpSocket* socket = _server.nextPendingConnection();
        QObject::connect(socket, &QTcpSocket::readyRead, [this, socket] { read(*socket); });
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

ScriptedServer::Behaviour ScriptedServer::endlessBody()
{
    return [](QTcpSocket& socket) {
        QObject::connect(&socket, &QTcpSocket::bytesWritten, [&socket] {
            if (socket.bytesToWrite() == 0)
                socket.write(QByteArray(65'536, ' '));
        });
        socket.write("HTTP/1.1 200 OK\r\n\r\n");
    };
}

void ScriptedServer::read(QTcpSocket& socket)
{
    if (!isComplete(socket.peek(socket.bytesAvailable())))
        return;
    _requests.append(socket.readAll());
    const QString path = QString::fromLatin1(_requests.last().split(' ').value(1));
    if (const Behaviour behave = _behaviours.value(path))
        behave(socket);
}

} // namespace support
