/*
 * Finds which of eight triangles around the batsman holds a point: processSector tries them in the
 * order of sections(), so a sector's number is its place there plus one, and isInsidePolygon
 * judges each by counting edge crossings.
 */
#include "delivery/BallCoordinates.h"

namespace delivery {

const std::array<BallCoordinates::Triangle, 8>& BallCoordinates::sections()
{
    constexpr QPointF batsman{192, 150};
    static constexpr std::array<Triangle, 8> triangles{{
        {{{193, 0}, {385, 0}, batsman}},
        {{{385, 0}, {385, 154}, batsman}},
        {{{385, 154}, {385, 430}, batsman}},
        {{{385, 430}, {193, 431}, batsman}},
        {{{193, 431}, {0, 427}, batsman}},
        {{{0, 427}, {0, 155}, batsman}},
        {{{0, 155}, {0, 2}, batsman}},
        {{{0, 2}, {193, 0}, batsman}},
    }};
    return triangles;
}

int BallCoordinates::processSector(QPointF point)
{
    for (int number = 1; const Triangle& sector : sections()) {
        if (isInsidePolygon(sector, point))
            return sectorNo = number;
        ++number;
    }
    return NO_SECTOR;
}

bool BallCoordinates::isInsidePolygon(std::span<const QPointF> polygon, QPointF point)
{
    // A ray to the right of an inner point crosses the outline an odd number of times.
    bool inside = false;
    for (std::size_t corner = 0; corner < polygon.size(); ++corner) {
        const QPointF a = polygon[corner];
        const QPointF b = polygon[(corner + 1) % polygon.size()];
        // Leaving out the smaller y of an edge counts a shared corner once and skips level edges,
        // which would divide by zero below.
        if (point.y() <= min(a.y(), b.y()) || point.y() > max(a.y(), b.y()) ||
            point.x() > max(a.x(), b.x()))
            continue;
        // For (250, 50) in the first triangle, the edge from (385, 0) to (192, 150) is crossed at
        // about 320.7, so the point lies left of it.
        const double crossing = (point.y() - a.y()) * (b.x() - a.x()) / (b.y() - a.y()) + a.x();
        if (point.x() <= crossing)
            inside = !inside;
    }
    return inside;
}

} // namespace delivery
