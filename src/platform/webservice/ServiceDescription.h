#pragma once

#include "platform/webservice/Xml.h"

#include <QUrl>

#include <memory>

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
    ~ServiceDescription();
    Q_DISABLE_COPY_MOVE(ServiceDescription)

    /// Throws Error when the service offers no such operation in a style that is understood.
    [[nodiscard]] SoapOperation operation(const QString& name) const;

private:
    class Definitions;
    std::unique_ptr<const Definitions> _definitions;
};

} // namespace platform
