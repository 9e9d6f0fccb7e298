#pragma once

#include <QDateTime>

namespace platform {

/// The present moment, in UTC. All code asks here, so that tests can set the time.
[[nodiscard]] QDateTime now();

/// While it lives, now() stands still at the moment it was given.
class FixedClock {
public:
    explicit FixedClock(const QDateTime& moment);
    ~FixedClock();
    Q_DISABLE_COPY_MOVE(FixedClock)

    void advance(qint64 seconds) { _moment = _moment.addSecs(seconds); }

private:
    friend QDateTime now();

    QDateTime _moment;
    const FixedClock* _outer;
};

} // namespace platform
