#pragma once

#include "ui/scoring/dialogs/PenalityPopup.h"
#include "ui/scoring/pad/PadChannel.h"

namespace ui {

/// The entry of an ordinary ball: its extras, a penalty, where it went and, last, the runs that
/// send it.
class DeliveryEntry {
public:
    explicit DeliveryEntry(PadChannel& channel);

    void enterRuns(int runs);

    void toggleNoBall();
    void toggleWide();
    void toggleByes();
    void toggleLegByes();

    void openPenalty() { _popWinPenalty->open(); }
    [[nodiscard]] bool isAskingForPenalty() const { return _popWinPenalty->isOpen(); }
    static void dropPenalty();

    /// Takes a point in the units of the field picture. One outside every sector is no point.
    static void placeBall(QPointF point);

private:
    void askIfBoundary(int runs, const QString& text, const QString& trigger,
                       const QString& shotType);
    void awardPenalty(int teamId);

    PadChannel& _channel;
    PenalityPopup* _popWinPenalty = _channel.makeDialog<PenalityPopup>("popWinPenalty");
};

} // namespace ui
