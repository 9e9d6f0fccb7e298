/*
 * Holds one player's details as a name, two pick lists and a flag, and announces them with a
 * single signal once all are filled in.
 */
#include "ui/scoring/dialogs/PlayerForm.h"

#include "delivery/OrbelConstants.h"

using namespace delivery::OrbelConstants;

namespace ui {

PlayerForm::PlayerForm(QObject* parent) : QObject(parent)
{
    _battingStyles->setLabels({BATTING_STYLE_RHB, BATTING_STYLE_LHB});
    _bowlingStyles->setLabels({BOWLING_STYLE_RAB, BOWLING_STYLE_LAB});
}

void PlayerForm::fill(const QString& name, const QString& battingStyle, const QString& bowlingStyle,
                      bool isSubstitute)
{
    _name = name;
    // 0 and 1 are the places of the labels set in the constructor.
    _battingStyles->select(battingStyle == BATTING_STYLE_RHB ? 0 : 1);
    _bowlingStyles->select(bowlingStyle == BOWLING_STYLE_RAB ? 0 : 1);
    _isSubstitute = isSubstitute;
    emit changed();
}

} // namespace ui
