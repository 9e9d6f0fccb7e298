#include "platform/webservice/Xml.h"

#include "platform/Error.h"

#include <QXmlStreamReader>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace platform {
namespace {

constexpr int maxDepth = 64;
constexpr int maxElements = 20'000;
constexpr int maxPrefixes = 64;

/// Builds the tree of a document, within limits that no honest document comes near.
class TreeReader {
public:
    explicit TreeReader(const QByteArray& document) : _reader(document) {}

    XmlElement readDocument()
    {
        XmlElement document;
        readContent(document, 0);
        if (_reader.hasError())
            throw Error(u"The XML cannot be read: %1"_s.arg(_reader.errorString()));
        return document.children.value(0);
    }

private:
    void readContent(XmlElement& element, int depth)
    {
        while (!_reader.atEnd() && _reader.readNext() != QXmlStreamReader::EndElement) {
            if (_reader.isDTD())
                _reader.raiseError(u"A document type is not allowed."_s);
            else if (_reader.isCharacters())
                element.text += _reader.text();
            else if (_reader.isStartElement())
                element.children.append(readElement(element, depth + 1));
        }
    }

    XmlElement readElement(const XmlElement& parent, int depth)
    {
        XmlElement element{.name = {_reader.namespaceUri().toString(), _reader.name().toString()},
                           .prefixes = parent.prefixes};
        for (const auto& declared : _reader.namespaceDeclarations())
            element.prefixes[declared.prefix().toString()] = declared.namespaceUri().toString();
        for (const auto& attribute : _reader.attributes())
            element.attributes[attribute.qualifiedName().toString()] = attribute.value().toString();

        if (depth > maxDepth || ++_elements > maxElements || element.prefixes.size() > maxPrefixes)
            _reader.raiseError(u"It is too complex."_s);
        readContent(element, depth);
        return element;
    }

    QXmlStreamReader _reader;
    int _elements = 0;
};

bool isXmlCharacter(QChar unit)
{
    if (unit < u' ')
        return unit == u'\t' || unit == u'\n' || unit == u'\r';
    return !unit.isSurrogate() && unit.unicode() < 0xFFFE;
}

} // namespace

const XmlElement* XmlElement::child(const XmlName& childName) const
{
    const auto found = std::ranges::find(children, childName, &XmlElement::name);
    return found == children.end() ? nullptr : &*found;
}

XmlName XmlElement::reference(const QString& attribute) const
{
    const QString value = attributes.value(attribute);
    const qsizetype colon = value.indexOf(u':');
    return {prefixes.value(colon < 0 ? QString() : value.first(colon)), value.sliced(colon + 1)};
}

XmlElement parseXml(const QByteArray& document)
{
    return TreeReader(document).readDocument();
}

QString xmlSafe(QString text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text.at(i).isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate())
            ++i;
        else if (!isXmlCharacter(text.at(i)))
            text[i] = QChar::ReplacementCharacter;
    }
    return text;
}

} // namespace platform
