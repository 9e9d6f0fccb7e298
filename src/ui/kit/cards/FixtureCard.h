#pragma once

#include "store/match/MatchFixture.h"
#include "ui/kit/cards/InfoCardVO.h"
#include "ui/kit/stage/Skinnable.h"

#include <optional>

namespace ui {

/// The base of the cards that say who plays whom and where, and on which day of the match.
class FixtureCard : public ui::Skinnable {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(QString tournament READ tournament NOTIFY matchFixtureChanged)
    Q_PROPERTY(QString ground READ ground NOTIFY matchFixtureChanged)
    Q_PROPERTY(QString team1 READ team1 NOTIFY matchFixtureChanged)
    Q_PROPERTY(QString team2 READ team2 NOTIFY matchFixtureChanged)
    Q_PROPERTY(QString dateTime READ getDateTime NOTIFY matchFixtureChanged)
    Q_PROPERTY(ui::InfoCardVO cardVO READ cardVO NOTIFY cardVOChanged)

public:
    using Skinnable::Skinnable;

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

    /// Writes the local time of day into the card's record, if it has one.
    void showTime();

signals:
    void matchFixtureChanged();
    void cardVOChanged();

private:
    store::MatchFixture _matchFixture{.startDate = {}};
    std::optional<InfoCardVO> _cardVO;
};

} // namespace ui
