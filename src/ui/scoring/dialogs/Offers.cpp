/*
 * Each offer() narrows or reshapes its source before handing it to the list, which shows the items
 * by name.
 */
#include "ui/scoring/dialogs/Offers.h"

#include <QSet>

using delivery::Player;
using store::PlayerDTO;

namespace ui {

void PlayerChoices::offer(QList<Player> players)
{
    players.removeIf([](const Player& player) { return player.id == 0; });
    setItems(std::move(players), &Player::name);
}

void PersonChoices::offer(const QList<PlayerDTO>& persons)
{
    QSet<int> seen;
    QList<PlayerDTO> distinct;
    for (const PlayerDTO& person : persons) {
        // The first entry of a person stays, in its place: the ids 7, 3, 7 give 7, 3.
        if (!seen.contains(person.personId))
            distinct.append(person);
        seen.insert(person.personId);
    }
    setItems(std::move(distinct), &PlayerDTO::name);
}

void SideChoices::offer(const delivery::Transaction& ball)
{
    setItems({{ball.battingTeam, ball.battingTeamName}, {ball.fieldingTeam, ball.fieldingTeamName}},
             &SideChoice::name);
}

} // namespace ui
