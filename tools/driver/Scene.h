#pragma once

#include <QQuickItem>

#include <functional>

/// Reads a tree of items the way a person reads the screen.
namespace driver::scene {

/// The visible items from `root` down that pass the test, in the order in which they were placed.
[[nodiscard]] QList<QQuickItem*> select(QQuickItem& root,
                                        const std::function<bool(const QQuickItem&)>& test);

/// The visible items with that object name; failing those, the buttons with that text; failing
/// those, the first label with it.
[[nodiscard]] QList<QQuickItem*> named(QQuickItem& root, const QString& name);

/// The texts of the visible labels and fields from `root` down, empty ones left out.
[[nodiscard]] QStringList texts(QQuickItem& root);

[[nodiscard]] bool takesTouch(const QQuickItem& item);

/// The topmost item that would take a touch at that point of the window.
[[nodiscard]] QQuickItem* touchedAt(QQuickItem& root, const QPointF& point);

/// Does the laying out that the next frame would do, without drawing it.
void layOut(QQuickItem& root);

/// Scrolls whatever holds the item until that point of it is in sight.
void scrollIntoView(QQuickItem& item, const QPointF& point);

/// Scrolls a list from its top, a page at a time, until `found` says so. Lists make only the rows
/// that are in sight.
bool leafThrough(QQuickItem& list, const std::function<bool()>& found);

} // namespace driver::scene
