/*
 * Turns one stored ball into its shorthand: the runs part is built first, by the kind of extra,
 * and the wicket mark is then fitted to it.
 */
#include "scoring/control/BallLabel.h"

#include "delivery/OrbelConstants.h"

namespace scoring {

using namespace Qt::StringLiterals;
using namespace delivery::OrbelConstants;

namespace {

/// The mark, with the runs before it unless they are no more than the mark implies.
QString marked(int runs, int implied, const QString& mark)
{
    return runs > implied ? QString::number(runs) + mark : mark;
}

QString runsLabel(const store::BallByBall& ball)
{
    // The penalty is counted in extraType1Runs and comes off first: 5 runs with a penalty of 1
    // leave 4, hence "4WD".
    const int run = ball.extraType1Runs - ball.extraType1Penalty;
    switch (ball.extraType1) {
    case EXTRA_WIDE_ID:
        return marked(run, 0, u"WD"_s);
    case EXTRA_NOBALL_ID:
        if (ball.extraType2 == EXTRA_BYES_ID)
            return run == 0 ? u"BNB"_s : marked(run, 0, u"BNb"_s);
        if (ball.extraType2 == EXTRA_LEGBYES_ID)
            return marked(run, 0, u"LbN"_s);
        return marked(ball.strikerBatsmanScore + run, 0, u"NB"_s);
    case EXTRA_BYES_ID:
        // The mark alone implies one bye: 1 run gives "B", 4 give "4B".
        return marked(ball.extraType1Runs, 1, u"B"_s);
    case EXTRA_LEGBYES_ID:
        return marked(ball.extraType1Runs, 1, u"LB"_s);
    default:
        return QString::number(ball.strikerBatsmanScore);
    }
}

} // namespace

QString ballLabel(const store::BallByBall& ball)
{
    QString label = runsLabel(ball);
    if (!ball.isFOW)
        return label;
    // A bare "0" gives way to the mark, while "1" becomes "1W" and "WD" becomes "WDW".
    return label == u"0" ? u"W"_s : label + u'W';
}

} // namespace scoring
