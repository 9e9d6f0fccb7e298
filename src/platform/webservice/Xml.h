#pragma once

#include <QHash>
#include <QList>
#include <QString>

namespace platform {

/// The name of an element, or of something that an attribute refers to, with its namespace.
struct XmlName {
    QString namespaceUri;
    QString local;

    bool operator==(const XmlName&) const = default;
};

/// An element of a document that was received, with all that it holds.
struct XmlElement {
    XmlName name;
    QHash<QString, QString> attributes;
    QHash<QString, QString> prefixes; ///< The namespace of each prefix in scope.
    QString text;
    QList<XmlElement> children;

    /// The first child of that name, or null.
    [[nodiscard]] const XmlElement* child(const XmlName& childName) const;

    /// The name that an attribute such as type="xs:string" refers to.
    [[nodiscard]] XmlName reference(const QString& attribute) const;
};

/// The root of a document from a source that is not trusted. Throws Error when the document is
/// ill-formed, has a document type (the home of entities), or is absurdly deep or large.
[[nodiscard]] XmlElement parseXml(const QByteArray& document);

/// The text with U+FFFD in place of each character that XML cannot carry.
[[nodiscard]] QString xmlSafe(QString text);

} // namespace platform
