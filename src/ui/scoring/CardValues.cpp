/*
 * Copies parts of the scoring state into the plain values that cards display, without changing the
 * state.
 */
#include "ui/scoring/CardValues.h"

namespace ui {

ExtrasVO toExtrasVO(const scoring::InningsExtras& extras)
{
    // Designated initialisers must keep the order in which ExtrasVO declares its fields.
    return {.wide = extras.wides(),
            .no = extras.noBalls(),
            .bye = extras.byes(),
            .lbye = extras.legByes(),
            .penality = extras.penalties,
            .total = extras.total()};
}

InfoCardVO toInfoCardVO(const scoring::ScoreboardState& state)
{
    // With no current delivery the card gets its default values.
    if (!state.currentTrans)
        return {};
    return {.day = QString::number(state.currentTrans->day),
            .innings = QString::number(state.currentTrans->innings),
            .session = QString::number(state.currentTrans->session),
            .isSession = !state.matchFixture.isLimitedOvers()};
}

QStringList namesOf(const QList<delivery::Player>& players)
{
    // Order and duplicates are kept, so each name has the same index as its player.
    QStringList names;
    std::ranges::transform(players, std::back_inserter(names), &delivery::Player::name);
    return names;
}

} // namespace ui
