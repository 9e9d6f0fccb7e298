#include "ui/kit/cards/CurrentBowlerCard.h"

namespace ui {

void CurrentBowlerCard::setBowler(const delivery::Player& bowler,
                                  const delivery::PlayerInfo& bowlerInfo)
{
    _bowler = bowler;
    const PlayerLine before = std::exchange(_line, PlayerLine::bowling(bowler, bowlerInfo));
    if (_line != before)
        emit bowlerChanged();
}

void CurrentBowlerCard::openEditPlayerPopup()
{
    request(ScoreWidgetEvent::EDIT_BOWLERS,
            _bowler.id == 0 ? QVariant() : QVariant::fromValue(_bowler));
}

} // namespace ui
