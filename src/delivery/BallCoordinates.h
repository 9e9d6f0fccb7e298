#pragma once

#include <QPointF>

#include <algorithm>
#include <array>
#include <span>

namespace delivery {

/// Where the ball went on the picture of the field, and the sector in which that lies.
struct BallCoordinates {
    using Triangle = std::array<QPointF, 3>;

    /// The size of the picture, whose origin is at the top left.
    static constexpr int FIELD_WIDTH = 385;
    static constexpr int FIELD_HEIGHT = 431;
    static constexpr int NO_SECTOR = -1;

    int x = 0;
    int y = 0;
    int z = 0;
    int sectorNo = NO_SECTOR;

    /// Sectors 1 to 8, clockwise from the top centre.
    [[nodiscard]] static const std::array<Triangle, 8>& sections();

    /// Takes the number of the first sector that holds the point, and returns it. A point in none
    /// gives NO_SECTOR and leaves `sectorNo` as it was.
    int processSector(QPointF point);

    [[nodiscard]] static bool isInsidePolygon(std::span<const QPointF> polygon, QPointF point);

    [[nodiscard]] static constexpr auto min(auto a, auto b) { return std::min(a, b); }
    [[nodiscard]] static constexpr auto max(auto a, auto b) { return std::max(a, b); }

    bool operator==(const BallCoordinates&) const = default;
};

} // namespace delivery
