/*
 * Fills the header and up to two sets of panels when the view is activated. Each set joins two
 * sources: the live state gives the team, the overs, the run rate and the extras, while the store
 * gives the batting and bowling rows, the total and the fall of wickets.
 */
#include "ui/scoring/scorecard/ScoreCardTabularView.h"

#include "ui/kit/panels/MatchInfoCardSimple.h"
#include "ui/kit/panels/TotalScoreCardBatting.h"
#include "ui/kit/panels/TotalScoreCardBowling.h"
#include "ui/scoring/CardValues.h"
#include "ui/scoring/live/MatchInPlay.h"
#include "ui/scoring/scorecard/ScoreCardLines.h"

using namespace Qt::StringLiterals;
using scoring::liveState;

namespace ui {

void ScoreCardTabularView::activated()
{
    fillHeader();

    // mid takes what there is, so with one innings or none the list is shorter and nothing is read
    // past its end.
    const QList<delivery::Innings> shown = liveState().arrInnings.mid(0, 2);
    for (int place = 1; const delivery::Innings& innings : shown)
        fillPanels(place++, innings);

    // With a single innings the panels of place 2 have not been filled, and the flag is false.
    _isShown = shown.size() > 1;
    emit isShownChanged();
}

void ScoreCardTabularView::fillHeader()
{
    InfoCardVO infoVO = toInfoCardVO(liveState());
    infoVO.isSession = false;

    auto& header = part<MatchInfoCardSimple>(u"matchInfo"_s);
    header.setMatchFixture(liveState().matchFixture);
    header.setCardVO(infoVO);
    header.showTime();
}

void ScoreCardTabularView::fillPanels(int place, const delivery::Innings& innings)
{
    const int matchId = liveMatchId();
    const int number = innings.inningsNo;
    const delivery::Transaction& last = innings.currentTransaction;
    const ExtrasVO extras = toExtrasVO(liveState().extrasOf(number));
    const store::BallByBallManager balls;

    // Both values are complete before either panel is set, so a query that throws leaves the pair
    // as it was.
    const BattingPanelVO batting{
        .team = last.battingTeamName,
        .innings = number,
        .scoreData = store::MatchBattingManager().getScorecardDetails(matchId, number),
        .extras = ScoreCardLines::extras(extras),
        .totalScore = ScoreCardLines::total(balls.getTotalScore(matchId, number), extras.penality),
        .overs = ScoreCardLines::overs(last),
        .runrate = ScoreCardLines::runRate(last.score.runRate()),
        .fallOfWicket = ScoreCardLines::fallOfWickets(balls.getFOWDetails(matchId, number)),
    };
    const BowlingPanelVO bowling{
        .innings = number,
        .scoreData = store::MatchBowlingManager().getSCBowlingDetails(matchId, number),
    };
    // The panels go by position, btscore1 or btscore2, while the queries above go by inningsNo.
    part<TotalScoreCardBatting>(u"btscore%1"_s.arg(place)).setValues(batting);
    part<TotalScoreCardBowling>(u"bwscore%1"_s.arg(place)).setValues(bowling);
}

} // namespace ui
