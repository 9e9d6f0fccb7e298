#include "platform/webservice/ServiceDescription.h"

#include "platform/Error.h"

#include <algorithm>
#include <optional>

using namespace Qt::StringLiterals;

namespace platform {
namespace {

XmlName wsdl(const QString& local)
{
    return {u"http://schemas.xmlsoap.org/wsdl/"_s, local};
}

XmlName soap(const QString& local)
{
    return {u"http://schemas.xmlsoap.org/wsdl/soap/"_s, local};
}

XmlName xsd(const QString& local)
{
    return {u"http://www.w3.org/2001/XMLSchema"_s, local};
}

QString nameOf(const XmlElement& element)
{
    return element.attributes.value(u"name"_s);
}

QList<XmlElement> childrenOf(const XmlElement& parent, const XmlName& kind)
{
    QList<XmlElement> found;
    std::ranges::copy_if(parent.children, std::back_inserter(found),
                         [&](const XmlElement& child) { return child.name == kind; });
    return found;
}

const XmlElement* findNamed(const XmlElement& parent, const XmlName& kind, const QString& name)
{
    const auto found = std::ranges::find_if(parent.children, [&](const XmlElement& child) {
        return child.name == kind && nameOf(child) == name;
    });
    return found == parent.children.end() ? nullptr : &*found;
}

const XmlElement& required(const XmlElement* element)
{
    if (!element)
        throw Error(u"The service description is incomplete."_s);
    return *element;
}

/// The message, port type or binding that an attribute of `referrer` names.
const XmlElement& definition(const XmlElement& definitions, const QString& kind,
                             const XmlElement& referrer, const QString& attribute)
{
    return required(findNamed(definitions, wsdl(kind), referrer.reference(attribute).local));
}

/// The schemas of a description, which say what the parts of a message hold.
class Schemas {
public:
    explicit Schemas(const XmlElement& definitions)
    {
        if (const XmlElement* types = definitions.child(wsdl(u"types"_s)))
            _schemas = childrenOf(*types, xsd(u"schema"_s));
    }

    /// Whether an element or a part holds elements rather than text.
    [[nodiscard]] bool takesXml(const XmlElement& declaration) const
    {
        if (!declaration.attributes.contains(u"type"_s))
            return !declaration.child(xsd(u"simpleType"_s));
        const XmlName type = declaration.reference(u"type"_s);
        return type == xsd(u"anyType"_s) || find(u"complexType"_s, type).declaration;
    }

    /// The elements inside the element that wraps a request.
    [[nodiscard]] QList<SoapOperation::Parameter> parametersOf(const XmlName& wrapper) const
    {
        const auto [schema, type] = typeOf(wrapper);
        const XmlElement* group = required(type).child(xsd(u"sequence"_s));
        if (!group)
            group = type->child(xsd(u"all"_s));
        if (!group)
            return {};

        QList<SoapOperation::Parameter> parameters;
        for (const XmlElement& element : childrenOf(*group, xsd(u"element"_s)))
            parameters.append(parameter(*schema, element));
        return parameters;
    }

private:
    struct Found {
        const XmlElement* schema = nullptr;
        const XmlElement* declaration = nullptr;
    };

    static QString namespaceOf(const XmlElement& schema)
    {
        return schema.attributes.value(u"targetNamespace"_s);
    }

    [[nodiscard]] Found find(const QString& kind, const XmlName& name) const
    {
        for (const XmlElement& schema : _schemas) {
            if (namespaceOf(schema) != name.namespaceUri)
                continue;
            if (const XmlElement* declaration = findNamed(schema, xsd(kind), name.local))
                return {&schema, declaration};
        }
        return {};
    }

    [[nodiscard]] Found typeOf(const XmlName& elementName) const
    {
        const auto [schema, element] = find(u"element"_s, elementName);
        if (const XmlElement* ownType = required(element).child(xsd(u"complexType"_s)))
            return {schema, ownType};
        return find(u"complexType"_s, element->reference(u"type"_s));
    }

    [[nodiscard]] SoapOperation::Parameter parameter(const XmlElement& schema,
                                                     const XmlElement& element) const
    {
        if (element.attributes.contains(u"ref"_s)) {
            const XmlName name = element.reference(u"ref"_s);
            return {name, takesXml(required(find(u"element"_s, name).declaration))};
        }
        const QString form =
            element.attributes.value(u"form"_s, schema.attributes.value(u"elementFormDefault"_s));
        return {{form == u"qualified" ? namespaceOf(schema) : QString(), nameOf(element)},
                takesXml(element)};
    }

    QList<XmlElement> _schemas;
};

/// The parts of the message with which an operation of a binding is called.
QList<XmlElement> inputParts(const XmlElement& definitions, const XmlElement& binding,
                             const QString& operationName)
{
    const XmlElement& portType = definition(definitions, u"portType"_s, binding, u"type"_s);
    const XmlElement& operation =
        required(findNamed(portType, wsdl(u"operation"_s), operationName));
    const XmlElement& input = required(operation.child(wsdl(u"input"_s)));
    return childrenOf(definition(definitions, u"message"_s, input, u"message"_s), wsdl(u"part"_s));
}

SoapOperation readOperation(const XmlElement& definitions, const XmlElement& binding,
                            const XmlElement& bound)
{
    const XmlElement& input = required(bound.child(wsdl(u"input"_s)));
    const XmlElement& body = required(input.child(soap(u"body"_s)));
    if (body.attributes.value(u"use"_s) == u"encoded")
        throw Error(u"The service wants SOAP encoding, which is not supported."_s);

    // What the operation does not say for itself, its binding says.
    auto settings = required(binding.child(soap(u"binding"_s))).attributes;
    if (const XmlElement* own = bound.child(soap(u"operation"_s)))
        settings.insert(own->attributes);

    const Schemas schemas(definitions);
    const QList<XmlElement> parts = inputParts(definitions, binding, nameOf(bound));
    SoapOperation operation{.soapAction = settings.value(u"soapAction"_s)};
    if (settings.value(u"style"_s) == u"rpc") {
        operation.wrapper = {body.attributes.value(u"namespace"_s), nameOf(bound)};
        for (const XmlElement& part : parts)
            operation.parameters.append({{{}, nameOf(part)}, schemas.takesXml(part)});
    } else {
        operation.wrapper = parts.value(0).reference(u"element"_s);
        operation.parameters = schemas.parametersOf(operation.wrapper);
    }
    return operation;
}

std::optional<SoapOperation> operationAt(const XmlElement& definitions, const XmlElement& port,
                                         const QString& name)
{
    const XmlElement* address = port.child(soap(u"address"_s));
    if (!address)
        return std::nullopt;
    const XmlElement& binding = definition(definitions, u"binding"_s, port, u"binding"_s);
    const XmlElement* bound = findNamed(binding, wsdl(u"operation"_s), name);
    if (!bound)
        return std::nullopt;

    SoapOperation operation = readOperation(definitions, binding, *bound);
    operation.endpoint = QUrl(address->attributes.value(u"location"_s));
    return operation;
}

} // namespace

ServiceDescription::ServiceDescription(const QByteArray& document)
    : _definitions(parseXml(document))
{
    if (_definitions.name != wsdl(u"definitions"_s))
        throw Error(u"The document is not a service description."_s);
}

SoapOperation ServiceDescription::operation(const QString& name) const
{
    for (const XmlElement& service : childrenOf(_definitions, wsdl(u"service"_s))) {
        for (const XmlElement& port : service.children) {
            if (const auto found = operationAt(_definitions, port, name))
                return *found;
        }
    }
    throw Error(u"The service has no operation %1."_s.arg(name));
}

} // namespace platform
