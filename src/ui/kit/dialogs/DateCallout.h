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
    Q_PROPERTY(QString spinnerName MEMBER _spinnerName NOTIFY changed)

public:
    enum class Fields { Date, Time, DateAndTime };
    enum class Buttons { Confirm, ConfirmAndCancel };

    explicit DateCallout(QQuickItem* owner = nullptr, Fields fields = Fields::Date,
                         Buttons buttons = Buttons::Confirm);

    /// The present moment until it is set or spun.
    [[nodiscard]] QDateTime selectedDate() const { return _selectedDate; }
    void setSelectedDate(const QDateTime& date);

    /// Gives the spinner its object name, before the first opening.
    void setSpinnerName(const QString& name) { _spinnerName = name; }

signals:
    void changed();

private:
    QDateTime _selectedDate;
    bool _showsDate;
    bool _showsTime;
    bool _offersCancel;
    QString _spinnerName = QStringLiteral("spinner");
};

} // namespace ui
