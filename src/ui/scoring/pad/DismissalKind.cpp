/*
 * Maps a menu code to a row of a fixed table, which tells DismissalFlow whom to ask for, whom to
 * credit and what to do afterwards. The table is built on first use and never changes, so callers
 * may keep a pointer to a row.
 */
#include "ui/scoring/pad/DismissalKind.h"

#include "delivery/Out.h"
#include "platform/Error.h"
#include "ui/kit/events/PopupMenuEvent.h"

#include <QList>

using namespace Qt::StringLiterals;
using delivery::Out;

namespace ui {

using Code = PopupMenuEvent;

const DismissalKind& DismissalKind::withCode(const QString& code)
{
    using enum Then;
    // Values follow the order of the struct's members. A row that leaves off the last one has an
    // empty refusal and so stands on a free hit: a run out asks for batsman and fielder, then
    // awaits runs, free hit or not.
    static const QList<DismissalKind> kinds{
        {Code::MODE_QO_BOWLED, Out::OUT_BOWLED, Batsman::Striker, Fielder::Bowler, SendBall,
         u"Its a Free hit Ball. Cant Bowled Out"_s},
        {Code::MODE_QO_CAUGHT, Out::OUT_CAUGHT, Batsman::Striker, Fielder::Asked, SendBall,
         u"Its a Free hit Ball. Cant Caught Out"_s},
        {Code::MODE_QO_CAUGHT_AND_BOWLED, Out::OUT_CAUGHT_AND_BOWLED, Batsman::Striker,
         Fielder::Bowler, SendBall, u"Its a Free hit Ball. Cant C&B Out"_s},
        {Code::MODE_QO_LBW, Out::OUT_LBW, Batsman::Striker, Fielder::Bowler, SendBall,
         u"Its a Free hit Ball. Cant LBW Out"_s},
        {Code::MODE_QO_STUMP, Out::OUT_ST, Batsman::Striker, Fielder::Asked, SendBall,
         u"Its a Free hit Ball. Cant Stumped Out"_s},
        {Code::MODE_QO_RUN_OUT, Out::OUT_RO, Batsman::Asked, Fielder::Asked, AwaitRuns},
        {Code::MODE_QO_HIT_WICKET, Out::OUT_HIT_WICKET, Batsman::Striker, Fielder::None, SendBall,
         u"Its a Free hit Ball. Cant Hit Wicket Out"_s},
        {Code::MODE_QO_HANDLE_BALL, Out::OUT_HANDLE_BALL, Batsman::Striker, Fielder::None,
         AwaitRuns},
        {Code::MODE_QO_HIT_BALL_TWICE, Out::OUT_HIT_BALL_TWICE, Batsman::Striker, Fielder::None,
         SendBall},
        {Code::MODE_QO_OBTRUCT_FIELD, Out::OUT_OBTRUCT_FIELD, Batsman::Asked, Fielder::None,
         SendBall},
        {Code::MODE_QO_TIMEDOUT, Out::OUT_TIMEDOUT, Batsman::Asked, Fielder::None, SendBall},
        {Code::MODE_QO_RETIREDOUT, Out::OUT_RETIRED_OUT, Batsman::Asked, Fielder::None, Retire},
        {Code::MODE_QO_RETIREDNOTOUT, Out::OUT_RETIRED_NOT_OUT, Batsman::Asked, Fielder::None,
         Retire},
        {Code::MODE_QO_RETIREDHURT, Out::OUT_RETIRED_HURT, Batsman::Asked, Fielder::None, Retire},
    };

    const auto kind = std::ranges::find(kinds, code, &DismissalKind::code);
    // Has to come before the dereference below. A code that is in the menu but has no row here
    // ends up in this throw.
    if (kind == kinds.end())
        throw platform::Error(u"There is no dismissal \"%1\"."_s.arg(code));
    return *kind;
}

QString DismissalKind::dialogMode() const
{
    // A run out gives both dialogs the empty mode. Caught gives its code to the fielder dialog
    // alone, because its batsman is the striker and is not asked for.
    return code == Code::MODE_QO_RUN_OUT ? QString() : code;
}

} // namespace ui
