/*
 * Draws icons that are written as short texts of commands. paint() looks up the text by name,
 * trace() turns it into a path on the grid, and the painter's scale stretches that to the item. A
 * change of name, colour or fill emits changed(), which asks for a repaint. An unknown name draws
 * nothing and logs a warning.
 */
#include "ui/kit/theme/Icon.h"

#include <QPainter>
#include <QPainterPath>
#include <QQmlInfo>
#include <QTextStream>

namespace ui {
namespace {

constexpr qreal gridSize = 24;
// This is in grid units, so the line grows with the icon: at 48 by 48 it is 3.8 wide.
constexpr qreal lineWidth = 1.9;

// On a grid of 24: M moves, L draws a line, C a curve, Z closes, O is a circle (x, y, radius).
const QHash<QStringView, const char*> drawings{
    {u"back", "M20 12 L4 12 M11 5 L4 12 L11 19"},
    {u"backup", "M12 3 L12 15 M7 10 L12 15 L17 10 M4 20 L20 20"},
    {u"bolt", "M13.5 2.5 L5 13.5 L11.5 13.5 L10.5 21.5 L19 10.5 L12.5 10.5 Z"},
    {u"bottom", "M12 3 L12 16 M6 10 L12 16 L18 10 M5 21 L19 21"},
    {u"calendar", "M4 5.5 L20 5.5 L20 20.5 L4 20.5 Z M4 10.5 L20 10.5 M8 3 L8 7 M16 3 L16 7"},
    {u"check", "M5 12.5 L10 17.5 L19 7"},
    {u"chevron", "M6 9 L12 15 L18 9"},
    {u"chevronUp", "M6 15 L12 9 L18 15"},
    {u"clock", "O12 12 9 M12 7 L12 12 L15.5 14"},
    {u"close", "M6 6 L18 18 M18 6 L6 18"},
    {u"down", "M12 4 L12 20 M5 13 L12 20 L19 13"},
    {u"edit", "M4 20 L5 15.5 L16.5 4 L20 7.5 L8.5 19 Z M14 6.5 L17.5 10"},
    {u"forward", "M4 12 L20 12 M13 5 L20 12 L13 19"},
    {u"home", "M2.5 11.5 L12 3 L21.5 11.5 M5 9.5 L5 20.5 L19 20.5 L19 9.5 M10 20.5 L10 14.5 L14 "
              "14.5 L14 20.5"},
    {u"pause", "M9 5 L9 19 M15 5 L15 19"},
    {u"plus", "M12 4 L12 20 M4 12 L20 12"},
    {u"reports", "M5 20 L5 12 M12 20 L12 4 M19 20 L19 9"},
    {u"star",
     "M12 2.8 L14.7 9 L21.4 9.6 L16.3 14 L17.8 20.6 L12 17.1 L6.2 20.6 L7.7 14 L2.6 9.6 L9.3 9 Z"},
    {u"swap", "M8 20 L8 4 M4 8 L8 4 L12 8 M16 4 L16 20 M12 16 L16 20 L20 16"},
    {u"sync", "M4 8 L20 8 M16 4 L20 8 L16 12 M20 16 L4 16 M8 12 L4 16 L8 20"},
    {u"top", "M12 21 L12 8 M6 14 L12 8 L18 14 M5 3 L19 3"},
    {u"trash", "M4 7 L20 7 M9 7 L9 3.5 L15 3.5 L15 7 M6 7 L7 20.5 L17 20.5 L18 7 M10 11 L10 16.5 "
               "M14 11 L14 16.5"},
    {u"undo", "M8.5 4.5 L4 9 L8.5 13.5 M4 9 L14.5 9 C21.8 9 21.8 19.5 14.5 19.5 L10 19.5"},
    {u"up", "M12 20 L12 4 M5 11 L12 4 L19 11"},
    {u"warning", "M12 3.5 L21.5 20 L2.5 20 Z M12 10 L12 14 M12 17 L12 17.1"},
};

// For example, "M5 12.5 L10 17.5 L19 7" starts at (5, 12.5) and draws lines to (10, 17.5) and (19,
// 7). An empty text gives an empty path.
QPainterPath trace(const char* drawing)
{
    QTextStream in{QByteArray(drawing)};
    const auto number = [&in] {
        qreal value = 0;
        in >> value;
        return value;
    };
    // Braces fix the order of evaluation from left to right, so x is read before y. With
    // parentheses the order would be open.
    const auto point = [&number] { return QPointF{number(), number()}; };

    QPainterPath path;
    while (!in.atEnd()) {
        // Reading a char would also take a blank, so Qt::ws skips blanks first.
        char command = 0;
        in >> Qt::ws >> command;
        if (command == 'M') {
            path.moveTo(point());
        } else if (command == 'L') {
            path.lineTo(point());
        } else if (command == 'C') {
            // The two control points come before the end point. They are read into variables
            // because the order in which call arguments are evaluated is not fixed.
            const QPointF first = point();
            const QPointF second = point();
            path.cubicTo(first, second, point());
        } else if (command == 'O') {
            const QPointF centre = point();
            const qreal radius = number();
            path.addEllipse(centre, radius, radius);
        } else {
            // Z takes no numbers. Any letter without a branch above also ends up here, so a new
            // command needs its own branch.
            path.closeSubpath();
        }
    }
    return path;
}

} // namespace

Icon::Icon(QQuickItem* parent) : QQuickPaintedItem(parent)
{
    setImplicitSize(gridSize, gridSize);
    setAntialiasing(true);
    // The signal is shared, so a change of colour checks the name as well. An empty name, as
    // before one is set, gives no warning.
    connect(this, &Icon::changed, this, [this] {
        if (!_name.isEmpty() && !drawings.contains(_name))
            qmlWarning(this) << "There is no icon named" << _name;
        update();
    });
}

void Icon::paint(QPainter* painter)
{
    // Each axis has its own factor, so an item of 48 by 24 doubles the drawing's width and keeps
    // its height.
    painter->scale(width() / gridSize, height() / gridSize);
    painter->setPen(QPen(_color, lineWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    // A default QBrush paints nothing, which leaves only the outline.
    painter->setBrush(_filled ? QBrush(_color) : QBrush());
    painter->drawPath(trace(drawings.value(_name, "")));
}

} // namespace ui
