/*
 * Maps MatchInnings to the matchinnings table, and through save() keeps one row for a match and
 * innings number. The caller hands over a whole record: save() first tries to overwrite the row in
 * place and inserts it when there was none to overwrite. getMatchInnings() reads the rows of a
 * match back as a list.
 */
#include "store/match/MatchInnings.h"

namespace store {

using namespace Qt::StringLiterals;

namespace {

const Table<MatchInnings> innings{"matchinnings",
                                  {
                                      {"match_id", &MatchInnings::matchId},
                                      {"innings", &MatchInnings::innings},
                                      {"team_id", &MatchInnings::teamId},
                                      {"team_against_id", &MatchInnings::teamAgainstId},
                                      {"is_current", &MatchInnings::isCurrent},
                                      {"ball_id", &MatchInnings::ballId},
                                      {"striker_batsman_id", &MatchInnings::strikerBatsmanID},
                                      {"nonstriker_batsman_id", &MatchInnings::nonStrikerBatsmanID},
                                      {"is_fow", &MatchInnings::isFOW},
                                      {"batsman1_id", &MatchInnings::batsman1ID},
                                      {"batsman1_in_time", &MatchInnings::batsman1InTime},
                                      {"batsman2_id", &MatchInnings::batsman2ID},
                                      {"batsman2_in_time", &MatchInnings::batsman2InTime},
                                      {"bowler_id", &MatchInnings::bowlerID},
                                      {"strike_changes", &MatchInnings::strikeChanges},
                                  }};

} // namespace

MatchInningsDao::MatchInningsDao() : TableDao(innings) {}

void MatchInningsDao::save(MatchInnings row)
{
    const QString sameInnings = u"match_id = ? AND innings = ?"_s;
    // The column values come first and the two keys last, because the placeholders of the WHERE
    // clause follow those of the columns being set. A count of 0 means that no row had this key:
    // the first save of match 7, innings 2 goes on to create(), and the second overwrites that
    // row. Here `innings` alone is the table, while row.innings is the number.
    if (executeUpdate(innings.updateWhere(sameInnings), innings.values(row)
                                                            << row.matchId << row.innings) == 0)
        create(row);
}

QList<MatchInnings> MatchInningsDao::getMatchInnings(int matchId) const
{
    return getList(u"SELECT * FROM matchinnings WHERE match_id = ? ORDER BY innings"_s, {matchId});
}

} // namespace store
