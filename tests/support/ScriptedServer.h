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
    [[nodiscard]] static Behaviour endlessBody();

private:
    void read(QTcpSocket& socket);

    QHash<QString, Behaviour> _behaviours;
    QByteArrayList _requests;
    QTcpServer _server;
};

} // namespace support
