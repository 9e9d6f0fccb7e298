/*
 * Reads the teamtourplayerinfo table, which records who is in a side's squad and whether he is
 * captain, wicketkeeper, substitute or twelfth man. The column map goes to the TableDao base,
 * which runs both queries.
 */
#include "store/people/TeamTournamentPlayer.h"

namespace store {

using namespace Qt::StringLiterals;

namespace {

// The column names are matched as text, so is_player_twelthman has to keep the spelling that the
// database uses.
const Table<TeamTournamentPlayer> members{
    "teamtourplayerinfo",
    {
        {"person_id", &TeamTournamentPlayer::personId},
        {"team_tournament_id", &TeamTournamentPlayer::teamTournamentId},
        {"is_player_captain", &TeamTournamentPlayer::isPlayerCaptain},
        {"is_player_wicketkeeper", &TeamTournamentPlayer::isPlayerWicketKeeper},
        {"is_player_substitute", &TeamTournamentPlayer::isPlayerSubstitute},
        {"is_player_twelthman", &TeamTournamentPlayer::isPlayerTwelthMan},
        {"team_player_status", &TeamTournamentPlayer::teamPlayerStatus},
        {"last_update", &TeamTournamentPlayer::lastUpdate},
    }};

} // namespace

TeamTournamentPlayerDao::TeamTournamentPlayerDao() : TableDao(members) {}

QList<TeamTournamentPlayer> TeamTournamentPlayerDao::getTeamTourPlayers() const
{
    return getList(u"SELECT * FROM teamtourplayerinfo ORDER BY last_update DESC"_s);
}

TeamTournamentPlayer
TeamTournamentPlayerDao::getTeamTourPlayerByPersonTeamTour(int personId, int teamTourId) const
{
    // The pair of ids picks the record. If it has several rows, the database decides which comes
    // first, as no order is set.
    return getFirstOrEmpty(
        u"SELECT * FROM teamtourplayerinfo WHERE person_id = ? AND team_tournament_id = ?"_s,
        {personId, teamTourId});
}

} // namespace store
