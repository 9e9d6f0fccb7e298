#pragma once

#include "platform/webservice/Xml.h"

#include <functional>
#include <optional>

namespace platform {

/// A value that is handed to an operation.
struct SoapArgument {
    QString text;
    bool isXml = false; ///< The text is one well-formed element, without an XML declaration.
};

/// What came of a call.
struct SoapAnswer {
    QList<XmlElement> results;
    std::optional<QString> failure;
};

using SoapCallback = std::function<void(const SoapAnswer&)>;

/// A call of an operation by its name, with its arguments in order.
struct SoapCall {
    QString operation;
    QList<SoapArgument> arguments;
    SoapCallback callback;
};

} // namespace platform
