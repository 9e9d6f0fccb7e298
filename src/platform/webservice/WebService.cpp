/*
 * Hands descriptions and calls as jobs to the queue of their address, which clients may share, and
 * lets a program without an event loop wait for those queues. A call goes to the queue of the
 * latest loadDescription(), so that one has to come first.
 */
#include "platform/webservice/WebService.h"

#include "platform/webservice/CallQueue.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QPointer>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace platform {
namespace {

// Silent queues do not hold the caller back. With a size of 0, one job left in another queue does.
void waitWhileQueuesExceed(qsizetype size)
{
    const auto isBehind = [size](const CallQueue* queue) {
        return queue->size() > size && !queue->isSilent();
    };
    while (std::ranges::any_of(CallQueue::all(), isBehind)) {
        QEventLoop loop;
        for (const CallQueue* queue : CallQueue::all())
            QObject::connect(queue, &CallQueue::jobFinished, &loop, &QEventLoop::quit);
        if (loop.exec() != 0)
            return; // The application has been told to quit.
    }
}

} // namespace

WebService::WebService(std::chrono::milliseconds timeout) : _timeout(timeout) {}

void WebService::loadDescription(const QString& address)
{
    _queue = &CallQueue::of(address);
    // A new object, not a reset of the old one, which jobs queued earlier were given.
    _description = std::make_shared<std::optional<ServiceDescription>>();
    _queue->add({_description, _timeout});
}

void WebService::call(const QString& operation, QList<SoapArgument> arguments,
                      SoapCallback callback)
{
    // The QPointer turns null when the client, and _lifetime with it, is destroyed.
    auto whileAlive = [alive = QPointer(&_lifetime),
                       hear = std::move(callback)](const SoapAnswer& answer) {
        if (alive && hear)
            hear(answer);
    };
    if (!_queue) {
        whileAlive({.failure = u"The service has no address."_s});
        return;
    }
    _queue->add(
        {_description, _timeout, SoapCall{operation, std::move(arguments), std::move(whileAlive)}});
}

void serveWebServices()
{
    QCoreApplication::processEvents();
    // Outside an event loop nothing else frees the replies that are done with.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    waitWhileQueuesExceed(CallQueue::capacity / 2);
}

void waitForWebServices()
{
    waitWhileQueuesExceed(0);
}

} // namespace platform
