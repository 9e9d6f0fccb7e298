/*
 * Paints the ground in fixed field units and lets the painter scale them to the item. Later shapes
 * cover earlier ones, so turf comes first and lines last.
 */
#include "ui/scoring/pad/FieldPicture.h"

#include <QPainter>

namespace ui {
namespace {

constexpr QColor grass(0x3E, 0x8E, 0x55);
constexpr QColor mownGrass(0x47, 0x9A, 0x5F);
constexpr QColor faintChalk(0xFF, 0xFF, 0xFF, 0x90);
constexpr QColor clay(0xE4, 0xD0, 0x9F);

constexpr qreal stripeHeight = 31;
constexpr qreal ropeInset = 9;
constexpr QRectF circle(97, 84, 191, 263);
constexpr QRectF pitch(168, 150, 49, 131);
constexpr qreal creaseInset = 19;

/// Stripes as the mower leaves them.
QBrush turf()
{
    QLinearGradient stripes(0, 0, 0, 2 * stripeHeight);
    stripes.setSpread(QGradient::RepeatSpread);
    // The pattern repeats every 62 units, 31 of each green. The stops at 0.499 and 0.5 lie so
    // close that the edge looks sharp.
    stripes.setStops({{0, grass}, {0.499, grass}, {0.5, mownGrass}, {1, mownGrass}});
    return stripes;
}

} // namespace

FieldPicture::FieldPicture(QQuickItem* parent) : QQuickPaintedItem(parent)
{
    setAntialiasing(true);
}

void FieldPicture::paint(QPainter* painter)
{
    // Width and height scale separately, so other proportions stretch the picture, pen widths
    // included.
    painter->scale(width() / UNITS.width(), height() / UNITS.height());
    const QRectF ground({}, UNITS);
    painter->setPen(Qt::NoPen);
    painter->setBrush(turf());
    painter->drawEllipse(ground);
    painter->fillRect(pitch, clay);

    painter->setBrush(Qt::NoBrush);
    painter->setPen(QPen(faintChalk, 1.5));
    // A radius of 95.5 makes the ends half circles, with 72 units of straight side between them.
    painter->drawRoundedRect(circle, circle.width() / 2, circle.width() / 2);

    painter->setPen(QPen(Qt::white, 2, Qt::SolidLine, Qt::FlatCap));
    painter->drawEllipse(ground.marginsRemoved(QMarginsF() + ropeInset));
    // The creases fall at y 169 and 262.
    for (const qreal y : {pitch.top() + creaseInset, pitch.bottom() - creaseInset})
        painter->drawLine(QPointF(pitch.left(), y), QPointF(pitch.right(), y));
}

} // namespace ui
