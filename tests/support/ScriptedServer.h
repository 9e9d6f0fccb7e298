#pragma once

#include <QHash>
#include <QTcpServer>
#include <QTcpSocket>

#include <functional>

namespace support {

/// A loopback HTTP server that behaves, or misbehaves, as a test tells it to. A request for a path
/// that it was told nothing about is never answered.
class ScriptedServer {
public:
    using Behaviour = std::function<void(QTcpSocket&)>;

    ScriptedServer();

    [[nodiscard]] QString address(const QString& path) const;
    void on(const QString& path, Behaviour behaviour) { _behaviours[path] = std::move(behaviour); }

    /// Every request so far, with its headers.
    [[nodiscard]] const QByteArrayList& requests() const { return _requests; }

    /// A complete response. Further headers may follow the status, each after a line break.
    [[nodiscard]] static Behaviour answer(const QByteArray& body,
                                          const QByteArray& status = "200 OK");

    enum class Pace { AtOnce, ByteByByte };
    enum class Ending { Close, Reset };

    /// The response as it stands, head and all, and then the end of the connection.
    [[nodiscard]] static Behaviour reply(const QByteArray& response, Pace pace = Pace::AtOnce,
                                         Ending ending = Ending::Close);

    /// The head, and then the piece over and over: an answer without end, as far as a client can
    /// tell. It stops by itself once it has sent the limit, and then waits to be closed.
    [[nodiscard]] Behaviour endlessAnswer(const QByteArray& head, const QByteArray& piece);
    static constexpr qint64 endlessLimit = qint64{64} * 1024 * 1024;

    /// What the endless answers have sent so far, in all.
    [[nodiscard]] qint64 sent() const { return _sent; }

private:
    void read(QTcpSocket& socket);

    QHash<QString, Behaviour> _behaviours;
    QByteArrayList _requests;
    qint64 _sent = 0;
    QTcpServer _server;
};

} // namespace support
