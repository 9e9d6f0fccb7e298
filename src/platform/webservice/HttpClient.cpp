#include "platform/webservice/HttpClient.h"

#include "platform/Error.h"

#include <QNetworkReply>
#include <QTimer>

using namespace Qt::StringLiterals;

namespace platform {
namespace {

HttpResponse responseOf(QNetworkReply& reply)
{
    if (reply.error() == QNetworkReply::NoError)
        return {.body = reply.readAll()};
    return {.body = reply.readAll(), .failure = reply.errorString()};
}

/// Sees a reply through to its end, or cuts it short.
void await(QNetworkReply* reply, std::chrono::milliseconds timeout, HttpClient::Handler handler)
{
    // Not the reply's own transfer timeout: a trickle of bytes would hold that off for ever.
    auto* timer = new QTimer(reply);
    const auto end = [reply, timer, handle = std::move(handler)](const HttpResponse& response) {
        timer->stop();
        reply->disconnect(timer);
        reply->abort();
        reply->deleteLater();
        handle(response);
    };

    timer->callOnTimeout(timer, [end] {
        end({.failure = u"The service did not answer in time."_s, .timedOut = true});
    });
    QObject::connect(reply, &QNetworkReply::readyRead, timer, [reply, end] {
        if (reply->bytesAvailable() > HttpClient::maxBodySize)
            end({.failure = u"The answer is too long."_s});
    });
    QObject::connect(reply, &QNetworkReply::finished, timer,
                     [reply, end] { end(responseOf(*reply)); });
    reply->setReadBufferSize(2 * HttpClient::maxBodySize);
    timer->start(timeout);
}

} // namespace

void HttpClient::send(QNetworkRequest request, const std::optional<QByteArray>& body,
                      std::chrono::milliseconds timeout, Handler handler)
{
    const QString scheme = request.url().scheme();
    if (scheme != u"http" && scheme != u"https")
        throw Error(u"Only http and https addresses are followed."_s);

    // This policy follows a redirect to http or https only, and never from https to http.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         QNetworkRequest::NoLessSafeRedirectPolicy);
    // Nothing is unpacked, so a small answer cannot swell into a huge one.
    request.setRawHeader("Accept-Encoding", "identity");
    await(body ? _network.post(request, *body) : _network.get(request), timeout,
          std::move(handler));
}

} // namespace platform
