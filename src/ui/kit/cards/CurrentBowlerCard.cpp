/*
 * Formats the bowler's figures for the view and sends him along when a change is requested.
 */
#include "ui/kit/cards/CurrentBowlerCard.h"

namespace ui {

void CurrentBowlerCard::setBowler(const delivery::Player& bowler,
                                  const delivery::PlayerInfo& bowlerInfo, const QStringList& side)
{
    _bowler = bowler;
    const PlayerLine before = std::exchange(_line, PlayerLine::bowling(bowler, bowlerInfo, side));
    if (_line != before)
        emit bowlerChanged();
}

void CurrentBowlerCard::openEditPlayerPopup()
{
    // Id 0 stands for no bowler, and goes out as an invalid QVariant.
    request(ScoreWidgetEvent::EDIT_BOWLERS,
            _bowler.id == 0 ? QVariant() : QVariant::fromValue(_bowler));
}

} // namespace ui
