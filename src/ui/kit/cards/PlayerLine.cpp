/*
 * Turns a player's raw figures into the short strings that a card shows, one builder for batting
 * and one for bowling.
 */
#include "ui/kit/cards/PlayerLine.h"

#include "delivery/Util.h"
#include "ui/kit/utilities/Namesakes.h"

using delivery::Util::toText;

using namespace Qt::StringLiterals;

namespace ui {

PlayerLine PlayerLine::batting(const delivery::Player& player, const delivery::PlayerInfo& info,
                               const QStringList& side)
{
    if (player.id == 0)
        return {};
    // With 45 runs off 30 balls, 4 fours and 1 six, figures is "45", aside is "(30)" and details
    // begins "4s 4 · 6s 1".
    return {.name = player.name,
            .tail = Namesakes::tailOf(player.name, side),
            .figures = QString::number(info.totalRuns),
            .aside = u"(%1)"_s.arg(info.ballsFaced),
            .details = u"4s %1 · 6s %2 · SR %3"_s.arg(info.battingRunType.fours)
                           .arg(info.battingRunType.sixes)
                           .arg(toText(info.battingStrikeRate()))};
}

PlayerLine PlayerLine::bowling(const delivery::Player& player, const delivery::PlayerInfo& info,
                               const QStringList& side)
{
    if (player.id == 0)
        return {};
    // Each arg() fills the lowest marker left, so the calls must keep the order of the text. No
    // aside is given, so it stays empty for a bowler.
    return {.name = player.name,
            .tail = Namesakes::tailOf(player.name, side),
            .figures = u"%1-%2-%3-%4"_s.arg(toText(info.oversBowled))
                           .arg(info.maidens)
                           .arg(info.totalRunsGiven)
                           .arg(info.wickets),
            .details = u"Econ %1 · Wd %2 · Nb %3"_s.arg(toText(info.econ()))
                           .arg(info.wides)
                           .arg(info.noBalls)};
}

} // namespace ui
