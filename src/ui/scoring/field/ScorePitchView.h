#pragma once

#include "store/match/MatchPowerPlay.h"
#include "ui/kit/cards/ExtrasVO.h"
#include "ui/kit/cards/PowerPlayVO.h"
#include "ui/kit/cards/TargetScoreDisplayVO.h"
#include "ui/scoring/ScoreBaseView.h"
#include "ui/scoring/field/BallStrip.h"
#include "ui/scoring/field/ChaseDisplay.h"
#include "ui/scoring/pad/PadHost.h"

namespace ui {

class CurrentBatsmanCard;
class CurrentBowlerCard;
class MatchInfoCard;
class PitchControl;
class ScoreWidgetEvent;

/// The field view: the running match on its cards, around the scoring pad. It follows the live
/// scoring state, and passes what its cards and buttons ask for on to the pad.
class ScorePitchView : public ui::ScoreBaseView, public ui::PadHost {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString scoreTxt MEMBER _scoreTxt NOTIFY scoreTxtChanged)
    Q_PROPERTY(QString oversTxt MEMBER _oversTxt NOTIFY oversTxtChanged)
    Q_PROPERTY(QString rrTxt MEMBER _rrTxt NOTIFY rrTxtChanged)
    Q_PROPERTY(ui::PowerPlayVO ppVO MEMBER _ppVO NOTIFY ppVOChanged)
    Q_PROPERTY(
        ui::TargetScoreDisplayVO targetScoreVO MEMBER _targetScoreVO NOTIFY targetScoreVOChanged)
    Q_PROPERTY(ui::ExtrasVO extra MEMBER _extra NOTIFY extraChanged)
    Q_PROPERTY(QAbstractItemModel* balls READ balls CONSTANT)

public:
    enum Action { PowerPlay, Chance, AddBall, EditOver, Undo, Interruption };
    Q_ENUM(Action)

    [[nodiscard]] QAbstractItemModel* balls() { return &_balls; }

    /// One of the action buttons has been tapped.
    Q_INVOKABLE void act(ui::ScorePitchView::Action action);

    void updatePowerPlay() override;

signals:
    void scoreTxtChanged();
    void oversTxtChanged();
    void rrTxtChanged();
    void ppVOChanged();
    void targetScoreVOChanged();
    void extraChanged();

protected:
    void skinLoaded() override;
    void activated() override;
    void deactivated() override;

private:
    /// The power plays of one side, as they were last read.
    struct PowerPlays {
        int side = 0;
        QList<store::MatchPowerPlay> list;
    };

    template <typename Value>
    void show(Value& field, const Value& value, void (ScorePitchView::*changed)());

    void showLiveState();
    void showPowerPlay();
    void updateTargetScore();
    void answerCard(ScoreWidgetEvent& event);
    void checkOvers();

    QString _scoreTxt = QStringLiteral("000 / 0");
    QString _oversTxt = QStringLiteral("00.0");
    QString _rrTxt = QStringLiteral("0.00");
    PowerPlayVO _ppVO;
    TargetScoreDisplayVO _targetScoreVO;
    ExtrasVO _extra;
    BallStrip _balls;
    ChaseDisplay _chase;
    std::optional<PowerPlays> _powerPlays;

    MatchInfoCard* _matchInfoCard = nullptr;
    CurrentBatsmanCard* _batsmanCard = nullptr;
    CurrentBowlerCard* _bowlerCard = nullptr;
    PitchControl* _pitchControl = nullptr;
    QMetaObject::Connection _following;
};

} // namespace ui
