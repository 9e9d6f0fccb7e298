/*
 * Turns the bytes of an XML document into a tree of elements, and provides the lookups on that
 * tree. Parsing has three steps that depend on their order: the bytes are decoded, the markup is
 * checked against the limits, and only then does QXmlStreamReader build the tree from the same
 * text. Elements share the scopes of their namespace prefixes, through which a prefixed name in an
 * attribute can be resolved later. A failure in any step is thrown as an Error.
 */
#include "platform/webservice/Xml.h"

#include "platform/Error.h"

#include <QRegularExpression>
#include <QStringDecoder>
#include <QXmlStreamReader>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace platform {
namespace {

Error unreadable(const QString& why)
{
    return Error(u"The XML cannot be read: %1"_s.arg(why));
}

/// The characters of a document, in the encoding that its first bytes show or that its
/// declaration names, as QXmlStreamReader would decode them.
QString decoded(const QByteArray& document)
{
    static const QRegularExpression declaration(
        uR"(^<\?xml\s+version\s*=\s*(["'])[^"']*\1\s+encoding\s*=\s*(["'])([A-Za-z][\w.-]*)\2)"_s);
    QStringDecoder decoder(QStringConverter::Utf8);
    // What the first bytes show goes before the declaration: 3C 00 is a "<" in little-endian
    // UTF-16, in which the pattern above would not match anyway. With neither, UTF-8 stays.
    if (const auto shown = QStringConverter::encodingForData(document, u'<')) {
        decoder = QStringDecoder(*shown);
    } else if (const auto declared = declaration.match(
                   QString::fromLatin1(document.first(std::min(document.size(), qsizetype{256}))));
               declared.hasMatch()) {
        decoder = QStringDecoder(declared.captured(3).toLatin1().constData());
        if (!decoder.isValid())
            throw unreadable(u"Its encoding is not supported."_s);
    }
    // decode() returns a proxy that does its work when converted to a QString, so the conversion
    // has to come before hasError() is asked.
    QString text = decoder.decode(document);
    if (decoder.hasError())
        throw unreadable(u"Its characters are not in its encoding."_s);
    return text;
}

/// Where the start tag that begins at `start` ends. Throws Error when it is longer, or has more
/// attributes, than the limits allow.
qsizetype afterStartTag(QStringView text, qsizetype start)
{
    const qsizetype end = std::min(text.size(), start + XmlLimits::startTag);
    int attributes = 0;
    QChar quote;
    // A ">" inside quotes does not end the tag: for <a b="x>y"> the one at 7 is passed over, the
    // one at 10 ends it, and 11 is returned.
    for (qsizetype at = start + 1; at < end; ++at) {
        const QChar character = text[at];
        if (!quote.isNull()) {
            if (character == quote)
                quote = QChar();
        } else if (character == u'>') {
            return at + 1;
        } else if (character == u'"' || character == u'\'') {
            // Each attribute has one value in quotes.
            quote = character;
            // Opening quotes are counted, so namespace declarations count as attributes here too.
            if (++attributes > XmlLimits::attributes)
                throw unreadable(u"An element has too many attributes."_s);
        }
    }
    if (end < text.size())
        throw unreadable(u"A start tag is too long."_s);
    // The text ended inside the tag. This ends the walk of checkMarkup() and leaves the fault for
    // the reader to report.
    return end;
}

/// Refuses a document type, and a start tag past the limits, before QXmlStreamReader reads any
/// of it: it takes time in the square of the attributes of an element. The text is split as the
/// reader splits it, up to the first fault that the reader would stop at.
void checkMarkup(QStringView text)
{
    // Gives the position behind the next `end`, or the end of the text if there is none, which
    // also stops the walk.
    const auto after = [text](qsizetype from, QStringView end) {
        const qsizetype found = text.indexOf(end, from);
        return found < 0 ? text.size() : found + end.size();
    };
    for (qsizetype at = text.indexOf(u'<'); at >= 0; at = text.indexOf(u'<', at)) {
        const QStringView markup = text.sliced(at);
        // Comments and CDATA sections begin with "<!" too, so they must be tested before the
        // document type. A "<" inside them is skipped as plain text.
        if (markup.startsWith(u"<!--"))
            at = after(at + 4, u"-->");
        else if (markup.startsWith(u"<![CDATA["))
            at = after(at + 9, u"]]>");
        else if (markup.startsWith(u"<!"))
            throw unreadable(u"A document type is not allowed."_s);
        else if (markup.startsWith(u"<?"))
            at = after(at + 2, u"?>");
        else if (markup.startsWith(u"</"))
            at += 2;
        else
            at = afterStartTag(text, at);
    }
}

/// Builds the tree of a document, within the limits.
class TreeReader {
public:
    explicit TreeReader(const QString& text) : _reader(text) {}

    XmlElement readDocument()
    {
        XmlElement document;
        readContent(document, 0);
        if (_reader.hasError())
            throw unreadable(_reader.errorString());
        return document.children.value(0);
    }

private:
    void readContent(XmlElement& element, int depth)
    {
        // Ends on the end tag of `element`, as those of its children are consumed by the nested
        // calls. For a<b>c</b>d the text is "ad", and "c" belongs to the child.
        while (!_reader.atEnd() && _reader.readNext() != QXmlStreamReader::EndElement) {
            if (_reader.isCharacters())
                element.text += _reader.text();
            else if (_reader.isStartElement())
                element.children.append(readElement(element, depth + 1));
        }
    }

    XmlElement readElement(const XmlElement& parent, int depth)
    {
        XmlElement element{.name = {_reader.namespaceUri().toString(), _reader.name().toString()},
                           .prefixes = scopeWithin(parent.prefixes)};
        // Has to be read before readContent() moves the reader on. Attributes are kept under their
        // qualified names, so a prefixed one is found with its prefix alone.
        const QXmlStreamAttributes attributes = _reader.attributes();
        element.attributes.reserve(attributes.size());
        for (const auto& attribute : attributes)
            element.attributes.add(attribute.qualifiedName().toString(),
                                   attribute.value().toString());

        // The size includes the declarations of outer scopes, so this limit also bounds the walk
        // in XmlScope::namespaceOf().
        const int declarations = element.prefixes ? element.prefixes->size : 0;
        if (depth > XmlLimits::depth || ++_elements > XmlLimits::elements ||
            declarations > XmlLimits::namespaceDeclarations)
            _reader.raiseError(u"It is too complex."_s);
        readContent(element, depth);
        return element;
    }

    /// The scope of the element being read, which is the one around it unless it declares more.
    std::shared_ptr<const XmlScope> scopeWithin(const std::shared_ptr<const XmlScope>& outer) const
    {
        const QXmlStreamNamespaceDeclarations declarations = _reader.namespaceDeclarations();
        if (declarations.isEmpty())
            return outer;
        // With 3 declarations around it and 2 of its own, an element gets a size of 5 but stores
        // 2; the rest is reached through `outer`.
        auto scope = std::make_shared<XmlScope>(
            XmlScope{.outer = outer, .size = (outer ? outer->size : 0) + int(declarations.size())});
        for (const auto& declared : declarations)
            scope->declared.append(
                {declared.prefix().toString(), declared.namespaceUri().toString()});
        return scope;
    }

    QXmlStreamReader _reader;
    int _elements = 0;
};

// Judges a single UTF-16 unit. Surrogates are refused here, so xmlSafe() has to step over valid
// pairs itself.
bool isXmlCharacter(QChar unit)
{
    if (unit < u' ')
        return unit == u'\t' || unit == u'\n' || unit == u'\r';
    return !unit.isSurrogate() && unit.unicode() < 0xFFFE;
}

} // namespace

bool XmlAttributes::contains(const QString& name) const
{
    return indexOf(name) >= 0;
}

QString XmlAttributes::value(const QString& name, const QString& otherwise) const
{
    const qsizetype found = indexOf(name);
    return found < 0 ? otherwise : _list[found].value;
}

// Values in `other` win over those held here, and names that are new are appended.
void XmlAttributes::insert(const XmlAttributes& other)
{
    for (const Attribute& attribute : other._list) {
        if (const qsizetype found = indexOf(attribute.name); found >= 0)
            _list[found].value = attribute.value;
        else
            _list.append(attribute);
    }
}

qsizetype XmlAttributes::indexOf(const QString& name) const
{
    const auto found = std::ranges::find(_list, name, &Attribute::name);
    return found == _list.end() ? -1 : found - _list.begin();
}

QString XmlScope::namespaceOf(const QString& prefix) const
{
    // Goes from the inside out, so that an inner declaration hides an outer one of the same
    // prefix. An undeclared prefix gives an empty namespace.
    for (const XmlScope* scope = this; scope; scope = scope->outer.get()) {
        const auto found = std::ranges::find(scope->declared, prefix, &Declaration::prefix);
        if (found != scope->declared.end())
            return found->namespaceUri;
    }
    return {};
}

const XmlElement* XmlElement::child(const XmlName& childName) const
{
    const auto found = std::ranges::find(children, childName, &XmlElement::name);
    return found == children.end() ? nullptr : &*found;
}

// Resolves a prefixed name in an attribute's value. For xsd:string the colon is at 3, which gives
// the prefix xsd and the local name string. Without a colon, -1 + 1 makes sliced() take the whole
// value, and the default namespace applies.
XmlName XmlElement::reference(const QString& attribute) const
{
    const QString value = attributes.value(attribute);
    const qsizetype colon = value.indexOf(u':');
    const QString prefix = colon < 0 ? QString() : value.first(colon);
    return {prefixes ? prefixes->namespaceOf(prefix) : QString(), value.sliced(colon + 1)};
}

XmlElement parseXml(const QByteArray& document)
{
    const QString text = decoded(document);
    checkMarkup(text);
    return TreeReader(text).readDocument();
}

QString xmlSafe(QString text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        // A valid pair is one character beyond 16 bits, so both halves are skipped. Half a pair,
        // like a control character, becomes U+FFFD, one unit for one, so the length stays the
        // same.
        if (text.at(i).isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate())
            ++i;
        else if (!isXmlCharacter(text.at(i)))
            text[i] = QChar::ReplacementCharacter;
    }
    return text;
}

} // namespace platform
