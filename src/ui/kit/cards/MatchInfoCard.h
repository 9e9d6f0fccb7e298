#pragma once

#include "ui/kit/cards/FixtureCard.h"
#include "ui/kit/cards/TargetScoreDisplayVO.h"

#include <QTimer>

namespace ui {

/// Who is playing, where and when, with a running clock and, in a chase, what is still needed.
class MatchInfoCard : public ui::FixtureCard {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(
        ui::TargetScoreDisplayVO targetScoreVO MEMBER _targetScoreVO NOTIFY targetScoreVOChanged)

public:
    explicit MatchInfoCard(QQuickItem* parent = nullptr);

    /// Starts the clock, or starts it anew. It first ticks a second later.
    void startClock() { _clock.start(); }

signals:
    void targetScoreVOChanged();

private:
    TargetScoreDisplayVO _targetScoreVO;
    QTimer _clock;
};

} // namespace ui
