#pragma once

#include <QStringList>

namespace support {

/// While it lives it collects the warnings of Qt and QML and the errors that are logged. Any that
/// the test has not taken fail it.
class WarningTrap {
public:
    WarningTrap();
    ~WarningTrap();
    Q_DISABLE_COPY_MOVE(WarningTrap)

    /// The warnings so far, which the test thereby expects.
    [[nodiscard]] QStringList take();

private:
    QtMessageHandler _previous;
};

} // namespace support
