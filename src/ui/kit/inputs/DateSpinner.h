#pragma once

#include "ui/kit/stage/Skinnable.h"

#include <QDateTime>

namespace ui {

/// Sets a local date, a time of day or both, one column at a time.
class DateSpinner : public ui::Skinnable {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QDateTime selectedDate MEMBER _selectedDate NOTIFY selectedDateChanged)
    Q_PROPERTY(bool showsDate MEMBER _showsDate NOTIFY fieldsChanged)
    Q_PROPERTY(bool showsTime MEMBER _showsTime NOTIFY fieldsChanged)

public:
    enum Field { Day, Month, Year, Hour, Minute };
    Q_ENUM(Field)

    explicit DateSpinner(QQuickItem* parent = nullptr);

    /// Turns one column. It goes round without carrying into the next, as a wheel does.
    Q_INVOKABLE void spin(ui::DateSpinner::Field field, int steps);

signals:
    void selectedDateChanged();
    void fieldsChanged();

    /// The scorer has changed the date.
    void spun();

private:
    QDateTime _selectedDate;
    bool _showsDate = true;
    bool _showsTime = false;
};

} // namespace ui
