#pragma once

#include "driver/WarningLog.h"

namespace support {

/// A log of warnings that fails the test with any that the test has not taken.
class WarningTrap : public driver::WarningLog {
public:
    WarningTrap() = default;
    ~WarningTrap();
    Q_DISABLE_COPY_MOVE(WarningTrap)
};

} // namespace support
