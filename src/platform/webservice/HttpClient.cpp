#include "platform/webservice/HttpClient.h"

#include "platform/Error.h"
#include "platform/webservice/AnswerReader.h"

#include <QSslSocket>
#include <QTimer>

#include <utility>

#include <fcntl.h>
#include <unistd.h>
#ifdef Q_OS_LINUX
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#endif

using namespace Qt::StringLiterals;

namespace platform {
namespace {

/// More than any service needs, and few enough that a loop of redirects ends soon.
constexpr int maxRedirects = 5;

/// What a socket takes in at most before it is read. The rest waits in the system's buffers.
constexpr qint64 socketBufferSize = qint64{64} * 1024;

bool isFollowed(const QUrl& address)
{
    return address.scheme() == u"http" || address.scheme() == u"https";
}

bool isRedirect(int status)
{
    return status == 301 || status == 302 || status == 303 || status == 307 || status == 308;
}

/// A second hold on the socket of a connection. Qt reads a reset of the connection as its end, and
/// lets go of the socket; this one is kept, so that the system can still be asked which it was.
class SocketWatch {
public:
    explicit SocketWatch(qintptr socket)
        : _socket(socket < 0 ? -1 : ::fcntl(static_cast<int>(socket), F_DUPFD_CLOEXEC, 0))
    {}
    SocketWatch(const SocketWatch&) = delete;
    SocketWatch& operator=(const SocketWatch&) = delete;
    ~SocketWatch()
    {
        if (_socket >= 0)
            ::close(_socket);
    }

    /// Whether the other end reset the connection, rather than closing it. Where the system cannot
    /// say, it was closed.
    [[nodiscard]] bool wasReset() const
    {
#ifdef Q_OS_LINUX
        tcp_info info{};
        socklen_t size = sizeof info;
        // Closed by the other end alone, the connection waits for this end to close too.
        return _socket >= 0 && ::getsockopt(_socket, IPPROTO_TCP, TCP_INFO, &info, &size) == 0 &&
               info.tcpi_state == TCP_CLOSE;
#else
        return false;
#endif
    }

private:
    int _socket;
};

/// A request and its answer, and those of the redirects that it leads to, each over a connection
/// of its own.
class Exchange : public QObject {
public:
    Exchange(QObject* client, const QNetworkRequest& request, std::optional<QByteArray> body,
             std::chrono::milliseconds timeout, HttpClient::Handler handler)
        : QObject(client), _request(request), _body(std::move(body)), _handle(std::move(handler))
    {
        // For the whole exchange: a trickle of bytes must not hold it off for ever.
        _timer.setSingleShot(true);
        _timer.callOnTimeout(this, [this] {
            end({.failure = u"The service did not answer in time."_s, .timedOut = true});
        });
        _timer.start(timeout);
        // Both the first request and the handler go from a turn of the event loop of their own:
        // no failure reaches the handler before send() has returned, and a handler that ends the
        // client, and this with it, does so while no socket is in the middle of a signal.
        _nextTurn.setSingleShot(true);
        _nextTurn.callOnTimeout(this, [this] { _response ? tell() : open(_request.url()); });
        _nextTurn.start(0);
    }

private:
    void open(const QUrl& address)
    {
        drop();
        _address = address;
        _reader = {};
        _answer.clear();

        QSslSocket* const secure = address.scheme() == u"https" ? new QSslSocket(this) : nullptr;
        _socket = secure ? secure : new QTcpSocket(this);
        _socket->setReadBufferSize(socketBufferSize);
        connect(_socket, &QTcpSocket::connected, this,
                [this] { _watch.emplace(_socket->socketDescriptor()); });
        connect(_socket, &QTcpSocket::readyRead, this, [this] { attempt([this] { read(); }); });
        connect(_socket, &QTcpSocket::disconnected, this,
                [this] { attempt([this] { closed(); }); });
        connect(_socket, &QTcpSocket::errorOccurred, this, [this](QTcpSocket::SocketError error) {
            if (error != QTcpSocket::RemoteHostClosedError)
                end({.failure = _socket->errorString()});
        });

        const auto port = static_cast<quint16>(address.port(secure ? 443 : 80));
        if (secure) {
            connect(secure, &QSslSocket::encrypted, this, &Exchange::write);
            secure->connectToHostEncrypted(address.host(), port);
        } else {
            connect(_socket, &QTcpSocket::connected, this, &Exchange::write);
            _socket->connectToHost(address.host(), port);
        }
    }

    /// Lets go of the connection, if there is one.
    void drop()
    {
        if (_socket) {
            _socket->disconnect(this);
            _socket->abort();
            _socket->deleteLater();
            _socket = nullptr;
        }
        _watch.reset();
    }

    void write()
    {
        QByteArray target =
            _address.toEncoded(QUrl::RemoveScheme | QUrl::RemoveAuthority | QUrl::RemoveFragment);
        if (!target.startsWith('/'))
            target.prepend('/');
        QByteArray head =
            (_body ? "POST " : "GET ") + target + " HTTP/1.1\r\nHost: " +
            _address.adjusted(QUrl::RemoveUserInfo).authority(QUrl::FullyEncoded).toLatin1() +
            "\r\n";
        for (const QByteArray& name : _request.rawHeaderList())
            head += name + ": " + _request.rawHeader(name) + "\r\n";
        if (!_address.userName().isEmpty()) {
            const QString credentials =
                _address.userName(QUrl::FullyDecoded) + ':' + _address.password(QUrl::FullyDecoded);
            head += "Authorization: Basic " + credentials.toUtf8().toBase64() + "\r\n";
        }
        if (_body)
            head += "Content-Length: " + QByteArray::number(_body->size()) + "\r\n";
        // Nothing is unpacked, so a small answer cannot swell into a huge one.
        head += "Accept-Encoding: identity\r\nConnection: close\r\n\r\n";
        _socket->write(head + _body.value_or(QByteArray()));
    }

    /// Reads what has arrived, and says whether that completed the answer.
    bool read()
    {
        while (_socket->bytesAvailable() > 0) {
            // The one bound on what a server can make this client hold, however it frames its
            // answer: past it nothing more is read, and the connection is dropped.
            if (_received >= HttpClient::maxAnswerSize)
                throw Error(u"The answer is too long."_s);
            const QByteArray bytes = _socket->read(HttpClient::maxAnswerSize - _received);
            _received += bytes.size();
            _reader.take(bytes);
            if (readOn())
                return true;
        }
        return false;
    }

    void closed()
    {
        if (read())
            return;
        _reader.end(_watch && _watch->wasReset() ? AnswerReader::Ending::Reset
                                                 : AnswerReader::Ending::Closed);
        readOn();
    }

    /// Takes in what the reader makes of what it was given, and says whether the answer is
    /// complete.
    bool readOn()
    {
        while (true) {
            const AnswerReader::Step step = _reader.next();
            switch (step.kind) {
            case AnswerReader::Step::NeedMore:
                return false;
            case AnswerReader::Step::Head:
                break;
            case AnswerReader::Step::Body:
                _answer += step.body;
                break;
            case AnswerReader::Step::Complete:
                answered();
                return true;
            case AnswerReader::Step::Failed:
                throw Error(step.failure);
            }
        }
    }

    void answered()
    {
        const AnswerHead& head = _reader.head();
        const QByteArray location = head.fields.value("location");
        if (isRedirect(head.status) && !location.isEmpty()) {
            follow(head, _address.resolved(QUrl::fromEncoded(location)));
        } else if (head.status >= 300) {
            end({.body = _answer,
                 .failure = u"The service answered %1 %2."_s.arg(head.status).arg(head.reason)});
        } else {
            end({.body = _answer});
        }
    }

    void follow(const AnswerHead& head, const QUrl& address)
    {
        // Only these two keep the method and the body. Followed, any other would get a page in
        // place of the post, and its answer would pass for that of a call never delivered.
        if (_body && head.status != 307 && head.status != 308)
            throw Error(
                u"The service redirected the call with %1 %2, which would drop its document."_s
                    .arg(head.status)
                    .arg(head.reason));
        if (++_redirects > maxRedirects)
            throw Error(u"The service redirected too often."_s);
        if (!isFollowed(address) || (_address.scheme() == u"https" && address.scheme() == u"http"))
            throw Error(u"Only a redirect to the same protocol or to https is followed."_s);
        open(address);
    }

    void attempt(const std::function<void()>& step)
    {
        try {
            step();
        } catch (const Error& error) {
            end({.failure = error.message()});
        }
    }

    /// Ends the exchange with the response, which the handler hears in the next turn.
    void end(const HttpResponse& response)
    {
        if (_response)
            return;
        _response = response;
        _timer.stop();
        drop();
        _nextTurn.start(0);
    }

    void tell()
    {
        deleteLater();
        // The handler may end the client, and this with it: what it is given must outlive both.
        const HttpClient::Handler handle = std::exchange(_handle, {});
        const HttpResponse response = std::move(*_response);
        handle(response);
    }

    QNetworkRequest _request;
    std::optional<QByteArray> _body;
    HttpClient::Handler _handle;
    QTimer _timer;
    QTimer _nextTurn;
    QUrl _address;
    QTcpSocket* _socket = nullptr;
    std::optional<SocketWatch> _watch;
    AnswerReader _reader;
    QByteArray _answer;
    qint64 _received = 0;
    int _redirects = 0;
    std::optional<HttpResponse> _response;
};

} // namespace

void HttpClient::send(const QNetworkRequest& request, const std::optional<QByteArray>& body,
                      std::chrono::milliseconds timeout, Handler handler)
{
    if (!isFollowed(request.url()))
        throw Error(u"Only http and https addresses are followed."_s);
    new Exchange(&_exchanges, request, body, timeout, std::move(handler));
}

} // namespace platform
