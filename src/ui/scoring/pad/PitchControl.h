#pragma once

#include "ui/kit/stage/Skinnable.h"
#include "ui/scoring/pad/DeliveryEntry.h"
#include "ui/scoring/pad/DismissalFlow.h"
#include "ui/scoring/pad/MatchActions.h"
#include "ui/scoring/pad/PadDisplay.h"
#include "ui/scoring/pad/PlayerActions.h"

namespace ui {

/// The scoring pad: the picture of the field, the toggles and the run buttons, and every action of
/// the field view's cards and buttons.
///
/// It keeps no entry of its own. A tap writes into the delivery of the live scoring state, and the
/// toggles and the line on the field show what that delivery carries.
class PitchControl : public ui::Skinnable {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(ui::PadDisplay shown READ shown NOTIFY shownChanged)
    Q_PROPERTY(QRectF fieldArea MEMBER _fieldArea NOTIFY areasChanged)
    Q_PROPERTY(QRectF keysArea MEMBER _keysArea NOTIFY areasChanged)

public:
    enum Toggle { NoBall, Wide, Byes, LegByes, Penalty, Out };
    Q_ENUM(Toggle)

    explicit PitchControl(QQuickItem* parent = nullptr);

    void setHost(PadHost& host) { _channel.setHost(host); }
    [[nodiscard]] PadDisplay shown() const { return _shown; }

    // The pad's own controls.
    Q_INVOKABLE void tapRuns(int runs);
    Q_INVOKABLE void tapToggle(ui::PitchControl::Toggle toggle);
    Q_INVOKABLE static void tapField(QPointF point) { DeliveryEntry::placeBall(point); }
    Q_INVOKABLE static void dropPenalty() { DeliveryEntry::dropPenalty(); }

    /// Sends the ball with the runs typed, and answers whether the text is used up.
    Q_INVOKABLE bool enterOtherRuns(const QString& text);

    // What the field view asks for. An error reaches the caller.
    void reinitiate() { _dismissals.renewBatsmen(); }
    /// Takes back what was entered for the next ball: where it went, its extras, a dismissal.
    void clearForNextBall();

    void retiredOut();
    void retiredNotOut();
    void retiredHurt();
    void addChances() { _dismissals.addChance(); }

    void editBatsman(bool striker) { _players.editBatsman(striker); }
    void editBowler() { _players.editBowler(); }
    void swapStriker() { _players.swapStriker(); }
    void editPlayer() { _players.editPlayer(); }
    static void updateTime(const ScoreWidgetEvent::PlayerTime& time)
    {
        PlayerActions::updateTime(time);
    }

    void doUndo() { _match.doUndo(); }
    void addExtraBall() { _match.addExtraBall(); }
    void endOver() { _match.endOver(); }
    void endOverAction() { _match.endOverAction(); }
    void endInnings() { _match.endInnings(); }
    void endMatch() { _match.endMatch(); }
    void setPowerPlay() { _match.setPowerPlay(); }
    void matchInterruption() { _match.matchInterruption(); }

signals:
    void shownChanged();
    void areasChanged();

private:
    void showBall();
    static void clearField();
    void setAllNormal();

    PadChannel _channel{*this, [this] { clearForNextBall(); }};
    DeliveryEntry _entry{_channel};
    DismissalFlow _dismissals{_channel};
    PlayerActions _players{_channel};
    MatchActions _match{_channel};
    PadDisplay _shown;
    QRectF _fieldArea;
    QRectF _keysArea;
};

} // namespace ui
