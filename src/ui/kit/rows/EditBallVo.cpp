/*
 * Flattens a stored ball into the fields that a row shows, and keeps the whole ball beside them,
 * so that changing a shown field leaves the stored values at hand.
 */
#include "ui/kit/rows/EditBallVo.h"

namespace ui {

EditBallVo EditBallVo::copyOf(const store::BallByBall& row)
{
    // Designated initialisers must follow the order in which the members are declared.
    return {.overNo = row.overNo,
            .bowlerName = row.bowlerName,
            .strikerBatsmanName = row.strikerBatsmanName,
            .nonstrikerBatsmanName = row.nonstrikerBatsmanName,
            .strikerBatsmanScore = row.strikerBatsmanScore,
            .shotType = row.shotType,
            .fielderName = row.fielderName,
            .extraType1Name = row.extraType1Name,
            .extraType1Runs = row.extraType1Runs,
            .extraType2Name = row.extraType2Name,
            .extraType2Runs = row.extraType2Runs,
            .ballByBall = row};
}

} // namespace ui
