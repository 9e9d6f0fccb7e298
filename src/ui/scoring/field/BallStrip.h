#pragma once

#include <QStringListModel>

namespace ui {

/// The labels of the running over, made up to six with empty ones. A ball changes only its own row.
class BallStrip : public QStringListModel {
public:
    void setLabels(const QStringList& labels);

    [[nodiscard]] QHash<int, QByteArray> roleNames() const override;
};

} // namespace ui
