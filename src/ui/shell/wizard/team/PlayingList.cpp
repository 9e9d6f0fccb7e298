/*
 * Shows a list of players as model rows that are kept alive across updates. New contents first
 * change the number of rows at the end, then replace the data in place and report all rows as
 * changed, so views are not reset.
 */
#include "ui/shell/wizard/team/PlayingList.h"

using namespace Qt::StringLiterals;

namespace ui {

void PlayingList::setPlayers(QList<PlayerEntry> players)
{
    // Must come before the assignment: the row signals compare with the old count.
    resize(static_cast<int>(players.size()));
    _players = std::move(players);
    reorderPlayers(_players);
    // An empty list has no first or last index to report.
    if (!_players.isEmpty())
        emit dataChanged(index(0), index(rowCount() - 1));
}

void PlayingList::resize(int rows)
{
    if (rows > rowCount()) {
        // Going from 11 to 12 players announces row 11 alone.
        beginInsertRows({}, rowCount(), rows - 1);
        _players.resize(rows);
        endInsertRows();
    } else if (rows < rowCount()) {
        beginRemoveRows({}, rows, rowCount() - 1);
        _players.resize(rows);
        endRemoveRows();
    }
}

int PlayingList::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(_players.size());
}

QVariant PlayingList::data(const QModelIndex& index, int /*role*/) const
{
    // A row out of range yields a default entry.
    const PlayerEntry player = _players.value(index.row());
    return QVariantMap{
        {u"name"_s, player.name},
        {u"battingOrder"_s, player.battingOrder},
        {u"battingStyle"_s, player.battingStyle},
        {u"bowlingStyle"_s, player.bowlingStyle},
        {u"isSubstitute"_s, player.isSubstitute},
    };
}

QHash<int, QByteArray> PlayingList::roleNames() const
{
    return {{Qt::UserRole, "record"}};
}

} // namespace ui
