#pragma once

#include <QStringList>

namespace driver {

/// While it lives it collects the warnings of Qt and QML, and the errors that are logged.
class WarningLog {
public:
    WarningLog();
    ~WarningLog();
    Q_DISABLE_COPY_MOVE(WarningLog)

    /// What has been collected since it was last taken.
    [[nodiscard]] QStringList take();

private:
    QtMessageHandler _previous;
};

} // namespace driver
