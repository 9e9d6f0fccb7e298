/*
 * Builds a small service description and its answer, and swells either of them into a document
 * that is slow to read. costly puts its additions into the root's start tag and directly behind
 * it, so a reader has to get through them before it reaches the root's own children. Most kinds
 * fill up to a common size, measured as they grow; the others use fixed counts.
 */
#include "support/ServiceDocuments.h"

#include "platform/webservice/Xml.h"

#include <QRegularExpression>

namespace support {
namespace {

using platform::XmlLimits;

/// The size of each costly document: within the cap on an answer, with the head of the answer.
constexpr qsizetype documentSize = 1'040'000;

/// A different name for each number, and none that a description or an answer gives an attribute.
QByteArray nameFor(int number)
{
    // Base 36 keeps the names short: 35 gives "_z" and 36 gives "_10". The underscore is needed
    // because an XML name cannot begin with a digit.
    return '_' + QByteArray::number(number, 36);
}

QByteArray elementWithAttributes(int count)
{
    QByteArray element = "<_";
    for (int attribute = 0; attribute < count; ++attribute)
        element += ' ' + nameFor(attribute) + "=''";
    return element + "/>";
}

} // namespace

QByteArray rpcDescription(const QByteArray& operation, const QByteArray& endpoint)
{
    // The first port refers to a binding that the description does not define, so a reader has to
    // follow the port's binding to find the endpoint instead of taking the first address. Both
    // arguments go in unescaped and must be valid where they stand.
    return R"(
<definitions xmlns="http://schemas.xmlsoap.org/wsdl/" xmlns:xs="http://www.w3.org/2001/XMLSchema"
    xmlns:s="http://schemas.xmlsoap.org/wsdl/soap/" xmlns:t="urn:t" targetNamespace="urn:t">
  <message name="in"><part name="card" type="xs:anyType"/><part name="copy" type="xs:string"/></message>
  <portType name="p"><operation name=")" +
           operation + R"("><input message="t:in"/></operation></portType>
  <binding name="b" type="t:p">
    <s:binding style="rpc"/>
    <operation name=")" +
           operation + R"(">
      <s:operation soapAction="urn:)" +
           operation + R"("/><input><s:body use="literal" namespace="urn:rpc"/></input>
    </operation>
  </binding>
  <service name="s">
    <port name="soap12" binding="t:other"/>
    <port name="soap11" binding="t:b"><s:address location=")" +
           endpoint + R"("/></port>
  </service>
</definitions>)";
}

QByteArray rpcAnswer(const QByteArray& operation)
{
    return "<e:Envelope xmlns:e='http://schemas.xmlsoap.org/soap/envelope/'><e:Body><" + operation +
           "Response><r>ok</r></" + operation + "Response></e:Body></e:Envelope>";
}

QByteArray costly(const QByteArray& document, Cost cost)
{
    // The end of the root's start tag: the first tag that is no declaration, instruction or
    // comment.
    static const QRegularExpression rootTag(QStringLiteral("<[^?!][^>]*>"));
    // The index of the ">" itself. The result is cut there and resumes one past it: "<a><b/></a>"
    // gives "<a", the attributes, ">", the children and then "<b/></a>". A ">" inside one of the
    // root's attribute values would end the match too early.
    const qsizetype rootEnd = rootTag.match(QString::fromLatin1(document)).capturedEnd() - 1;
    QByteArray attributes;
    QByteArray children;
    // Measures afresh at each call, so it shrinks as attributes and children grow.
    const auto room = [&] {
        return documentSize - document.size() - attributes.size() - children.size();
    };

    switch (cost) {
    case Cost::Attributes:
        // An attribute takes at most 9 bytes at this size: a blank, an underscore, up to four
        // digits and three for the empty value. Stopping at 16 therefore never overshoots.
        for (int attribute = 0; room() > 16; ++attribute)
            attributes += ' ' + nameFor(attribute) + "=''";
        break;
    case Cost::AttributesAtTheLimit: {
        const QByteArray element = elementWithAttributes(XmlLimits::attributes);
        // The division rounds down, so only whole elements are added and the size is kept.
        children = element.repeated(room() / element.size());
        break;
    }
    case Cost::StartTag:
        // The 5 bytes are the blank, the name, the equals sign and the two quotes, so the document
        // comes out at exactly documentSize.
        attributes = " _='" + QByteArray(room() - 5, 'x') + '\'';
        break;
    case Cost::StartTagsAtTheLimit: {
        const QByteArray open = "<_ _='";
        const QByteArray close = "'/>";
        // The filler leaves room for the 6 bytes before it and the 3 after, so the whole tag is
        // exactly as long as the limit.
        const QByteArray element =
            open + QByteArray(XmlLimits::startTag - open.size() - close.size(), 'x') + close;
        children = element.repeated(room() / element.size());
        break;
    }
    case Cost::Definitions: {
        constexpr int bindings = 6'500;
        // Own prefixes, so the added elements are in the WSDL and SOAP namespaces whatever
        // prefixes the document uses.
        attributes = " xmlns:costw='http://schemas.xmlsoap.org/wsdl/'"
                     " xmlns:costs='http://schemas.xmlsoap.org/wsdl/soap/'";
        for (int binding = 0; binding < bindings; ++binding)
            children += "<costw:binding name='" + nameFor(binding) + "'/>";
        children += "<costw:service name='_'>";
        // Every port names the last binding. A reader that searches from the first each time makes
        // 6,500 times 6,500 comparisons, about 42 million.
        for (int port = 0; port < bindings; ++port) {
            children += "<costw:port name='" + nameFor(port) + "' binding='" +
                        nameFor(bindings - 1) + "'><costs:address location='/'/></costw:port>";
        }
        children += "</costw:service>";
        break;
    }
    case Cost::Prefixes:
        for (int prefix = 0; prefix < 55; ++prefix)
            attributes += " xmlns:cost" + nameFor(prefix) + "='urn:_'";
        // Numbering goes on from 55, so no child repeats a prefix of the root. The children are
        // siblings, so each sees just one prefix more than the root declares.
        for (int child = 0; child < 19'000; ++child)
            children += "<_ xmlns:cost" + nameFor(55 + child) + "='urn:_'/>";
        break;
    case Cost::Redeclarations: {
        // No more than 64 prefixes in scope, but each name of the prefix declared on the root is
        // looked for past all the others.
        attributes = " xmlns:cost='urn:_'";
        QByteArray level = "<_";
        for (int prefix = 0; prefix < 58; ++prefix)
            level += " xmlns:cost" + nameFor(prefix) + "='urn:_'";
        QByteArray leaf = "<_";
        for (int attribute = 0; attribute < 100; ++attribute)
            leaf += " cost:" + nameFor(attribute) + "=''";
        constexpr int levels = 62;
        // The end tags are built first because their size has to be kept free when the leaves are
        // counted.
        const QByteArray ends = QByteArray("</_>").repeated(levels);
        children = (level + '>').repeated(levels);
        // The levels are already in children, so room() has taken them off. The 2 is for the "/>"
        // that each leaf still gets. Between a leaf and the root lie 62 times 58, or 3,596,
        // declarations.
        children += (leaf + "/>").repeated((room() - ends.size()) / (leaf.size() + 2)) + ends;
        break;
    }
    }
    return document.first(rootEnd) + attributes + '>' + children + document.sliced(rootEnd + 1);
}

} // namespace support
