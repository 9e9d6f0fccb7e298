/*
 * Pins down how a point on the field picture is turned into one of eight sectors, and what is left
 * in the object when the point lies outside.
 */
#include "delivery/BallCoordinates.h"

#include "support/Printers.h"

namespace delivery {
namespace {

TEST(FieldSectors, RunClockwiseFromTheTop)
{
    // Around (192, 150), one step up turns sector 7 into 8 and one step down into 5. Points on or
    // beyond the border give -1.
    const struct {
        QPointF point;
        int sector;
    } cases[] = {
        {{300, 10}, 1},  {{300, 100}, 2}, {{300, 300}, 3},  {{250, 420}, 4}, {{100, 420}, 5},
        {{50, 300}, 6},  {{50, 100}, 7},  {{100, 10}, 8},   {{192, 150}, 7}, {{192, 149}, 8},
        {{192, 151}, 5}, {{0, 0}, -1},    {{0, 200}, -1},   {{200, 0}, -1},  {{200, 431}, -1},
        {{1, 1}, -1},    {{1, 430}, -1},  {{386, 200}, -1}, {{-5, 200}, -1},
    };
    for (const auto& [point, sector] : cases)
        EXPECT_EQ(BallCoordinates().processSector(point), sector) << point.x() << ',' << point.y();
}

TEST(FieldSectors, APointOutsideKeepsTheSectorFoundBefore)
{
    // One object takes both points, since the sector is carried from call to call.
    BallCoordinates ball;
    ball.processSector({300, 300});
    ball.processSector({0, 0});
    EXPECT_EQ(ball.sectorNo, 3);
}

} // namespace
} // namespace delivery
