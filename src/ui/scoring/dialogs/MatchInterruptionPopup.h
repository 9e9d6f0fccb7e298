#pragma once

#include "delivery/MatchInterruption.h"
#include "ui/kit/dialogs/DateCallout.h"

namespace ui {

/// Keeps the interruptions of the match. The scorer works on copies; saving sends the scoring
/// commands for whatever was added, changed or deleted. It never closes as accepted.
class MatchInterruptionPopup : public ui::Popup {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariantList records READ records NOTIFY recordsChanged)

public:
    using Popup::Popup;

    /// The rows, each with "start", "end" and "reason" as texts.
    [[nodiscard]] QVariantList records() const;

    /// Adds a row that starts and ends this minute, after the last ball bowled.
    Q_INVOKABLE void add();
    Q_INVOKABLE void remove(int row);
    Q_INVOKABLE void setReason(int row, const QString& reason);

    /// Opens the spinner for the "Start" or the "End" of a row, at the control that was tapped.
    Q_INVOKABLE void ohDo(const QString& which, int row, QQuickItem* anchor);

    Q_INVOKABLE void save();

signals:
    void recordsChanged();

protected:
    void opening() override;

private:
    void rowsEdited();
    void deleteRemovedRows();
    void store(delivery::MatchInterruption& row);

    QList<delivery::MatchInterruption> _rows;
    DateCallout* const _spinner = new DateCallout(this, DateCallout::Fields::DateAndTime,
                                                  DateCallout::Buttons::ConfirmAndCancel);
};

} // namespace ui
