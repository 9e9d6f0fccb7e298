#pragma once

#include "scoring/state/PlayerChange.h"
#include "ui/kit/stage/Popup.h"
#include "ui/scoring/dialogs/Offers.h"
#include "ui/scoring/dialogs/PlayerForm.h"

namespace ui {

/// Replaces a player of the match by a known one, renames him, or adds one to the side on show.
/// Its result is a scoring::PlayerChange, the data of the command "ADDEDIT_PLAYER".
class EditPlayerPopup : public ui::Popup {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(ui::Choices* sides MEMBER _sides CONSTANT)
    Q_PROPERTY(ui::Choices* matchPlayers MEMBER _matchPlayers CONSTANT)
    Q_PROPERTY(ui::Choices* knownPlayers MEMBER _knownPlayers CONSTANT)
    Q_PROPERTY(ui::PlayerForm* current MEMBER _current CONSTANT)
    Q_PROPERTY(ui::PlayerForm* replacing MEMBER _replacing CONSTANT)
    Q_PROPERTY(Request request MEMBER _request NOTIFY requestChanged)

public:
    enum Request { NoRequest, Replace, Edit, Add };
    Q_ENUM(Request)

    explicit EditPlayerPopup(QQuickItem* owner = nullptr);

    Q_INVOKABLE void doneClick();

signals:
    void requestChanged();

protected:
    void opening() override;

private:
    [[nodiscard]] bool showsBattingSide() const { return _sides->selectedIndex() == 0; }
    void showSide();
    void showMatchPlayer();
    void showKnownPlayer();

    /// None while the request is incomplete.
    [[nodiscard]] std::optional<scoring::PlayerChange> change(const delivery::Player& player) const;
    [[nodiscard]] std::optional<scoring::PlayerChange>
    replacement(const delivery::Player& player) const;
    [[nodiscard]] scoring::PlayerChange addition() const;

    Choices* const _sides = new Choices(this);
    PlayerChoices* const _matchPlayers = new PlayerChoices(this);
    PersonChoices* const _knownPlayers = new PersonChoices(this);
    PlayerForm* const _current = new PlayerForm(this);
    PlayerForm* const _replacing = new PlayerForm(this);
    Request _request = NoRequest;
};

} // namespace ui
