/*
 * Builds the player lists by joining a person's name and country with his row in a match and his
 * category record. The queries are put together from shared fragments, so a change to one of these
 * reaches several methods. Rows come back through processRow, which reads them by the column map.
 * For the line-up of an earlier match, MatchFixtureDao is asked first which match that was.
 */
#include "store/people/PlayerDTO.h"

#include "store/Table.h"
#include "store/match/MatchFixture.h"
#include "store/match/SquadSql.h"
#include "store/reference/PersonCategory.h"

namespace store {

using namespace Qt::StringLiterals;

namespace {

const Table<PlayerDTO> players{"person",
                               {},
                               {
                                   {"person_id", &PlayerDTO::personId},
                                   {"full_name", &PlayerDTO::fullName},
                                   {"display_name", &PlayerDTO::name},
                                   {"country", &PlayerDTO::country},
                                   {"photo_url", &PlayerDTO::photoURL},
                                   {"bowling_style", &PlayerDTO::bowlingStyle},
                                   {"batting_style", &PlayerDTO::battingStyle},
                                   {"batting_order", &PlayerDTO::battingOrder},
                                   {"is_substitute", &PlayerDTO::isSubstitute},
                               }};

// Ends in a comma, so whatever follows must go on with the two style columns. The id is renamed to
// person_id because several of the joined tables have an id.
const QString selectPerson =
    u"SELECT person.id AS person_id, full_name, display_name, country, photo_url, batting_order, "_s;
const QString fromPlayers =
    squad::FROM_PLAYERS + u"JOIN personcategoryinfo info ON info.person_id = person.id "_s;
// Keeps the squad row that belongs to the side the player was listed for. Without it, a person in
// the squads of two sides could match through the wrong one.
const QString ofOwnSquad = u"AND member.team_tournament_id = player.team_tour_id "_s;
// The styles come from the match's player row, so they are those recorded for that match;
// getMatchPlayersAll takes them from the category record instead.
const QString selectPlayers =
    selectPerson + u"player.bowling_style, player.batting_style, player.is_substitute "_s +
    fromPlayers;
const QString selectSide = selectPlayers + squad::OF_SIDE + ofOwnSquad;

} // namespace

QList<PlayerDTO> PlayerDao::getPlayers() const
{
    return getList(selectPlayers +
                       u"JOIN personcategory category ON category.id = info.person_category_id "
                       "WHERE category.name = ?"_s,
                   {PersonCategory::PERSON_CATEGORY_PLAYER});
}

std::optional<PlayerDTO> PlayerDao::getPlayerById(int personId) const
{
    return getItem(selectPlayers + u"WHERE person.id = ?"_s, personId);
}

QList<PlayerDTO> PlayerDao::getMatchPlayers(int matchId, int teamTourId) const
{
    return getList(selectSide, {matchId, teamTourId});
}

QList<PlayerDTO> PlayerDao::getMatchPlayersAll(int matchId) const
{
    // Leaves out is_substitute, which is why the flag keeps its default of false. Only the match
    // is bound, so both sides come back.
    return getList(selectPerson + u"info.bowling_style, info.batting_style "_s + fromPlayers +
                       u"WHERE player.match_id = ? "_s + ofOwnSquad,
                   {matchId});
}

QList<PlayerDTO> PlayerDao::getUpcommingBowler(int matchId, int teamTourId, int personId) const
{
    // Compares the person's id, unlike PersonDao::getFielders, which leaves somebody out by the id
    // of his player row.
    return getList(selectSide + u"AND person.id <> ?"_s, {matchId, teamTourId, personId});
}

QList<PlayerDTO> PlayerDao::getLastMatchPlayers(int teamTourId) const
{
    const MatchFixture previous = sibling<MatchFixtureDao>().getLastMatchPlayed(teamTourId);
    // An id of 0 or less means that no such match was found, and the list is then empty without a
    // second query.
    if (previous.id <= 0)
        return {};
    return getList(selectSide + squad::IN_BATTING_ORDER, {previous.id, teamTourId});
}

PlayerDTO PlayerDao::processRow(const Row& row) const
{
    // PlayerDao derives from BaseDAO and not from TableDao, so it has to turn a row into a
    // PlayerDTO itself.
    return players.read(row);
}

} // namespace store
