#pragma once

// What the rescue of a damaged file can leave of a match: rows that no longer agree.

#include "support/DatabaseTest.h"
#include "support/Scorebook.h"

namespace support {

struct Rescue {
    const char* loss;   ///< what the rescue lost or garbled
    const char* change; ///< does that to the match whose id each ? takes
    const char* mark;   ///< on the match's line in the list
    const char* reason; ///< what opening it says, after "This match cannot be opened: "
};

/// The match that toRescue() stores: ball 2 of innings 1 is a catch by b1, 3 a four, 4 a wide and
/// 5 a leg bye; innings 2 has begun.
inline const Rescue rescues[] = {
    {"players", "DELETE FROM matchplayers WHERE match_id = ? AND batting_order <= 2",
     "Players missing",
     "the file no longer has 4 of the players whom its balls, cards and innings name"},
    {"a bowler named for the next ball",
     "UPDATE matchinnings SET bowler_id = 999 WHERE match_id = ? AND innings = 2",
     "Players missing",
     "the file no longer has 1 of the players whom its balls, cards and "
     "innings name"},
    {"a side's players",
     "DELETE FROM matchplayers WHERE match_id = ? AND team_tour_id = (SELECT team_tour2_id "
     "FROM matchfixtures WHERE id = match_id)",
     "Players missing", "the file has lost the players of a side"},
    {"the ground",
     "DELETE FROM groundmaster WHERE id = (SELECT ground_id FROM matchfixtures WHERE id = ?)",
     "Ground missing", "the file has lost its ground"},
    {"the toss", "UPDATE matchfixtures SET toss_won_by = 0 WHERE id = ?", "Toss missing",
     "the file has lost its toss"},
    {"a side",
     "DELETE FROM teamtournament WHERE id = (SELECT team_tour2_id FROM matchfixtures "
     "WHERE id = ?)",
     "Side missing", "the file has lost one of its sides"},
    {"a ball's side",
     "UPDATE ballbyballdetail SET team_against_id = 0 WHERE match_id = ? AND ball_no = 2",
     "Side missing", "the balls of innings 1 do not name its two sides"},
    {"an innings row", "DELETE FROM matchinnings WHERE match_id = ? AND innings = 1",
     "Innings missing", "the file has lost the row of its innings 1"},
    {"an innings row's sides",
     "UPDATE matchinnings SET team_id = team_against_id, team_against_id = team_id "
     "WHERE match_id = ? AND innings = 2",
     "Innings damaged", "the row of its innings 2 does not agree with its balls"},
    {"a ball", "DELETE FROM ballbyballdetail WHERE match_id = ? AND innings = 1 AND ball_no = 3",
     "Balls missing", "the file has lost balls of innings 1"},
    {"a ball's runs",
     "UPDATE ballbyballdetail SET striker_batsman_score = NULL "
     "WHERE match_id = ? AND innings = 1 AND ball_no = 3",
     "Ball damaged", "ball 3 of innings 1 is damaged"},
    {"a ball's runs, garbled",
     "UPDATE ballbyballdetail SET striker_batsman_score = 0 "
     "WHERE match_id = ? AND innings = 1 AND ball_no = 3",
     "Ball damaged", "ball 3 of innings 1 is damaged"},
    {"a ball's runs, out of range",
     "UPDATE ballbyballdetail SET striker_batsman_score = 400, runs_conceded = 400 "
     "WHERE match_id = ? AND innings = 1 AND ball_no = 3",
     "Ball damaged", "ball 3 of innings 1 is damaged"},
    {"a ball's bowler",
     "UPDATE ballbyballdetail SET bowler_name = '' "
     "WHERE match_id = ? AND innings = 1 AND ball_no = 1",
     "Ball damaged", "ball 1 of innings 1 is damaged"},
    {"a ball's bowler id",
     "UPDATE ballbyballdetail SET bowler_id = NULL "
     "WHERE match_id = ? AND innings = 1 AND ball_no = 1",
     "Ball damaged", "ball 1 of innings 1 is damaged"},
    {"a ball's extra",
     "UPDATE ballbyballdetail SET extra_type1 = 9 "
     "WHERE match_id = ? AND innings = 1 AND ball_no = 4",
     "Ball damaged", "ball 4 of innings 1 is damaged"},
    {"a ball's over",
     "UPDATE ballbyballdetail SET over_no = '0.' "
     "WHERE match_id = ? AND innings = 1 AND ball_no = 5",
     "Ball damaged", "ball 5 of innings 1 is damaged"},
    {"a ball's number",
     "UPDATE ballbyballdetail SET ball_no = NULL "
     "WHERE match_id = ? AND innings = 1 AND ball_no = 5",
     "Ball damaged", "a ball of innings 1 is damaged"},
    {"the end of a ball's row",
     "UPDATE ballbyballdetail SET innings = NULL, session = NULL, day = NULL, last_update = NULL "
     "WHERE match_id = ? AND innings = 2 AND ball_no = 1",
     "Ball damaged", "one of its balls is damaged"},
    {"a dismissal",
     "UPDATE matchbattingdetails SET dismissal_type = 99 "
     "WHERE match_id = ? AND dismissal_type <> 0",
     "Card damaged", "a dismissal on its card is damaged"},
};

/// Stores the match that the rescues damage, through the hands, and gives its id.
inline int scoreToRescue(replay::Hands& hands)
{
    hands.setUp(sidesAAndB(limitedOvers));
    play(hands, "1 C:b1 4 WD 1LB 0");
    hands.endInnings();
    play(hands, "2 0");
    return TemporaryDatabase::query("SELECT MAX(id) FROM matchfixtures").value(0).first().toInt();
}

/// Does to the match what the rescue did.
inline void rescue(int matchId, const Rescue& rescue)
{
    const QString change = rescue.change;
    TemporaryDatabase::query(change, QVariantList(change.count('?'), matchId));
}

} // namespace support
