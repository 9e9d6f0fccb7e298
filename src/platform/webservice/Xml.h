#pragma once

#include <QList>
#include <QString>

#include <memory>

namespace platform {

/// What one document may hold at most. No honest description or answer comes near any of these.
struct XmlLimits {
    static constexpr int depth = 64;
    static constexpr int elements = 20'000;
    /// Of one element, its namespace declarations included.
    static constexpr int attributes = 128;
    /// In characters, from its "<" to its ">".
    static constexpr int startTag = 16 * 1024;
    /// In force at one element: its own, and those of the elements around it.
    static constexpr int namespaceDeclarations = 64;
};

/// The name of an element, or of something that an attribute refers to, with its namespace.
struct XmlName {
    QString namespaceUri;
    QString local;

    bool operator==(const XmlName&) const = default;
};

/// The namespaces that prefixes stand for at an element: those that it declares, and through
/// `outer` those around it. An element that declares none shares the scope around it, so that a
/// document takes memory for each declaration once.
struct XmlScope {
    struct Declaration {
        QString prefix;
        QString namespaceUri;
    };

    QList<Declaration> declared;
    std::shared_ptr<const XmlScope> outer;
    int size = 0; ///< The declarations in force, those around it included.

    /// Empty when the prefix is not in scope.
    [[nodiscard]] QString namespaceOf(const QString& prefix) const;
};

/// The attributes of an element, by their qualified names. An element has few, so they are kept
/// in a list, which takes less to make than a table.
class XmlAttributes {
public:
    [[nodiscard]] bool contains(const QString& name) const;
    [[nodiscard]] QString value(const QString& name, const QString& otherwise = {}) const;

    /// Sets each of the other's attributes, in place of one of the same name.
    void insert(const XmlAttributes& other);

    /// Adds an attribute of a name that it does not have yet.
    void add(QString name, QString value) { _list.append({std::move(name), std::move(value)}); }
    void reserve(qsizetype size) { _list.reserve(size); }

private:
    struct Attribute {
        QString name;
        QString value;
    };

    /// -1 when it has no attribute of that name.
    [[nodiscard]] qsizetype indexOf(const QString& name) const;

    QList<Attribute> _list;
};

/// An element of a document that was received, with all that it holds.
struct XmlElement {
    XmlName name;
    XmlAttributes attributes;
    std::shared_ptr<const XmlScope> prefixes; ///< None when no namespace is declared around it.
    QString text;
    QList<XmlElement> children;

    /// The first child of that name, or null.
    [[nodiscard]] const XmlElement* child(const XmlName& childName) const;

    /// The name that an attribute such as type="xs:string" refers to.
    [[nodiscard]] XmlName reference(const QString& attribute) const;
};

/// The root of a document from a source that is not trusted. Throws Error when the document is
/// ill-formed, has a document type (the home of entities), or goes past the limits.
[[nodiscard]] XmlElement parseXml(const QByteArray& document);

/// The text with U+FFFD in place of each character that XML cannot carry.
[[nodiscard]] QString xmlSafe(QString text);

} // namespace platform
