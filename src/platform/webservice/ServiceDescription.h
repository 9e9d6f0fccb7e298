#pragma once

#include "platform/webservice/Xml.h"

#include <QUrl>

namespace platform {

/// Where an operation is called, and how its request is laid out.
struct SoapOperation {
    struct Parameter {
        XmlName name;
        bool takesXml = false;
    };

    QUrl endpoint;
    QString soapAction;
    XmlName wrapper;
    QList<Parameter> parameters;
};

/// A self-contained WSDL 1.1 description, as far as it tells how to call a service over SOAP 1.1
/// in the document/literal wrapped or the rpc/literal style.
class ServiceDescription {
public:
    /// Throws Error when the document is no description.
    explicit ServiceDescription(const QByteArray& document);

    /// Throws Error when the service offers no such operation in a style that is understood.
    [[nodiscard]] SoapOperation operation(const QString& name) const;

private:
    XmlElement _definitions;
};

} // namespace platform
