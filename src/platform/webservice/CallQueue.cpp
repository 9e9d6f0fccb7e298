/*
 * Carries the jobs of one address through a chain of callbacks on the event loop. add() queues a
 * job, and a zero timer leads to startNext(), which loads the description if it is still empty and
 * then makes the call. finish() ends the job, failed or not, and arms the timer for the next.
 * While _current is set the timer is held back, so a path that began in startNext() must end in
 * finish(), or the queue stands still. attempt() turns an Error thrown on the way into the job's
 * failure.
 */
#include "platform/webservice/CallQueue.h"

#include "platform/Error.h"
#include "platform/webservice/Envelope.h"

#include <QCoreApplication>
#include <QLoggingCategory>

#include <utility>

using namespace Qt::StringLiterals;

namespace platform {
namespace {

Q_LOGGING_CATEGORY(webServiceLog, "tallyo.webservice")

void tell(const CallQueue::Job& job, const SoapAnswer& answer)
{
    if (!job.call)
        return;
    try {
        // An exception from the callback stops here, so finish() still goes on to emit
        // jobFinished().
        job.call->callback(answer);
    } catch (const std::exception&) {
        qCWarning(webServiceLog) << "The answer to" << job.call->operation << "was not handled";
    }
}

SoapAnswer answerIn(const HttpResponse& response)
{
    // An operation without a result may be answered with no envelope at all.
    if (response.body.isEmpty())
        return {.failure = response.failure};

    SoapAnswer answer = readEnvelope(response.body);
    // A fault read from the envelope wins over the failure of the transport: with status 500 and a
    // fault inside, the caller gets the fault's text.
    return answer.failure || !response.failure ? answer : SoapAnswer{.failure = response.failure};
}

} // namespace

CallQueue::CallQueue(QString address)
    : QObject(QCoreApplication::instance()), _address(std::move(address))
{
    _nextTurn.setSingleShot(true);
    _nextTurn.callOnTimeout(this, &CallQueue::startNext);
}

CallQueue& CallQueue::of(const QString& address)
{
    for (CallQueue* queue : all()) {
        if (queue->_address == address)
            return *queue;
    }
    return *new CallQueue(address);
}

QList<CallQueue*> CallQueue::all()
{
    return QCoreApplication::instance()->findChildren<CallQueue*>(Qt::FindDirectChildrenOnly);
}

void CallQueue::add(Job job)
{
    // A call loads its own description, so a job that would only do that need not keep a place.
    if (!_waiting.empty() && !_waiting.back().call &&
        _waiting.back().description == job.description)
        _waiting.pop_back();
    _waiting.push_back(std::move(job));
    scheduleNext();

    if (std::ssize(_waiting) > capacity) {
        // Taken out before it is told, since its callback may add to this queue.
        const Job oldest = std::move(_waiting.front());
        _waiting.pop_front();
        tell(oldest, {.failure = u"Too many calls were waiting."_s});
    }
}

void CallQueue::scheduleNext()
{
    if (!_current && !_waiting.empty() && !_nextTurn.isActive())
        _nextTurn.start(0);
}

void CallQueue::startNext()
{
    _current = std::move(_waiting.front());
    _waiting.pop_front();
    attempt([this] { _current->description->has_value() ? makeCall() : loadDescription(); });
}

void CallQueue::loadDescription()
{
    send(QNetworkRequest(QUrl(_address)), std::nullopt, [this](const HttpResponse& response) {
        if (response.failure)
            throw Error(*response.failure);
        // Every job that shares this pointer now skips the load; after a failed response it stays
        // empty, and the next job tries again.
        _current->description->emplace(response.body);
        makeCall();
    });
}

void CallQueue::makeCall()
{
    if (!_current->call) {
        finish({});
        return;
    }
    const SoapCall& call = *_current->call;
    const SoapOperation operation = _current->description->value().operation(call.operation);

    // A relative endpoint keeps the host and any user name and password of the description's
    // address; an absolute one replaces them.
    QNetworkRequest request(QUrl(_address).resolved(operation.endpoint));
    request.setHeader(QNetworkRequest::ContentTypeHeader, u"text/xml; charset=utf-8"_s);
    // Simplified, so that a line break in the description cannot add a header.
    request.setRawHeader("SOAPAction", '"' + operation.soapAction.simplified().toUtf8() + '"');
    send(request, writeEnvelope(operation, call.arguments),
         [this](const HttpResponse& response) { finish(answerIn(response)); });
}

void CallQueue::send(const QNetworkRequest& request, const std::optional<QByteArray>& body,
                     HttpClient::Handler handler)
{
    _http.send(request, body, _current->timeout,
               [this, handle = std::move(handler)](const HttpResponse& response) {
                   _timedOut = response.timedOut;
                   attempt([&] { handle(response); });
               });
}

void CallQueue::attempt(const std::function<void()>& step)
{
    try {
        step();
    } catch (const Error& error) {
        finish({.failure = error.message()});
    }
}

void CallQueue::finish(const SoapAnswer& answer)
{
    // Once for each outage, and without the reason or the address: either may quote a password.
    if (answer.failure && !_failing)
        qCWarning(webServiceLog) << "Calls to" << QUrl(_address).host() << "are failing";
    _failing = answer.failure.has_value();
    // Two timeouts in a row make 2, and isSilent() true; a job that ends otherwise sets it back to
    // 0.
    _timeoutsInARow = std::exchange(_timedOut, false) ? _timeoutsInARow + 1 : 0;

    // Emptied before the callback runs, so that size() no longer counts this job and the next can
    // be scheduled.
    const Job finished = *std::exchange(_current, std::nullopt);
    scheduleNext();
    tell(finished, answer);
    emit jobFinished();
}

} // namespace platform
