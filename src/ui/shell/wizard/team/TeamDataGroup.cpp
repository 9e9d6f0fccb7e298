/*
 * Edits the playing list by copying it, changing the copy and handing it back to the row model,
 * which renumbers the players and tells the views. The selection is a row number and not a player,
 * so methods that shift rows set it again afterwards, when it can be checked against the new
 * length.
 */
#include "ui/shell/wizard/team/TeamDataGroup.h"

#include "ui/kit/utilities/ArrayCollectionUtils.h"

#include <algorithm>

namespace ui {

void TeamDataGroup::setTeamList(const QList<PlayerEntry>& players)
{
    _list->setPlayers(players);
    // The old row number would point at some other player in the new list.
    select(-1);
}

std::optional<PlayerEntry> TeamDataGroup::selectedMember() const
{
    if (!hasRow(_selectedRow))
        return std::nullopt;
    return teamList().at(_selectedRow);
}

void TeamDataGroup::select(int row)
{
    // Any row outside the list becomes -1. The signal is sent even if the row is the same as
    // before.
    _selectedRow = hasRow(row) ? row : -1;
    emit selectionChanged();
    if (hasRow(row))
        emit rowTouched(row);
}

void TeamDataGroup::addItem(const QString& text)
{
    const QString name = text.trimmed();
    // The length is taken before trimming: "A" is ignored, while "A " passes and is added as "A".
    if (text.size() <= 1 || name.isEmpty())
        return;
    _list->setPlayers(teamList() + QList<PlayerEntry>{{.name = name}});
    emit rowTouched(_list->rowCount() - 1);
}

void TeamDataGroup::removeItem(int row)
{
    if (!hasRow(row))
        return;
    QList<PlayerEntry> players = teamList();
    players.removeAt(row);
    _list->setPlayers(players);
    // With row 4 selected, removing row 2 gives 3, the same player. Removing row 4 itself keeps 4,
    // now the next player, or the new last row if there is none. An emptied list gives -1.
    select(std::min(_selectedRow > row ? _selectedRow - 1 : _selectedRow, _list->rowCount() - 1));
}

void TeamDataGroup::move(const QString& direction)
{
    QList<PlayerEntry> players = teamList();
    const qsizetype place = ArrayCollectionUtils::moveItem(players, _selectedRow, direction);
    _list->setPlayers(players);
    // The selection follows the player to his new place.
    select(static_cast<int>(place));
}

template <typename Value>
void TeamDataGroup::edit(int row, Value PlayerEntry::*field, const Value& value)
{
    if (!hasRow(row))
        return;
    QList<PlayerEntry> players = teamList();
    players[row].*field = value;
    _list->setPlayers(players);
}

void TeamDataGroup::setBattingStyle(int row, const QString& style)
{
    edit(row, &PlayerEntry::battingStyle, style);
}

void TeamDataGroup::setBowlingStyle(int row, const QString& style)
{
    edit(row, &PlayerEntry::bowlingStyle, style);
}

void TeamDataGroup::setSubstitute(int row, bool substitute)
{
    edit(row, &PlayerEntry::isSubstitute, substitute);
}

} // namespace ui
