/*
 * Works out how a SOAP operation is called by following the references inside a WSDL document.
 * Construction parses the document and indexes its definitions and schema declarations by name;
 * lookups after that just read. A lookup goes from a port with a SOAP address to its binding, then
 * to the port type and its input message, and in the document style on to the schemas, which name
 * the parameters. A missing link on that path ends it with an Error, whereas a port that does not
 * fit is passed over.
 */
#include "platform/webservice/ServiceDescription.h"

#include "platform/Error.h"

#include <QSet>

#include <algorithm>
#include <optional>

using namespace Qt::StringLiterals;

namespace platform {
namespace {

const QString wsdlNamespace = u"http://schemas.xmlsoap.org/wsdl/"_s;
const QString xsdNamespace = u"http://www.w3.org/2001/XMLSchema"_s;

XmlName wsdl(const QString& local)
{
    return {wsdlNamespace, local};
}

XmlName soap(const QString& local)
{
    return {u"http://schemas.xmlsoap.org/wsdl/soap/"_s, local};
}

XmlName xsd(const QString& local)
{
    return {xsdNamespace, local};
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

// Gives the first match, or null, which callers test or hand to required().
const XmlElement* findNamed(const XmlElement& parent, const XmlName& kind, const QString& name)
{
    const auto found = std::ranges::find_if(parent.children, [&](const XmlElement& child) {
        return child.name == kind && nameOf(child) == name;
    });
    return found == parent.children.end() ? nullptr : &*found;
}

// Turns a definition that was not found into an Error, so that lookups can be chained without a
// test at each step.
const XmlElement& required(const XmlElement* element)
{
    if (!element)
        throw Error(u"The service description is incomplete."_s);
    return *element;
}

/// The type that a declaration holds in itself. XSD puts it first, after an annotation at most,
/// so that many references to one declaration need not search all that it holds.
const XmlElement* ownType(const XmlElement& declaration, const QString& kind)
{
    const auto first =
        declaration.children.first(std::min(declaration.children.size(), qsizetype{2}));
    const auto found = std::ranges::find(first, xsd(kind), &XmlElement::name);
    return found == first.end() ? nullptr : &*found;
}

/// A definition, by its kind and its name.
struct Key {
    // WSDL and XSD keep a separate set of names for each kind: a binding and a port type may both
    // be called Shop, so the name alone would not tell them apart.
    QString kind;
    XmlName name;

    bool operator==(const Key&) const = default;
};

// Hashes the same fields that operator== compares, so that equal keys have equal hashes.
size_t qHash(const Key& key, size_t seed = 0)
{
    return qHashMulti(seed, key.kind, key.name.namespaceUri, key.name.local);
}

/// The schemas of a description, which say what the parts of a message hold.
class Schemas {
public:
    // Keeps the addresses of elements inside `definitions`, which must therefore outlive this
    // object and stay unchanged.
    explicit Schemas(const XmlElement& definitions)
    {
        const XmlElement* types = definitions.child(wsdl(u"types"_s));
        for (const XmlElement& schema : types ? types->children : QList<XmlElement>()) {
            if (schema.name != xsd(u"schema"_s))
                continue;
            for (const XmlElement& declaration : schema.children) {
                // The first of a name, in the first schema of its namespace that has one.
                const Key key{declaration.name.local, {namespaceOf(schema), nameOf(declaration)}};
                if (declaration.name.namespaceUri == xsdNamespace && !_declarations.contains(key))
                    _declarations.insert(key, {&schema, &declaration});
            }
        }
    }

    /// Whether an element or a part holds elements rather than text.
    [[nodiscard]] bool takesXml(const XmlElement& declaration) const
    {
        // Without a type attribute, the declaration holds its type in itself, is a message part
        // that names an element, or leaves its type open. Of these, a simple type inside it alone
        // makes it text.
        if (!declaration.attributes.contains(u"type"_s))
            return !ownType(declaration, u"simpleType"_s);
        const XmlName type = declaration.reference(u"type"_s);
        // A type that is not found among the complex ones counts as text: xsd:string is built in,
        // and a named simpleType is indexed under another kind.
        return type == xsd(u"anyType"_s) || find(u"complexType"_s, type).declaration;
    }

    /// The elements inside the element that wraps a request.
    [[nodiscard]] QList<SoapOperation::Parameter> parametersOf(const XmlName& wrapper) const
    {
        const auto [schema, type] = typeOf(wrapper);
        // Past required(), `type` is not null for the lines below either. A type without a
        // sequence or an all directly inside it yields no parameters rather than an Error.
        const XmlElement* group = required(type).child(xsd(u"sequence"_s));
        if (!group)
            group = type->child(xsd(u"all"_s));
        if (!group)
            return {};

        QList<SoapOperation::Parameter> parameters;
        // Keeps the order of the schema, because a SoapCall gives its arguments in order and
        // without names.
        for (const XmlElement& element : childrenOf(*group, xsd(u"element"_s)))
            parameters.append(parameter(*schema, element));
        return parameters;
    }

private:
    // The schema goes along with the declaration because its targetNamespace and
    // elementFormDefault decide how the elements within are named. Both pointers are null when
    // nothing was found.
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
        return _declarations.value({kind, name});
    }

    [[nodiscard]] Found typeOf(const XmlName& elementName) const
    {
        const auto [schema, element] = find(u"element"_s, elementName);
        if (const XmlElement* type = ownType(required(element), u"complexType"_s))
            return {schema, type};
        // A named type may stand in another schema than the element does. The schema found with
        // the type is the one handed on, so that parameters take the namespace of the place that
        // declares them.
        return find(u"complexType"_s, element->reference(u"type"_s));
    }

    [[nodiscard]] SoapOperation::Parameter parameter(const XmlElement& schema,
                                                     const XmlElement& element) const
    {
        // A ref points to an element at the top level of a schema. Such an element bears its
        // namespace whatever the form attributes say, so they are not consulted.
        if (element.attributes.contains(u"ref"_s)) {
            const XmlName name = element.reference(u"ref"_s);
            return {name, takesXml(required(find(u"element"_s, name).declaration))};
        }
        // The element's own form goes before the schema's default. In a schema for urn:shop whose
        // default is qualified, an element id is named id in urn:shop; if its own form is
        // unqualified, or neither attribute is given, it has no namespace.
        const QString form =
            element.attributes.value(u"form"_s, schema.attributes.value(u"elementFormDefault"_s));
        return {{form == u"qualified" ? namespaceOf(schema) : QString(), nameOf(element)},
                takesXml(element)};
    }

    QHash<Key, Found> _declarations;
};

} // namespace

/// The tree of a description, with each of its definitions found by name in constant time: a
/// service may have many ports, and each names a binding among many.
class ServiceDescription::Definitions {
public:
    explicit Definitions(const QByteArray& document) : _root(parseXml(document)), _schemas(_root)
    {
        if (_root.name != wsdl(u"definitions"_s))
            throw Error(u"The document is not a service description."_s);
        for (const XmlElement& definition : _root.children) {
            // The namespace is left blank here and in definition(), so that kind and local name
            // alone decide. The first definition of a name wins.
            const Key key{definition.name.local, {{}, nameOf(definition)}};
            if (definition.name.namespaceUri == wsdlNamespace && !_named.contains(key))
                _named.insert(key, &definition);
        }
    }

    [[nodiscard]] SoapOperation operation(const QString& name) const
    {
        // Each binding is searched once, however many ports name it.
        QSet<const XmlElement*> searched;
        for (const XmlElement& service : _root.children) {
            if (service.name != wsdl(u"service"_s))
                continue;
            for (const XmlElement& port : service.children) {
                // Children that are no ports, such as documentation, have no SOAP address and
                // yield nullopt as well. An Error is not caught here: it ends the search even if a
                // later port would do.
                if (const auto found = operationAt(port, name, searched))
                    return *found;
            }
        }
        throw Error(u"The service has no operation %1."_s.arg(name));
    }

private:
    /// The message, port type or binding that an attribute of `referrer` names.
    [[nodiscard]] const XmlElement& definition(const QString& kind, const XmlElement& referrer,
                                               const QString& attribute) const
    {
        // For a port whose binding attribute is tns:ShopSoap, ShopSoap is looked up, and the
        // namespace behind tns plays no part.
        return required(_named.value({kind, {{}, referrer.reference(attribute).local}}));
    }

    std::optional<SoapOperation> operationAt(const XmlElement& port, const QString& name,
                                             QSet<const XmlElement*>& searched) const
    {
        // The address element tells a SOAP 1.1 port from one of another protocol, whose binding is
        // then not looked at.
        const XmlElement* address = port.child(soap(u"address"_s));
        if (!address)
            return std::nullopt;
        const XmlElement& binding = definition(u"binding"_s, port, u"binding"_s);
        // A binding seen before did not have the operation, or the search would have ended there.
        if (searched.contains(&binding))
            return std::nullopt;
        searched.insert(&binding);
        const XmlElement* bound = findNamed(binding, wsdl(u"operation"_s), name);
        if (!bound)
            return std::nullopt;

        SoapOperation operation = readOperation(binding, *bound);
        // Ports may share a binding, but the address is the port's own, so readOperation() leaves
        // it open.
        operation.endpoint = QUrl(address->attributes.value(u"location"_s));
        return operation;
    }

    [[nodiscard]] SoapOperation readOperation(const XmlElement& binding,
                                              const XmlElement& bound) const
    {
        const XmlElement& input = required(bound.child(wsdl(u"input"_s)));
        const XmlElement& body = required(input.child(soap(u"body"_s)));
        if (body.attributes.value(u"use"_s) == u"encoded")
            throw Error(u"The service wants SOAP encoding, which is not supported."_s);

        // What the operation does not say for itself, its binding says.
        auto settings = required(binding.child(soap(u"binding"_s))).attributes;
        // insert() overwrites attributes of the same name: style document on the binding and rpc
        // on the operation gives rpc.
        if (const XmlElement* own = bound.child(soap(u"operation"_s)))
            settings.insert(own->attributes);

        const QList<XmlElement> parts = inputParts(binding, nameOf(bound));
        SoapOperation operation{.soapAction = settings.value(u"soapAction"_s)};
        // A missing style counts as document, like anything else but rpc.
        if (settings.value(u"style"_s) == u"rpc") {
            // In the rpc style the wrapper is no schema element: it takes the operation's name and
            // the body's namespace, and the parts become its children, without a namespace.
            operation.wrapper = {body.attributes.value(u"namespace"_s), nameOf(bound)};
            for (const XmlElement& part : parts)
                operation.parameters.append({{{}, nameOf(part)}, _schemas.takesXml(part)});
        } else {
            // In the document style the first part names the wrapper element, whose type lists the
            // parameters. Further parts are not used.
            operation.wrapper = parts.value(0).reference(u"element"_s);
            operation.parameters = _schemas.parametersOf(operation.wrapper);
        }
        return operation;
    }

    /// The parts of the message with which an operation of a binding is called.
    [[nodiscard]] QList<XmlElement> inputParts(const XmlElement& binding,
                                               const QString& operationName) const
    {
        // A binding does not name the messages itself; the operation of the same name in its port
        // type does.
        const XmlElement& portType = definition(u"portType"_s, binding, u"type"_s);
        const XmlElement& operation =
            required(findNamed(portType, wsdl(u"operation"_s), operationName));
        const XmlElement& input = required(operation.child(wsdl(u"input"_s)));
        return childrenOf(definition(u"message"_s, input, u"message"_s), wsdl(u"part"_s));
    }

    // Must stay ahead of _schemas: members are initialised in the order of their declaration, and
    // both indexes hold addresses inside this tree.
    const XmlElement _root;
    const Schemas _schemas;
    QHash<Key, const XmlElement*> _named;
};

ServiceDescription::ServiceDescription(const QByteArray& document)
    : _definitions(std::make_unique<const Definitions>(document))
{}

// Defined here, where Definitions is complete, as unique_ptr needs that to delete it.
ServiceDescription::~ServiceDescription() = default;

SoapOperation ServiceDescription::operation(const QString& name) const
{
    return _definitions->operation(name);
}

} // namespace platform
