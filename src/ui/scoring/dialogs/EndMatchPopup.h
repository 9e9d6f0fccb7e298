#pragma once

#include "ui/kit/stage/Popup.h"
#include "ui/scoring/dialogs/Offers.h"

namespace ui {

/// Stores the winner, the man of the match and the result with the fixture. It never closes as
/// accepted, and does not depend on which innings is the current one.
class EndMatchPopup : public ui::Popup {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(ui::Choices* teams MEMBER _teams CONSTANT)
    Q_PROPERTY(ui::Choices* players MEMBER _players CONSTANT)

public:
    using Popup::Popup;

    /// Needs a winner and a player. A limited-overs chase gives its own result in place of the
    /// typed one.
    Q_INVOKABLE void save(const QString& typedResult);

protected:
    void opening() override;

private:
    SideChoices* const _teams = new SideChoices(this);
    PersonChoices* const _players = new PersonChoices(this);
};

} // namespace ui
