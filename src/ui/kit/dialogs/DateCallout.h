#pragma once

#include "ui/kit/dialogs/Callout.h"

#include <QDateTime>

namespace ui {

/// A date spinner in a callout. Its confirm button closes it as accepted; however it closes,
/// selectedDate() is where the spinner was left.
class DateCallout : public ui::Callout {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QDateTime selectedDate READ selectedDate WRITE setSelectedDate NOTIFY changed)
    Q_PROPERTY(bool showsDate MEMBER _showsDate NOTIFY changed)
    Q_PROPERTY(bool showsTime MEMBER _showsTime NOTIFY changed)
    Q_PROPERTY(bool offersCancel MEMBER _offersCancel NOTIFY changed)

public:
    enum class Fields { Date, Time, DateAndTime };
    enum class Buttons { Confirm, ConfirmAndCancel };

    explicit DateCallout(QQuickItem* owner = nullptr, Fields fields = Fields::Date,
                         Buttons buttons = Buttons::Confirm);

    /// The present moment until it is set or spun.
    [[nodiscard]] QDateTime selectedDate() const { return _selectedDate; }
    void setSelectedDate(const QDateTime& date);

signals:
    void changed();

private:
    QDateTime _selectedDate;
    bool _showsDate;
    bool _showsTime;
    bool _offersCancel;
};

} // namespace ui
