#pragma once

#include <QNetworkRequest>
#include <QObject>

#include <chrono>
#include <functional>
#include <optional>

namespace platform {

/// How an exchange with a server ended. A failure may come with a body that explains it.
struct HttpResponse {
    QByteArray body;
    std::optional<QString> failure;
    bool timedOut = false;
};

/// Talks http and https, and nothing else, to servers that may be slow or hostile.
///
/// It reads the connection itself, HTTP/1.1 with a connection for each request, so that it counts
/// every byte that a server sends: Qt Network reads some answers, such as a challenge for a
/// password, to their end before the caller hears of them.
class HttpClient {
public:
    using Handler = std::function<void(const HttpResponse&)>;

    /// What is read of one exchange at most, its head, framing and redirects included. Past it the
    /// answer is too long, however it is framed.
    static constexpr qint64 maxAnswerSize = qint64{1024} * 1024;

    /// Gets the address or, given a body, posts it there, with the request's headers. The handler
    /// is called once, from the event loop, when the timeout has passed at the latest, unless the
    /// client is gone by then; it may end the client, and still read what it was given. Throws
    /// Error for any scheme but http and https.
    void send(const QNetworkRequest& request, const std::optional<QByteArray>& body,
              std::chrono::milliseconds timeout, Handler handler);

private:
    QObject _exchanges;
};

} // namespace platform
