#pragma once

#include "ui/scoring/dialogs/ChangePlayerPopup.h"

namespace ui {

/// Chooses the bowler of the next over or, once an over has a ball, of the over in progress. It
/// leaves the input of "CHANGEBOWLER" in the live state, and its result is `blnReplace`.
class CurrentBowlerPopup : public ui::ChangePlayerPopup {
    Q_OBJECT

public:
    explicit CurrentBowlerPopup(QQuickItem* owner);

protected:
    void opening() override;
    void choose(const delivery::Player& player) override;

private:
    [[nodiscard]] bool refuses(const delivery::Player& player) const;
};

} // namespace ui
