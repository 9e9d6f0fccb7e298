#pragma once

#include <QtGlobal>

namespace ui {

/// What the scoring pad asks of the view that holds it. The view follows the live scoring state by
/// itself, so only what is stored beside it must be asked for. An error reaches the pad.
class PadHost {
public:
    PadHost() = default;
    virtual ~PadHost() = default;
    Q_DISABLE_COPY_MOVE(PadHost)

    /// Reads the power plays again, which the live scoring state does not hold.
    virtual void updatePowerPlay() = 0;
};

} // namespace ui
