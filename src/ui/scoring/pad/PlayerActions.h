#pragma once

#include "ui/kit/events/ScoreWidgetEvent.h"
#include "ui/scoring/dialogs/CurrentBowlerPopup.h"
#include "ui/scoring/dialogs/CurrentStrikerPopup.h"
#include "ui/scoring/dialogs/EditPlayerPopup.h"
#include "ui/scoring/pad/PadChannel.h"

namespace ui {

/// The pad's changes to who is batting and bowling.
class PlayerActions {
public:
    explicit PlayerActions(PadChannel& channel);

    void editBatsman(bool striker);
    void editBowler();
    void swapStriker();
    void editPlayer();

    /// The time of arrival goes with the next ball.
    static void updateTime(const ScoreWidgetEvent::PlayerTime& time);

private:
    PadChannel& _channel;
    CurrentStrikerPopup* _strikerPopUp = _channel.makeDialog<CurrentStrikerPopup>("strikerPopUp");
    CurrentBowlerPopup* _popWinCurrBowler =
        _channel.makeDialog<CurrentBowlerPopup>("popWinCurrBowler");
    EditPlayerPopup* _popWinEditPlayer = _channel.makeDialog<EditPlayerPopup>("popWinEditPlayer");
};

} // namespace ui
