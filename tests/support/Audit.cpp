/*
 * Runs a table of SQL checks over the stored balls, cards and penalties, and turns each row that a
 * check selects into a line of text. Two named queries go in front of each check: numbered counts
 * balls, overs and wickets up to each ball, by id within an innings of a match, and ball adds the
 * fair balls and runs so far in its over. A ball that ends an over still belongs to it, so the
 * fourth fair ball of the third over has over_index 2 and fair_in_over 4, which must agree with an
 * over_no of 2.4.
 */
#include "support/Audit.h"

#include "support/DatabaseTest.h"

namespace support {
namespace {

/// Each ball with what must be counted up to it, under the name `ball`.
const char* const countedBalls = R"(
    WITH numbered AS (
        SELECT *, extra_type1 NOT IN (1, 2) AS fair, row_number() OVER so_far AS number,
               total(is_over_end) OVER so_far - is_over_end AS over_index,
               total(is_fow) OVER so_far AS wickets,
               total_score - total(runs_conceded + (SELECT total(penalty_runs)
                   FROM matchpenaltydetails WHERE ball_id = b.id)) OVER so_far AS awarded
        FROM ballbyballdetail b WINDOW so_far AS (PARTITION BY match_id, innings ORDER BY id)),
    ball AS (
        SELECT *, total(fair) OVER in_over AS fair_in_over,
               total(runs_conceded) OVER in_over AS runs_in_over,
               lag(awarded, 1, 0) OVER (PARTITION BY match_id, innings ORDER BY id) AS awarded_before
        FROM numbered WINDOW in_over AS (PARTITION BY match_id, innings, over_index ORDER BY id)))";

/// Each selects the ids of the rows that have its fault.
constexpr std::pair<const char*, const char*> checks[] = {
    {"ball misnumbered, or its runs do not add up", R"(
        SELECT id FROM ball WHERE ball_no <> number OR is_fair_delivery <> fair
            OR round(over_no * 10) <> over_index * 10 + fair_in_over
            OR runs_conceded <> striker_batsman_score + extra_type1_runs + extra_type2_runs)"},
    {"ball with a running score that its runs and the penalties do not give", R"(
        SELECT id FROM ball WHERE awarded < awarded_before OR awarded > (
            SELECT total(penalty_runs) FROM matchpenaltydetails p
            WHERE ball_id = 0 AND p.match_id = ball.match_id AND p.innings = ball.innings))"},
    {"ball without a row for each of three players", R"(
        SELECT id FROM ballbyballdetail b WHERE 2 <> (
            SELECT count(*) FROM matchbattingdetails r JOIN matchplayers p ON p.id = r.batsman_id
            WHERE r.match_id = b.match_id AND r.innings = b.innings
              AND batsman_id IN (striker_batsman_id, nonstriker_batsman_id)) OR 1 <> (
            SELECT count(*) FROM matchbowlingdetails r JOIN matchplayers p ON p.id = r.bowler_id
            WHERE r.match_id = b.match_id AND r.innings = b.innings AND r.bowler_id = b.bowler_id))"},
    {"wicket ball without its one dismissal", R"(
        SELECT id FROM ballbyballdetail b WHERE is_fow AND 1 <> (
            SELECT count(*) FROM matchbattingdetails r WHERE r.match_id = b.match_id
              AND dismissed_on_ball_id = b.id AND dismissal_type NOT IN (0, 7, 8, 9)))"},
    {"penalty on a ball that is not stored", R"(
        SELECT ball_id AS id FROM matchpenaltydetails
        WHERE ball_id <> 0 AND ball_id NOT IN (SELECT id FROM ballbyballdetail))"},
    {"batting figures that the balls do not give", R"(
        SELECT r.id FROM matchbattingdetails r LEFT JOIN ballbyballdetail b
            ON b.match_id = r.match_id AND b.innings = r.innings AND striker_batsman_id = batsman_id
        GROUP BY r.id HAVING runs_scored <> total(striker_batsman_score)
            OR ball_faced <> total(extra_type1 <> 1) OR fours <> total(shot_type = 'Fours')
            OR sixes <> total(shot_type = 'Sixes')
            OR abs(strike_rate - 100.0 * runs_scored / ball_faced) > 0.006)"},
    {"batsman not out who was in for no ball", R"(
        SELECT id FROM matchbattingdetails r WHERE dismissal_type = 0 AND NOT EXISTS (
            SELECT 1 FROM ballbyballdetail b WHERE b.match_id = r.match_id AND b.innings = r.innings
              AND batsman_id IN (striker_batsman_id, nonstriker_batsman_id)))"},
    {"dismissal that its ball does not show", R"(
        SELECT id FROM matchbattingdetails WHERE dismissal_type NOT IN (0, 7, 8, 9) EXCEPT
        SELECT r.id FROM ball b JOIN matchbattingdetails r ON b.id = dismissed_on_ball_id
        WHERE is_fow AND batsman_id IN (striker_batsman_id, nonstriker_batsman_id)
            AND wicket_number = wickets AND team_score = total_score
            AND dismissed_on_over = CAST(over_no AS REAL) AND r.bowler_id = b.bowler_id
            AND bowlerName = bowler_name AND r.fielder_id = b.fielder_id
            AND ifnull(r.fielder_name, '') = b.fielder_name)"},
    {"bowling figures that the balls do not give", R"(
        SELECT r.id FROM matchbowlingdetails r LEFT JOIN ball b
            ON b.match_id = r.match_id AND b.innings = r.innings AND b.bowler_id = r.bowler_id
        GROUP BY r.id HAVING balls_bowled <> total(fair)
            OR round(overs_bowled * 10) <> balls_bowled / 6 * 10 + balls_bowled % 6
            OR r.runs_conceded <> total(b.runs_conceded * (extra_type1 NOT IN (3, 4)))
            OR maidens <> total(is_over_end AND runs_in_over = 0)
            OR wides <> total(extra_type1 = 1) OR no_balls <> total(extra_type1 = 2)
            OR abs(economy_rate - 6.0 * r.runs_conceded / balls_bowled) > 0.006
            OR r.wickets <> total(b.id IN (SELECT dismissed_on_ball_id FROM matchbattingdetails
                                           WHERE dismissal_type IN (1, 2, 3, 4, 5, 10))))"},
};

} // namespace

// Card figures are rebuilt with left joins and total(), which gives 0 where no ball joins, so a
// card row without balls must hold zeros to pass. The check of dismissals against their balls
// works by subtraction: it starts from the dismissals that need a ball and takes away those whose
// ball agrees, so one that points to no stored ball is reported too.
QStringList audit()
{
    QStringList faults;
    // Overs are compared in tenths: 20 fair balls give 20 / 6 * 10 + 20 % 6 = 32, so the card must
    // say 3.2. Rates may be off by 0.006, so 33.33 passes for one run off three balls; with no
    // ball faced the division gives NULL, which reports nothing by itself. Runs from extra types 3
    // and 4 are not charged to the bowler, yet they spoil a maiden.
    for (const auto& [fault, sql] : checks) {
        // The check continues the WITH clause, so the two make one statement. It must select a
        // single column, as first() takes whichever name sorts first. Which table the id belongs
        // to depends on the check: for a penalty without its ball it is the id of the absent ball.
        for (const QVariantMap& row : TemporaryDatabase::query(QString(countedBalls) + sql))
            faults.append(QStringLiteral("%1: row %2").arg(fault, row.first().toString()));
    }
    // Lines stand in the order of the checks, and one wrong ball can appear under several of them.
    return faults;
}

} // namespace support
