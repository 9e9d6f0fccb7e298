#pragma once

#include <QNetworkAccessManager>
#include <QNetworkRequest>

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
class HttpClient {
public:
    using Handler = std::function<void(const HttpResponse&)>;

    static constexpr qint64 maxBodySize = qint64{1024} * 1024;

    /// Gets the address or, given a body, posts it there. The handler is called once, from the
    /// event loop, when the timeout has passed at the latest. Throws Error for any other scheme.
    void send(QNetworkRequest request, const std::optional<QByteArray>& body,
              std::chrono::milliseconds timeout, Handler handler);

private:
    QNetworkAccessManager _network;
};

} // namespace platform
