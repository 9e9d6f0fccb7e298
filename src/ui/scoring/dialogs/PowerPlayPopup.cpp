/*
 * Lets the scorer add and remove power plays of the side now batting. Opening the dialog reads
 * them from the store into the list, and fills the two over pickers with the overs that come after
 * them. Saving checks the picked overs against that list, and saving and deleting both end in a
 * fresh read, so the next check sees the change.
 */
#include "ui/scoring/dialogs/PowerPlayPopup.h"

#include "ui/kit/stage/Guard.h"
#include "ui/scoring/dialogs/PowerPlayRules.h"
#include "ui/scoring/live/MatchInPlay.h"

using namespace Qt::StringLiterals;
using scoring::liveDelivery;
using scoring::liveState;
using store::MatchPowerPlay;
using store::MatchPowerPlayManager;

namespace ui {

QVariantList PowerPlayPopup::records() const
{
    QVariantList rows;
    for (const MatchPowerPlay& powerPlay : _powerPlays->items()) {
        rows.append(QVariantMap{{u"id"_s, powerPlay.id},
                                {u"startOver"_s, powerPlay.startOver},
                                {u"endOver"_s, powerPlay.endOver}});
    }
    return rows;
}

void PowerPlayPopup::loadData()
{
    const auto taken = powerPlaysOfBattingSide();
    _powerPlays->setItems(taken, [](const MatchPowerPlay& powerPlay) {
        return u"Overs %1 to %2"_s.arg(powerPlay.startOver).arg(powerPlay.endOver);
    });
    emit recordsChanged();

    // Both pickers get the same overs, so a reversed pair can be picked; save() does not store
    // one.
    const QList<int> overs = getOversOnPowerPlay(taken, liveState().matchFixture.maxOvers);
    for (ChoiceList<int>* picker : {_startOvers, _endOvers})
        picker->setItems(overs, [](int over) { return QString::number(over); });
}

void PowerPlayPopup::save()
{
    const auto start = _startOvers->selected();
    const auto end = _endOvers->selected();
    if (!start || !end || !checkPowerPlay(_powerPlays->items(), *start, *end))
        return;

    guarded([&] {
        MatchPowerPlay powerPlay{.matchId = liveMatchId(),
                                 .teamId = liveDelivery().battingTeam,
                                 .startOver = *start,
                                 .endOver = *end,
                                 .lastUpdate = platform::now()};
        // A reversed pair such as 10 to 8 can pass checkPowerPlay, which compares with the stored
        // ranges alone, so it is held back here.
        if (powerPlay.startOver <= powerPlay.endOver)
            MatchPowerPlayManager().saveOrUpdate(powerPlay);
        loadData();
    });
}

void PowerPlayPopup::deletePowerPlay()
{
    guarded([this] {
        if (const auto chosen = _powerPlays->selected()) {
            MatchPowerPlayManager().deletePowerPlay(chosen->id);
            loadData();
        }
    });
}

} // namespace ui
