#pragma once

#include "store/match/MatchFixture.h"
#include "ui/kit/cards/InfoCardVO.h"
#include "ui/kit/stage/Skinnable.h"

namespace ui {

/// The head of the scorecard: who plays whom and where, and the moment that the card shows.
class MatchInfoCardSimple : public ui::Skinnable {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString tournament READ tournament NOTIFY changed)
    Q_PROPERTY(QString ground READ ground NOTIFY changed)
    Q_PROPERTY(QString team1 READ team1 NOTIFY changed)
    Q_PROPERTY(QString team2 READ team2 NOTIFY changed)
    Q_PROPERTY(ui::InfoCardVO cardVO READ cardVO NOTIFY changed)

public:
    using Skinnable::Skinnable;

    void setValues(const store::MatchFixture& matchFixture, const InfoCardVO& cardVO);

    [[nodiscard]] QString tournament() const { return _matchFixture.tournament_name; }
    [[nodiscard]] QString ground() const { return _matchFixture.ground_name; }
    [[nodiscard]] QString team1() const { return _matchFixture.team1Name; }
    [[nodiscard]] QString team2() const { return _matchFixture.team2Name; }
    [[nodiscard]] InfoCardVO cardVO() const { return _cardVO; }

signals:
    void changed();

private:
    store::MatchFixture _matchFixture;
    InfoCardVO _cardVO;
};

} // namespace ui
