#pragma once

#include "delivery/Transaction.h"
#include "ui/kit/rows/EditBallVo.h"
#include "ui/kit/rows/EditRowCallOut.h"

#include <QAbstractListModel>

namespace ui {

/// The balls that the over edit lists, each with the changes that are not yet sent.
class EditRows : public QAbstractListModel {
    Q_OBJECT
    QML_ANONYMOUS

public:
    using QAbstractListModel::QAbstractListModel;

    /// Lists these balls, as they are stored. `players` holds the names of both sides, from which
    /// those of the rows must be told apart.
    void interChangeData(const QList<store::BallByBall>& balls, const QStringList& players);

    [[nodiscard]] const EditBallVo& at(int index) const { return _rows.at(index).shown; }

    /// The edit types of the fields that the scorer has changed in that row.
    [[nodiscard]] QStringList changedFields(int index) const
    {
        return _rows.at(index).changes.keys();
    }

    /// Gives one field of a row a new value, or takes the change back if it is the stored one.
    void change(int index, const EditPick& pick);

    /// The delivery with the changes of that row. What the scorer left alone stays as it is: the
    /// row shows only the runs off the bat, and must not wipe out wides or byes.
    [[nodiscard]] delivery::Transaction corrected(int index, delivery::Transaction ball) const;

    [[nodiscard]] int rowCount(const QModelIndex& parent = {}) const override;
    [[nodiscard]] QVariant data(const QModelIndex& index, int role) const override;
    [[nodiscard]] QHash<int, QByteArray> roleNames() const override;

private:
    struct Row {
        EditBallVo shown;
        QMap<QString, EditChoice> changes; ///< by edit type
    };

    [[nodiscard]] QVariantMap tailsOf(const EditBallVo& shown) const;

    QList<Row> _rows;
    QStringList _players;
};

} // namespace ui
