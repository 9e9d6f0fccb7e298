#pragma once

#include "platform/webservice/SoapCall.h"

#include <QObject>

#include <chrono>
#include <memory>

namespace platform {

class CallQueue;
class ServiceDescription;

/// A client of a SOAP service. It never waits and never throws: requests go out from the event
/// loop, and a failure is an answer like any other.
///
/// Calls to one service arrive in the order in which they were made, whichever client made them.
/// They still go out when their client is gone, but their callbacks are then not called.
class WebService {
public:
    /// The timeout holds for each request: that for the description, and that of a call.
    explicit WebService(std::chrono::milliseconds timeout = std::chrono::seconds(10));

    /// Loads, anew, the WSDL description that the calls from now on go by.
    void loadDescription(const QString& address);

    /// Calls an operation. The callback, if any, hears the answer to this call, once. It is called
    /// from the event loop, unless no description was asked for or the call is crowded out.
    void call(const QString& operation, QList<SoapArgument> arguments, SoapCallback callback = {});

private:
    std::chrono::milliseconds _timeout;
    CallQueue* _queue = nullptr;
    std::shared_ptr<std::optional<ServiceDescription>> _description;
    QObject _lifetime;
};

/// For a program without an event loop: lets calls go out, and holds the caller back only while
/// more of them could crowd out those that wait.
void serveWebServices();

/// For a program about to exit: returns when every call has been made, but for those to a service
/// that has stopped answering.
void waitForWebServices();

} // namespace platform
