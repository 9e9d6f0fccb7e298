#include "platform/webservice/HttpClient.h"

#include "platform/Error.h"

#include <QSslSocket>
#include <QTimer>

#include <utility>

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

Error notHttp()
{
    return Error(u"The answer is not HTTP."_s);
}

struct Answer {
    int status = 0;
    QString reason;
    QHash<QByteArray, QByteArray> fields; ///< By their names in lower case.
    QByteArray body;
};

/// Reads an HTTP/1 answer as it arrives, framed by its length, in chunks or by the end of the
/// connection. Throws Error for what is no such answer.
class AnswerReader {
public:
    /// Takes what has arrived, and says whether the answer is complete.
    bool read(QByteArrayView bytes)
    {
        _unread.append(bytes);
        while (_stage != Stage::Done && step()) {
        }
        _unread.remove(0, _at);
        _searched -= _at;
        _at = 0;
        return _stage == Stage::Done;
    }

    /// Says whether the answer is complete, now that the connection has ended.
    bool end()
    {
        if (_stage == Stage::Body && !_left)
            _stage = Stage::Done;
        return _stage == Stage::Done;
    }

    [[nodiscard]] const Answer& answer() const { return _answer; }

private:
    enum class Stage { Head, Body, ChunkSize, ChunkEnd, Trailer, Done };

    /// Takes the next step, if enough has arrived for it.
    bool step()
    {
        if (_stage == Stage::Body)
            return readBody();

        const std::optional<QByteArray> line = take(_stage == Stage::Head ? "\r\n\r\n" : "\r\n");
        if (!line)
            return false;
        if (_stage == Stage::Head) {
            readHead(*line);
        } else if (_stage == Stage::ChunkSize) {
            const qsizetype extension = line->indexOf(';');
            bool isNumber = false;
            _left = line->first(extension < 0 ? line->size() : extension)
                        .trimmed()
                        .toLongLong(&isNumber, 16);
            if (!isNumber || *_left < 0)
                throw notHttp();
            _stage = *_left > 0 ? Stage::Body : Stage::Trailer;
        } else if (_stage == Stage::ChunkEnd) {
            if (!line->isEmpty())
                throw notHttp();
            _stage = Stage::ChunkSize;
        } else if (line->isEmpty()) {
            _stage = Stage::Done; // The end of the trailer fields, which are not needed.
        }
        return true;
    }

    /// What comes before the next end marker, if it has arrived. A long head or line that
    /// trickles in is searched only once.
    std::optional<QByteArray> take(QByteArrayView end)
    {
        const qsizetype found = _unread.indexOf(end, std::max(_at, _searched - end.size() + 1));
        if (found < 0) {
            _searched = _unread.size();
            return std::nullopt;
        }
        QByteArray taken = _unread.sliced(_at, found - _at);
        _at = _searched = found + end.size();
        return taken;
    }

    void readHead(const QByteArray& head)
    {
        QByteArrayList lines = head.split('\n');
        for (QByteArray& line : lines) {
            if (line.endsWith('\r'))
                line.chop(1);
        }
        const QByteArray& statusLine = lines.first();
        bool isNumber = false;
        _answer.status = statusLine.mid(9, 3).toInt(&isNumber);
        if (!statusLine.startsWith("HTTP/1.") || statusLine.size() < 12 || statusLine[8] != ' ' ||
            !isNumber || _answer.status < 100)
            throw notHttp();
        // An interim answer: the real one follows.
        if (_answer.status < 200)
            return;

        _answer.reason = QString::fromLatin1(statusLine.mid(13)).simplified();
        for (const QByteArray& line : std::as_const(lines).sliced(1)) {
            const qsizetype colon = line.indexOf(':');
            if (colon <= 0)
                throw notHttp();
            QByteArray& field = _answer.fields[line.first(colon).trimmed().toLower()];
            field += (field.isEmpty() ? "" : ", ") + line.sliced(colon + 1).trimmed();
        }

        if (const QByteArray coding = _answer.fields.value("transfer-encoding");
            !coding.isEmpty()) {
            if (coding.toLower() != "chunked")
                throw Error(u"The answer comes in an encoding that is not understood."_s);
            _chunked = true;
            _stage = Stage::ChunkSize;
        } else if (_answer.status == 204 || _answer.status == 304) {
            _stage = Stage::Done;
        } else if (_answer.fields.contains("content-length")) {
            _left = _answer.fields.value("content-length").toLongLong(&isNumber);
            if (!isNumber || *_left < 0)
                throw notHttp();
            _stage = *_left > 0 ? Stage::Body : Stage::Done;
        } else {
            _stage = Stage::Body; // Until the connection ends.
        }
    }

    bool readBody()
    {
        const qsizetype arrived = _unread.size() - _at;
        const qsizetype taken = _left ? std::min(*_left, qint64{arrived}) : arrived;
        if (taken == 0)
            return false;
        _answer.body += QByteArrayView(_unread).sliced(_at, taken);
        _at += taken;
        if (_left && (*_left -= taken) == 0)
            _stage = _chunked ? Stage::ChunkEnd : Stage::Done;
        return true;
    }

    Answer _answer;
    Stage _stage = Stage::Head;
    bool _chunked = false;
    std::optional<qint64> _left; ///< Of the body or of its chunk; none when it runs to the end.
    QByteArray _unread;
    qsizetype _at = 0;
    qsizetype _searched = 0;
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
        // Only from the event loop, so that not even a failure reaches the handler before send()
        // has returned.
        QMetaObject::invokeMethod(
            this,
            [this] {
                if (_handle)
                    open(_request.url());
            },
            Qt::QueuedConnection);
    }

private:
    void open(const QUrl& address)
    {
        if (_socket) {
            _socket->disconnect(this);
            _socket->abort();
            _socket->deleteLater();
        }
        _address = address;
        _reader = {};

        QSslSocket* const secure = address.scheme() == u"https" ? new QSslSocket(this) : nullptr;
        _socket = secure ? secure : new QTcpSocket(this);
        _socket->setReadBufferSize(socketBufferSize);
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
            if (_reader.read(bytes)) {
                answered();
                return true;
            }
        }
        return false;
    }

    void closed()
    {
        if (read())
            return;
        if (!_reader.end())
            throw Error(u"The connection was closed before the answer was complete."_s);
        answered();
    }

    void answered()
    {
        const Answer& answer = _reader.answer();
        const QByteArray location = answer.fields.value("location");
        if (isRedirect(answer.status) && !location.isEmpty()) {
            follow(answer.status, _address.resolved(QUrl::fromEncoded(location)));
        } else if (answer.status >= 300) {
            end({.body = answer.body,
                 .failure =
                     u"The service answered %1 %2."_s.arg(answer.status).arg(answer.reason)});
        } else {
            end({.body = answer.body});
        }
    }

    void follow(int status, const QUrl& address)
    {
        if (++_redirects > maxRedirects)
            throw Error(u"The service redirected too often."_s);
        if (!isFollowed(address) || (_address.scheme() == u"https" && address.scheme() == u"http"))
            throw Error(u"Only a redirect to the same protocol or to https is followed."_s);
        // As browsers do: only these two keep the method and the body.
        if (status != 307 && status != 308)
            _body.reset();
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

    void end(const HttpResponse& response)
    {
        if (!_handle)
            return;
        _timer.stop();
        if (_socket) {
            _socket->disconnect(this);
            _socket->abort();
        }
        deleteLater();
        // The handler may end the client, and this with it.
        const HttpClient::Handler handle = std::exchange(_handle, {});
        handle(response);
    }

    QNetworkRequest _request;
    std::optional<QByteArray> _body;
    HttpClient::Handler _handle;
    QTimer _timer;
    QUrl _address;
    QTcpSocket* _socket = nullptr;
    AnswerReader _reader;
    qint64 _received = 0;
    int _redirects = 0;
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
