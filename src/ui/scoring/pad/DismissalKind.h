#pragma once

#include <QString>

namespace ui {

/// What the pad asks, and what it does then, for one way in which a batsman's innings can end.
struct DismissalKind {
    enum class Batsman { Striker, Asked };
    enum class Fielder { None, Bowler, Asked };
    enum class Then { SendBall, AwaitRuns, Retire };

    QString code; ///< of PopupMenuEvent
    QString name; ///< of delivery::Out
    Batsman batsman;
    Fielder fielder;
    Then then;
    QString freeHitRefusal; ///< empty if it stands on a free hit

    /// Throws for a code that names no kind.
    [[nodiscard]] static const DismissalKind& withCode(const QString& code);

    /// The mode in which the batsman and fielder dialogs ask for it; a run out has the empty one.
    [[nodiscard]] QString dialogMode() const;
};

} // namespace ui
