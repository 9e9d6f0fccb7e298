#pragma once

#include "ui/kit/cards/FixtureCard.h"

namespace ui {

/// The head of the scorecard: who plays whom and where, and the moment that the card shows.
class MatchInfoCardSimple : public ui::FixtureCard {
    Q_OBJECT
    QML_ELEMENT

public:
    using FixtureCard::FixtureCard;
};

} // namespace ui
