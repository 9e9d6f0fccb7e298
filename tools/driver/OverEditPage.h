#pragma once

#include "driver/TouchDriver.h"

namespace driver {

/// The over edit, as a scorer works it. Rows are counted from 0, and a field is named by its edit
/// type, such as "Bowler".
class OverEditPage {
public:
    explicit OverEditPage(TouchDriver& scorer) : _scorer(scorer) {}

    void pickSide(const QString& name);
    [[nodiscard]] bool asksForInnings();
    void pickInnings(int ofSide);
    void pickOver(int number);

    [[nodiscard]] QQuickItem& row(int index);

    /// Taps a field of a row, or another of its parts by its object name.
    void touch(int index, const QString& field);
    void change(int index, const QString& field, const QString& value);

    /// Sends the row last touched, and answers the text of the notice, which it closes. Throws when
    /// the correction is refused.
    QString update();

private:
    void pick(const QString& dropDown, const QString& choice);

    TouchDriver& _scorer;
};

} // namespace driver
