/*
 * Formats figures worked out elsewhere into text, with no state kept between calls.
 */
#include "ui/scoring/scorecard/ScoreCardLines.h"

using namespace Qt::StringLiterals;
using namespace delivery::Util;

namespace ui::ScoreCardLines {

QString overs(const delivery::Transaction& last)
{
    return toText(last.isOverEnd ? getWhole(last.score.overs) + 1 : last.score.overs);
}

QString runRate(double rate)
{
    // Rounds before the exponent is read, so that 9.96 becomes 1.0e+01 and shows as 10, not 10.0.
    const QString rounded = QString::number(rate, 'e', 1);
    const int exponent = rounded.section(u'e', 1).toInt();
    // Above 1 the precision used below would be negative; 123 gives 1.2e+2 instead.
    if (exponent > 1)
        return u"%1e+%2"_s.arg(rounded.section(u'e', 0, 0)).arg(exponent);
    return QString::number(rounded.toDouble(), 'f', 1 - exponent);
}

QString extras(const ExtrasVO& extras)
{
    return u"%1 (  b-%2,  w-%3,  nb-%4,  lb-%5  ,P-%6  )"_s.arg(extras.total)
        .arg(extras.bye)
        .arg(extras.wide)
        .arg(extras.no)
        .arg(extras.lbye)
        .arg(extras.penality);
}

QString total(const store::TotalScore& balls, int penalties)
{
    // A stored score of 120 with 5 penalties and 3 wickets reads 125 / 3, and a missing figure
    // counts as 0.
    return u"%1 / %2"_s.arg(balls.score.value_or(0) + penalties).arg(balls.wickets.value_or(0));
}

QString fallOfWickets(const QList<store::BallByBall>& wickets)
{
    QString line;
    for (const store::BallByBall& ball : wickets) {
        // One arg call fills all four places at once, so a %4 within a name is left as it is.
        line += u"%1  /  %2  (  %3  in  %4  )   , "_s.arg(QString::number(ball.totalScore),
                                                          QString::number(ball.wicketNumber),
                                                          ball.strikerBatsmanName, ball.overNo);
    }
    return line;
}

} // namespace ui::ScoreCardLines
