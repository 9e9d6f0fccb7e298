#pragma once

#include "delivery/Transaction.h"
#include "ui/scoring/dialogs/BatsManPopup.h"
#include "ui/scoring/dialogs/ChancesPopup.h"
#include "ui/scoring/dialogs/FielderPopup.h"
#include "ui/scoring/dialogs/OutPopup.h"
#include "ui/scoring/pad/DismissalKind.h"
#include "ui/scoring/pad/PadChannel.h"

namespace ui {

/// Takes the scorer through a dismissal, a retirement or a missed chance: which kind, which
/// batsman, which fielder.
///
/// A ball is stored with one fielder. While it carries a dismissal, that is the dismissal's own,
/// and the fielders of missed chances are kept aside in case it is taken back.
class DismissalFlow {
public:
    explicit DismissalFlow(PadChannel& channel);

    /// Whether the ball carries a dismissal, or the scorer is being asked for one.
    [[nodiscard]] bool isUnderWay() const;

    void toggleOut();
    void takeBack();

    /// Takes a retirement's code of PopupMenuEvent.
    void retire(const QString& code);

    void addChance();

    /// Gives the batsman dialog the two who are in.
    void renewBatsmen();

private:
    void begin(const QString& code);
    void retireBatsman(int batsmanId);
    void dismiss(int batsmanId);
    void creditFielder(const delivery::Player& fielder);
    void finish();

    PadChannel& _channel;
    OutPopup* _popWinOut = _channel.makeDialog<OutPopup>("popWinOut");
    BatsManPopup* _popWinBatsman = _channel.makeDialog<BatsManPopup>("popWinBatsman");
    FielderPopup* _popWinFielder = _channel.makeDialog<FielderPopup>("popWinFielder");
    ChancesPopup* _popWinChances = _channel.makeDialog<ChancesPopup>("popWinChances");
    const DismissalKind* _kind = nullptr;
    QList<delivery::Player> _chanceFielders;
};

} // namespace ui
