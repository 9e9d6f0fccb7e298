/*
 * Turns an operation and its arguments into request bytes, and response bytes into results or a
 * fault. Writing nests Envelope, Body and the operation's wrapper, with an element for each
 * argument inside. Reading goes the same way down: the Body holds either a Fault or a wrapper,
 * whose children are the results. Input that does not fit throws Error instead of giving a partial
 * message.
 */
#include "platform/webservice/Envelope.h"

#include "platform/Error.h"

#include <QXmlStreamReader>
#include <QXmlStreamWriter>

using namespace Qt::StringLiterals;

namespace platform {
namespace {

XmlName soap(const QString& local)
{
    return {u"http://schemas.xmlsoap.org/soap/envelope/"_s, local};
}

// The writer gives each namespace a prefix. With no default namespace in force, an XML value
// keeps the names that it came with.
void startElement(QXmlStreamWriter& writer, const XmlName& name)
{
    writer.writeStartElement(name.namespaceUri, name.local);
}

void writeXmlValue(QXmlStreamWriter& writer, const QString& xml)
{
    QXmlStreamReader reader(xml);
    while (reader.readNext() != QXmlStreamReader::EndDocument) {
        // On malformed XML readNext() never reaches EndDocument, so this check is also what ends
        // the loop.
        if (reader.hasError())
            throw Error(u"An argument is not well-formed XML."_s);
        if (!reader.isStartDocument())
            writer.writeCurrentToken(reader);
    }
}

} // namespace

QByteArray writeEnvelope(const SoapOperation& operation, const QList<SoapArgument>& arguments)
{
    // Arguments match parameters by position; with two for three parameters, the third element is
    // left out.
    if (arguments.size() > operation.parameters.size())
        throw Error(u"%1 takes fewer arguments."_s.arg(operation.wrapper.local));

    QByteArray request;
    QXmlStreamWriter writer(&request);
    writer.writeStartDocument();
    for (const XmlName& name : {soap(u"Envelope"_s), soap(u"Body"_s), operation.wrapper})
        startElement(writer, name);
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        startElement(writer, operation.parameters[i].name);
        if (arguments[i].isXml && operation.parameters[i].takesXml)
            writeXmlValue(writer, arguments[i].text);
        else
            writer.writeCharacters(xmlSafe(arguments[i].text));
        writer.writeEndElement();
    }
    // Closes the three elements still open: wrapper, Body and Envelope.
    writer.writeEndDocument();
    return request;
}

SoapAnswer readEnvelope(const QByteArray& response)
{
    const XmlElement envelope = parseXml(response);
    const XmlElement* body = envelope.child(soap(u"Body"_s));
    if (envelope.name != soap(u"Envelope"_s) || !body)
        throw Error(u"The answer is not a SOAP message."_s);

    if (const XmlElement* fault = body->child(soap(u"Fault"_s))) {
        const XmlElement* reason = fault->child({{}, u"faultstring"_s});
        return {.failure = reason ? reason->text : u"The service reported a fault."_s};
    }
    // An empty Body yields a default element, and so an empty list of results.
    return {.results = body->children.value(0).children};
}

} // namespace platform
