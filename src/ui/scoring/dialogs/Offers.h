#pragma once

#include "delivery/Transaction.h"
#include "store/people/PlayerDTO.h"
#include "ui/kit/lists/Choices.h"

namespace ui {

/// The players of a match that a dialog offers.
class PlayerChoices : public ChoiceList<delivery::Player> {
public:
    using ChoiceList::ChoiceList;

    /// Leaves out the empty player, who stands at the crease when nobody is left to come in.
    void offer(QList<delivery::Player> players);
};

/// The known persons that a dialog offers.
class PersonChoices : public ChoiceList<store::PlayerDTO> {
public:
    using ChoiceList::ChoiceList;

    /// Offers each person once, however many matches and roles the database lists him for.
    void offer(const QList<store::PlayerDTO>& persons);
};

/// A side by its team-tournament id.
struct SideChoice {
    int id = 0;
    QString name;
};

/// The two sides that a dialog offers.
class SideChoices : public ChoiceList<SideChoice> {
public:
    using ChoiceList::ChoiceList;

    /// Offers the side that bats at that delivery, then the side that fields.
    void offer(const delivery::Transaction& ball);
};

} // namespace ui
