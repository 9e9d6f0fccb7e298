#pragma once

#include <QString>

/// The clauses of which the queries about a match's players are made.
namespace store::squad {

/// From a match's `player`, through the `member` of the squad, to the `person`.
inline const QString FROM_PLAYERS =
    QStringLiteral("FROM matchplayers player "
                   "JOIN teamtourplayerinfo member ON member.id = player.player_id "
                   "JOIN person ON person.id = member.person_id ");

/// Takes the match, then the side.
inline const QString OF_SIDE =
    QStringLiteral("WHERE player.match_id = ? AND player.team_tour_id = ? ");

inline const QString PLAYING = QStringLiteral("AND player.is_substitute = 0 ");

inline const QString YET_TO_BAT =
    PLAYING + QStringLiteral("AND NOT EXISTS (SELECT 1 FROM matchbattingdetails "
                             "WHERE match_id = player.match_id AND team_id = player.team_tour_id "
                             "AND batsman_id = player.id) ");

inline const QString IN_BATTING_ORDER = QStringLiteral("ORDER BY player.batting_order, player.id");

} // namespace store::squad
