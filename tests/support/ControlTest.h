#pragma once

#include "driver/TouchDriver.h"
#include "support/Printers.h"
#include "support/WarningTrap.h"
#include "ui/kit/stage/Skinnable.h"

namespace support {

/// The base of a test of single controls, cards or dialogs, in a window of the smallest size.
class ControlTest : public testing::Test {
protected:
    ControlTest();

    /// Fills the window with QML that has QtQuick and the kit imported, and answers its root.
    QQuickItem& show(const QByteArray& qml);

    /// The owner for a dialog that the test makes.
    [[nodiscard]] QQuickItem* screen() const { return stage.content(); }

    WarningTrap warnings;
    ui::Stage stage;
    driver::TouchDriver scorer{stage};
};

} // namespace support
