#pragma once

#include "platform/webservice/ServiceDescription.h"
#include "platform/webservice/SoapCall.h"

namespace platform {

/// The SOAP 1.1 request that calls an operation. An XML argument travels as an XML value where the
/// operation takes one, and else as text. Throws Error when there are too many arguments.
[[nodiscard]] QByteArray writeEnvelope(const SoapOperation& operation,
                                       const QList<SoapArgument>& arguments);

/// The results or the fault in a SOAP 1.1 response. Throws Error when it is no such response.
[[nodiscard]] SoapAnswer readEnvelope(const QByteArray& response);

} // namespace platform
