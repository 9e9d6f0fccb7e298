#pragma once

#include "ui/scoring/dialogs/EndMatchPopup.h"
#include "ui/scoring/dialogs/InningsPopup.h"
#include "ui/scoring/dialogs/MatchInterruptionPopup.h"
#include "ui/scoring/dialogs/PowerPlayPopup.h"
#include "ui/scoring/pad/PadChannel.h"

namespace ui {

/// The pad's actions on the course of the match: its overs, innings, power plays and stoppages.
class MatchActions {
public:
    explicit MatchActions(PadChannel& channel);

    void doUndo();
    void addExtraBall();

    void endOver();       ///< asks first
    void endOverAction(); ///< does not
    void endInnings();
    void endMatch() { _endMatchWin->open(); }

    void setPowerPlay();
    void matchInterruption() { _matchInterrWin->open(); }

private:
    void endLimitedInnings();
    void openInnings(const QString& code);

    PadChannel& _channel;
    InningsPopup* _popWinInnings = _channel.makeDialog<InningsPopup>("popWinInnings");
    EndMatchPopup* _endMatchWin = _channel.makeDialog<EndMatchPopup>("endMatchWin");
    PowerPlayPopup* _popWinPowerPlay = _channel.makeDialog<PowerPlayPopup>("popWinPowerPlay");
    MatchInterruptionPopup* _matchInterrWin =
        _channel.makeDialog<MatchInterruptionPopup>("matchInterrWin");
};

} // namespace ui
