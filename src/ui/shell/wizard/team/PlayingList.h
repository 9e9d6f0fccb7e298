#pragma once

#include "ui/shell/wizard/models/PlayerEntry.h"

#include <QAbstractListModel>

namespace ui {

/// A side's players as the rows of a list. Each row has one `record`, keyed by the entry's fields.
class PlayingList : public QAbstractListModel {
public:
    using QAbstractListModel::QAbstractListModel;

    [[nodiscard]] const QList<PlayerEntry>& players() const { return _players; }

    /// Numbers the players and shows them. The rows stay, so that the list keeps its place.
    void setPlayers(QList<PlayerEntry> players);

    [[nodiscard]] int rowCount(const QModelIndex& parent = {}) const override;
    [[nodiscard]] QVariant data(const QModelIndex& index, int role) const override;
    [[nodiscard]] QHash<int, QByteArray> roleNames() const override;

private:
    void resize(int rows);

    QList<PlayerEntry> _players;
};

} // namespace ui
