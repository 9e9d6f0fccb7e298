#pragma once

#include "delivery/BallCoordinates.h"

#include <QQuickPaintedItem>

namespace ui {

/// The oval with its circle and pitch. It is painted once for each size that it is given.
class FieldPicture : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QSizeF units MEMBER UNITS CONSTANT)
    Q_PROPERTY(QPointF crease MEMBER CREASE CONSTANT)

public:
    static constexpr QSizeF UNITS{delivery::BallCoordinates::FIELD_WIDTH,
                                  delivery::BallCoordinates::FIELD_HEIGHT};

    /// Where the line of a shot starts.
    static constexpr QPointF CREASE{175, 170};

    explicit FieldPicture(QQuickItem* parent = nullptr);

    void paint(QPainter* painter) override;
};

} // namespace ui
