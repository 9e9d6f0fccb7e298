#pragma once

#include "store/match/MatchFixture.h"
#include "ui/kit/cards/InfoCardVO.h"
#include "ui/kit/cards/TargetScoreDisplayVO.h"
#include "ui/kit/stage/Skinnable.h"

#include <QTimer>

#include <optional>

namespace ui {

/// Who is playing, where and when, with a running clock and, in a chase, what is still needed.
class MatchInfoCard : public ui::Skinnable {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString tournament READ tournament NOTIFY matchFixtureChanged)
    Q_PROPERTY(QString ground READ ground NOTIFY matchFixtureChanged)
    Q_PROPERTY(QString team1 READ team1 NOTIFY matchFixtureChanged)
    Q_PROPERTY(QString team2 READ team2 NOTIFY matchFixtureChanged)
    Q_PROPERTY(QString dateTime READ getDateTime NOTIFY matchFixtureChanged)
    Q_PROPERTY(ui::InfoCardVO cardVO READ cardVO NOTIFY cardVOChanged)
    Q_PROPERTY(
        ui::TargetScoreDisplayVO targetScoreVO MEMBER _targetScoreVO NOTIFY targetScoreVOChanged)

public:
    explicit MatchInfoCard(QQuickItem* parent = nullptr);

    void setMatchFixture(const store::MatchFixture& fixture);
    [[nodiscard]] QString tournament() const { return _matchFixture.tournament_name; }
    [[nodiscard]] QString ground() const { return _matchFixture.ground_name; }
    [[nodiscard]] QString team1() const { return _matchFixture.team1Name; }
    [[nodiscard]] QString team2() const { return _matchFixture.team2Name; }

    /// When the match starts, as "5-3-2012  9:5GMT"; empty without a fixture.
    [[nodiscard]] QString getDateTime() const;

    /// An empty record while the card has none.
    [[nodiscard]] InfoCardVO cardVO() const { return _cardVO.value_or(InfoCardVO()); }
    void setCardVO(const InfoCardVO& info);

    /// Starts the clock, or starts it anew. It first ticks a second later.
    void startClock() { _clock.start(); }

signals:
    void matchFixtureChanged();
    void cardVOChanged();
    void targetScoreVOChanged();

private:
    void tick();

    store::MatchFixture _matchFixture{.startDate = {}};
    std::optional<InfoCardVO> _cardVO;
    TargetScoreDisplayVO _targetScoreVO;
    QTimer _clock;
};

} // namespace ui
