#pragma once

#include "store/match/MatchPowerPlay.h"
#include "ui/kit/lists/Choices.h"
#include "ui/kit/stage/Popup.h"

namespace ui {

/// Keeps the power plays of the batting side, which it stores and deletes itself. It never closes
/// as accepted.
class PowerPlayPopup : public ui::Popup {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariantList records READ records NOTIFY recordsChanged)
    Q_PROPERTY(ui::Choices* powerPlays MEMBER _powerPlays CONSTANT)
    Q_PROPERTY(ui::Choices* startOvers MEMBER _startOvers CONSTANT)
    Q_PROPERTY(ui::Choices* endOvers MEMBER _endOvers CONSTANT)

public:
    using Popup::Popup;

    /// The rows of the table, each with "id", "startOver" and "endOver".
    [[nodiscard]] QVariantList records() const;

    /// Needs both overs picked. The dialog stays open.
    Q_INVOKABLE void save();
    Q_INVOKABLE void deletePowerPlay();

signals:
    void recordsChanged();

protected:
    void opening() override { loadData(); }

private:
    void loadData();

    ChoiceList<store::MatchPowerPlay>* const _powerPlays =
        new ChoiceList<store::MatchPowerPlay>(this);
    ChoiceList<int>* const _startOvers = new ChoiceList<int>(this);
    ChoiceList<int>* const _endOvers = new ChoiceList<int>(this);
};

} // namespace ui
