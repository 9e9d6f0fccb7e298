#pragma once

#include "ui/kit/events/ScreenRequest.h"

namespace ui {

/// A view asks the scoring screen to show another of its views.
class ScoreCardEvent : public ScreenRequest<ScoreCardEvent> {
public:
    static inline const QString MODE_SHOW_SCORECARD_MAIN = QStringLiteral("Mode_ShowScoreCardMain");
    static inline const QString MODE_SHOW_EDIT_SCOREBOARD =
        QStringLiteral("Mode_EditShowScoreBoard");
    static inline const QString MODE_SHOW_SCOREBOARD = QStringLiteral("Mode_ShowScoreBoard");

    using ScreenRequest::ScreenRequest;

    /// The request as every view sends it: bubbling, and without an argument.
    [[nodiscard]] static ScoreCardEvent request(const QString& requestMode)
    {
        return {EVENT_SCORE_CARD_EVENT, requestMode, QString(), true};
    }
};

} // namespace ui
