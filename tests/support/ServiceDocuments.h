#pragma once

#include <QByteArray>

namespace support {

/// The description of a service in the rpc style, as a scripted server plays it: its operation
/// takes an XML value and then a text, and is called at the endpoint.
[[nodiscard]] QByteArray rpcDescription(const QByteArray& operation,
                                        const QByteArray& endpoint = "/call");

/// The answer of that operation: "ok".
[[nodiscard]] QByteArray rpcAnswer(const QByteArray& operation);

/// What makes a document that a service sends costly to read, within the cap on an answer.
enum class Cost {
    Attributes,           ///< As many attributes on one element as fit.
    AttributesAtTheLimit, ///< As many on each element as are allowed, on as many elements as fit.
    StartTag,             ///< One start tag as long as fits.
    StartTagsAtTheLimit,  ///< Start tags as long as are allowed, as many as fit.
    Definitions,          ///< 6,500 bindings without the operation, the last named by 6,500 ports.
    Prefixes,             ///< 55 prefixes on the root, and 19,000 children that declare one more.
    /// The same 58 prefixes declared on each of 62 nested elements, and inside them attributes
    /// of a prefix declared outside them all.
    Redeclarations,
};

inline constexpr Cost costs[] = {Cost::Attributes,    Cost::AttributesAtTheLimit,
                                 Cost::StartTag,      Cost::StartTagsAtTheLimit,
                                 Cost::Definitions,   Cost::Prefixes,
                                 Cost::Redeclarations};

/// The document, a description or an answer, with what costs added to its root: attributes, and
/// children before its own. It is still what it was, if it is read to its end. Its root must not
/// be empty, nor declare prefixes that begin with "cost".
[[nodiscard]] QByteArray costly(const QByteArray& document, Cost cost);

} // namespace support
