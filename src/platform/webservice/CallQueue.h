#pragma once

#include "platform/webservice/HttpClient.h"
#include "platform/webservice/ServiceDescription.h"
#include "platform/webservice/SoapCall.h"

#include <QTimer>

#include <deque>
#include <memory>

namespace platform {

/// The calls on their way to one service, made one at a time so that they arrive in order.
///
/// It belongs to the application, so calls outlive the client that made them and stay ahead of
/// those of the next client.
class CallQueue : public QObject {
    Q_OBJECT

public:
    /// Empty until the description has been loaded; then it serves every call that shares it.
    using SharedDescription = std::shared_ptr<std::optional<ServiceDescription>>;

    struct Job {
        SharedDescription description;
        std::chrono::milliseconds timeout;
        std::optional<SoapCall> call; ///< None when only the description is wanted.
    };

    static constexpr qsizetype capacity = 256;

    /// The queue of the service that is described at the address.
    [[nodiscard]] static CallQueue& of(const QString& address);
    [[nodiscard]] static QList<CallQueue*> all();

    /// Only takes note: the network is first touched from the event loop. When the queue is full,
    /// the job that has waited longest fails.
    void add(Job job);

    /// The jobs that wait or are under way.
    [[nodiscard]] qsizetype size() const { return std::ssize(_waiting) + (_current ? 1 : 0); }

    /// Whether the service has let one request after another time out.
    [[nodiscard]] bool isSilent() const { return _timeoutsInARow > 1; }

signals:
    void jobFinished();

private:
    explicit CallQueue(QString address);

    void scheduleNext();
    void startNext();
    void loadDescription();
    void makeCall();
    void send(const QNetworkRequest& request, const std::optional<QByteArray>& body,
              HttpClient::Handler handler);
    void attempt(const std::function<void()>& step);
    void finish(const SoapAnswer& answer);

    QString _address;
    std::deque<Job> _waiting;
    std::optional<Job> _current;
    QTimer _nextTurn;
    HttpClient _http;
    bool _failing = false;
    bool _timedOut = false;
    int _timeoutsInARow = 0;
};

} // namespace platform
