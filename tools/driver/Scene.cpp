/*
 * Finds, lays out and scrolls the items of a Qt Quick scene without drawing it. Searches share one
 * walk that goes from parent to child and skips what is hidden, and layout repeats that walk until
 * the positions stop changing. Lists make rows only as they come into sight, so paging through one
 * lays it out again after each step, before the caller's test looks at it. Types are told apart by
 * class name, through inherits().
 */
#include "driver/Scene.h"

#include <algorithm>
#include <utility>

namespace driver::scene {
namespace {

// Counts the first pass too, and ends the work on a scene whose layout never comes to rest.
constexpr int mostLayoutPasses = 10;

bool isButton(const QQuickItem& item)
{
    return item.inherits("QQuickAbstractButton");
}

bool isText(const QQuickItem& item)
{
    return item.inherits("QQuickText") || item.inherits("QQuickTextInput") ||
           item.inherits("QQuickTextEdit");
}

bool arrangesChildren(const QQuickItem& item)
{
    return item.inherits("QQuickLayout") || item.inherits("QQuickBasePositioner") ||
           item.inherits("QQuickItemView");
}

QString textOf(const QQuickItem& item)
{
    return item.property("text").toString();
}

void visit(QQuickItem& item, const std::function<void(QQuickItem&)>& action)
{
    if (!item.isVisible())
        return;
    action(item);
    QList<QQuickItem*> children = item.childItems();
    // A view makes its rows as they come into sight, so they stand among its children in the order
    // in which they were made rather than the one in which they are shown.
    if (const QQuickItem* view = item.parentItem(); view && view->inherits("QQuickItemView")) {
        // Sorted by line and then from left to right: cells at x 0 and 100 on y 0 come before one
        // at x 0 on y 40.
        std::ranges::stable_sort(children, [](const QQuickItem* one, const QQuickItem* other) {
            return std::pair(one->y(), one->x()) < std::pair(other->y(), other->x());
        });
    }
    // This list is a copy, so an action that makes or removes siblings does not upset the loop
    // itself.
    for (QQuickItem* child : std::as_const(children))
        visit(*child, action);
}

/// Arranges everything once, and answers where it all stood.
QList<QRectF> arrange(QQuickItem& root)
{
    QList<QRectF> places;
    visit(root, [&places](QQuickItem& item) {
        // The place is noted before polishing, so it shows what the pass before left behind.
        // Children are listed only after the action, so rows made by polishing are visited in this
        // same pass.
        places.append({item.position(), item.size()});
        if (arrangesChildren(item))
            item.ensurePolished();
    });
    return places;
}

/// Brings a position in the visible part of a flickable to the middle, if it is near an edge.
void scrollAxis(QQuickItem& flickable, const QByteArray& axis, const char* extent, qreal position,
                qreal length)
{
    constexpr qreal edge = 8;
    if (position >= edge && position <= length - edge)
        return;
    const QByteArray offset = "content" + axis;
    const qreal origin = flickable.property("origin" + axis).toReal();
    const qreal last = origin + flickable.property(extent).toReal() - length;
    // With a length of 400, an offset of 0 and a position of 500, the wanted offset is 300, which
    // puts the position at 200, the middle.
    const qreal wanted = flickable.property(offset).toReal() + position - length / 2;
    // The origin is applied last, so it wins when the content is shorter than the view and the
    // last offset lies before the origin.
    flickable.setProperty(offset, std::max(origin, std::min(wanted, last)));
}

} // namespace

QList<QQuickItem*> select(QQuickItem& root, const std::function<bool(const QQuickItem&)>& test)
{
    QList<QQuickItem*> found;
    visit(root, [&](QQuickItem& item) {
        if (test(item))
            found.append(&item);
    });
    return found;
}

QList<QQuickItem*> named(QQuickItem& root, const QString& name)
{
    auto found = select(root, [&](const QQuickItem& item) { return item.objectName() == name; });
    if (found.isEmpty())
        found =
            select(root, [&](const auto& item) { return isButton(item) && textOf(item) == name; });
    // Several labels may carry the same text, so only the first is answered. Names and buttons are
    // answered in full, which lets a caller notice that one is ambiguous.
    if (found.isEmpty())
        found = select(root, [&](const auto& item) {
                    return isText(item) && textOf(item) == name;
                }).mid(0, 1);
    return found;
}

QStringList texts(QQuickItem& root)
{
    QStringList found;
    for (const QQuickItem* item : select(root, isText))
        found.append(textOf(*item));
    found.removeAll(QString());
    return found;
}

bool takesTouch(const QQuickItem& item)
{
    // A label asks for clicks only for the sake of links, and passes the others on.
    return !item.inherits("QQuickText") &&
           (item.acceptTouchEvents() || item.acceptedMouseButtons() & Qt::LeftButton);
}

QQuickItem* touchedAt(QQuickItem& root, const QPointF& point)
{
    if (!root.isVisible() || !root.isEnabled())
        return nullptr;
    const bool inside = root.contains(root.mapFromScene(point));
    // Children may reach beyond an item that does not clip, so being outside ends the search only
    // for one that does.
    if (!inside && root.clip())
        return nullptr;

    QList<QQuickItem*> children = root.childItems();
    // Children with z 0, 1 and 0 are asked in the order second, third, first: higher z first, and
    // among equals the later child, which is drawn on top.
    std::ranges::stable_sort(children, {}, &QQuickItem::z);
    std::ranges::reverse(children);
    for (QQuickItem* child : std::as_const(children)) {
        if (QQuickItem* touched = touchedAt(*child, point))
            return touched;
    }
    return inside && takesTouch(root) ? &root : nullptr;
}

void layOut(QQuickItem& root)
{
    QList<QRectF> before = arrange(root);
    for (int pass = 1; pass < mostLayoutPasses; ++pass) {
        QList<QRectF> after = arrange(root);
        if (after == before)
            return;
        before = std::move(after);
    }
}

void scrollIntoView(QQuickItem& item, const QPointF& point)
{
    for (QQuickItem* holder = item.parentItem(); holder; holder = holder->parentItem()) {
        if (!holder->inherits("QQuickFlickable"))
            continue;
        // Worked out anew for each holder, since scrolling an inner one has moved the item within
        // the outer ones.
        const QPointF position = item.mapToItem(holder, point);
        scrollAxis(*holder, "X", "contentWidth", position.x(), holder->width());
        scrollAxis(*holder, "Y", "contentHeight", position.y(), holder->height());
    }
}

bool leafThrough(QQuickItem& list, const std::function<bool()>& found)
{
    // A list that fits is not paged, and `found` is not asked, so callers look once themselves
    // beforehand.
    if (list.height() <= 0 || list.property("contentHeight").toReal() <= list.height())
        return false;

    const QVariant start = list.property("contentY");
    // Asked again on each use, because a view only estimates its content height until its rows are
    // made.
    const auto end = [&list] {
        return list.property("originY").toReal() + list.property("contentHeight").toReal();
    };
    qreal top = list.property("originY").toReal();
    while (top < end()) {
        // The last page is pulled back to end with the content: for a height of 400 and a content
        // of 1000 the offsets are 0, 400 and 600.
        list.setProperty("contentY", std::min(top, end() - list.height()));
        layOut(list);
        if (found())
            return true;
        top += list.height();
    }
    // Only a failed search puts the list back; after a success it stays where the row was found.
    list.setProperty("contentY", start);
    return false;
}

} // namespace driver::scene
