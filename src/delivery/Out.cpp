/*
 * Decides from a table of rule flags what each way of getting out entails: who is credited, which
 * deliveries rule it out and whether the runs count. The rule queries go through follows(), which
 * finds the row by outType, not by id. process counts a dismissal for bowler and team or resets it
 * to Not Out; undo takes the same counts back, so it needs the out that process left in the
 * figures.
 */
#include "delivery/Out.h"

#include "delivery/Transaction.h"

#include <array>

namespace delivery {
namespace {

enum Rule : unsigned {
    TeamWicket = 1U << 0,
    BowlersWicket = 1U << 1,
    VoidOnNoBall = 1U << 2, // and on a free hit
    VoidOnWide = 1U << 3,
    StopsRuns = 1U << 4,
    Retirement = 1U << 5,
    MayBat = 1U << 6,
    AtEitherEnd = 1U << 7, // not only the striker can be out so
};

struct Kind {
    const QString& name;
    unsigned rules;
};

constexpr unsigned beatenOrCaught =
    TeamWicket | BowlersWicket | VoidOnNoBall | VoidOnWide | StopsRuns;

/// A kind's id is its place in this table.
const std::array<Kind, 15> kinds{{
    {Out::OUT_NOTOUT, MayBat | AtEitherEnd},
    {Out::OUT_BOWLED, beatenOrCaught},
    {Out::OUT_CAUGHT, beatenOrCaught},
    {Out::OUT_CAUGHT_AND_BOWLED, beatenOrCaught},
    {Out::OUT_LBW, beatenOrCaught},
    {Out::OUT_ST, TeamWicket | BowlersWicket | VoidOnNoBall},
    {Out::OUT_RO, TeamWicket | AtEitherEnd},
    {Out::OUT_RETIRED_OUT, Retirement | AtEitherEnd},
    {Out::OUT_RETIRED_HURT, Retirement | MayBat | AtEitherEnd},
    {Out::OUT_RETIRED_NOT_OUT, Retirement | MayBat | AtEitherEnd},
    {Out::OUT_HIT_WICKET, TeamWicket | BowlersWicket},
    {Out::OUT_HANDLE_BALL, TeamWicket | AtEitherEnd},
    {Out::OUT_HIT_BALL_TWICE, TeamWicket},
    {Out::OUT_OBTRUCT_FIELD, TeamWicket | AtEitherEnd},
    {Out::OUT_TIMEDOUT, TeamWicket | AtEitherEnd},
}};

bool follows(const Out& out, Rule rule)
{
    // A name that is no kind gets row 0 and with it the rules of Not Out, so at() stays in range.
    return (kinds.at(Out::outTypeByName(out.outType)).rules & rule) != 0;
}

/// Adds the wicket to the bowler and the team, or with -1 takes it away.
void countWicket(Transaction& ball, const Out& out, int step)
{
    if (follows(out, BowlersWicket))
        ball.editBowlerInfo([step](PlayerInfo& bowler) { bowler.wickets += step; });
    // A run out has TeamWicket alone: the team loses a wicket and the bowler gains none.
    if (follows(out, TeamWicket)) {
        ball.score.wickets += step;
        ball.isFallOfWicket = step > 0;
    }
}

} // namespace

QString Out::outTypeById(int id)
{
    return id >= 0 && id < std::ssize(kinds) ? kinds.at(id).name : QStringLiteral("");
}

int Out::outTypeByName(const QString& name)
{
    const auto kind = std::ranges::find_if(kinds, [&](const Kind& k) { return k.name == name; });
    return kind == kinds.end() ? 0 : static_cast<int>(kind - kinds.begin());
}

bool Out::isTeamWicket() const
{
    return follows(*this, TeamWicket);
}

bool Out::isRetirement() const
{
    return follows(*this, Retirement);
}

bool Out::canBat() const
{
    return follows(*this, MayBat);
}

bool Out::canBefallNonStriker() const
{
    return follows(*this, AtEitherEnd);
}

bool Out::canProcessPlayerRuns() const
{
    return !follows(*this, StopsRuns);
}

bool Out::standsOn(const Transaction& ball) const
{
    // A free hit protects the batsman like a no-ball. On a wide, a catch is void but ST stands,
    // having no VoidOnWide; RO stands on all three.
    const bool isProtected = ball.hasNoBall() || ball.isFreeHitBall;
    return !isNotOut() && !(isProtected && follows(*this, VoidOnNoBall)) &&
           !(ball.hasWide() && follows(*this, VoidOnWide));
}

void Out::process(Transaction& ball, PlayerInfo& figures)
{
    if (!figures.out.standsOn(ball)) {
        // Back to Not Out, which makes PlayerInfo::undoOut skip this ball: no wicket is taken away
        // that was not counted.
        figures.out = {};
        return;
    }
    figures.duration.outTime = platform::now();
    countWicket(ball, figures.out, +1);
}

void Out::undo(Transaction& ball, PlayerInfo& figures)
{
    // Has to precede the reset, as countWicket reads the rules from figures.out.
    countWicket(ball, figures.out, -1);
    figures.out = {};
}

} // namespace delivery
