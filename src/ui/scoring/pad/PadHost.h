#pragma once

#include <QtGlobal>

namespace ui {

/// What the scoring pad asks of the view that holds it. An error reaches the pad.
class PadHost {
public:
    PadHost() = default;
    virtual ~PadHost() = default;
    Q_DISABLE_COPY_MOVE(PadHost)

    /// Redraws everything, and clears the pad for the next ball.
    virtual void updateScore() = 0;

    virtual void updatePowerPlay() = 0;
    virtual void updateTargetScore() = 0;
    virtual void resetExtra() = 0;
};

} // namespace ui
