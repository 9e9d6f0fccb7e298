#pragma once

#include "ui/kit/stage/Skinnable.h"
#include "ui/shell/wizard/team/PlayingList.h"

#include <optional>

namespace ui {

/// The editor of a playing list, whose order is the batting order.
class TeamDataGroup : public ui::Skinnable {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QObject* rows READ rows CONSTANT)
    Q_PROPERTY(int selectedRow READ selectedRow WRITE select NOTIFY selectionChanged)

public:
    using Skinnable::Skinnable;

    [[nodiscard]] QObject* rows() const { return _list; }
    [[nodiscard]] const QList<PlayerEntry>& teamList() const { return _list->players(); }
    void setTeamList(const QList<PlayerEntry>& players);

    /// -1 while none is selected.
    [[nodiscard]] int selectedRow() const { return _selectedRow; }
    [[nodiscard]] std::optional<PlayerEntry> selectedMember() const;
    void select(int row);

    /// Adds a player at the end, unless the text is a single character or nothing but blanks.
    void addItem(const QString& text);

    /// The selection stays in its place, so that one tap after another clears a run of rows.
    void removeItem(int row);

    /// Moves the selected player in a direction of ArrayCollectionUtils.
    Q_INVOKABLE void move(const QString& direction);

    Q_INVOKABLE void setBattingStyle(int row, const QString& style);
    Q_INVOKABLE void setBowlingStyle(int row, const QString& style);
    Q_INVOKABLE void setSubstitute(int row, bool substitute);

signals:
    void selectionChanged();

    /// The scorer has added, moved or selected this row, and should see it.
    void rowTouched(int row);

private:
    [[nodiscard]] bool hasRow(int row) const { return row >= 0 && row < _list->rowCount(); }

    template <typename Value>
    void edit(int row, Value PlayerEntry::*field, const Value& value);

    PlayingList* const _list = new PlayingList(this);
    int _selectedRow = -1;
};

} // namespace ui
