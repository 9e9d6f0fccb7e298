/*
 * Offers players and hands the picked one to choose(), or shows the given message if nobody is
 * picked.
 */
#include "ui/scoring/dialogs/ChangePlayerPopup.h"

#include "ui/kit/stage/Guard.h"

namespace ui {

ChangePlayerPopup::ChangePlayerPopup(QQuickItem* owner, QString nobodyChosenMessage)
    : Popup(owner), _nobodyChosenMessage(std::move(nobodyChosenMessage))
{
    // A pick clears the message that an earlier confirm() may have left.
    _players->onPick([this] { setMessage({}); });
}

void ChangePlayerPopup::offer(const QList<delivery::Player>& players, bool updates)
{
    _players->offer(players);
    _updates = updates;
    emit updatesChanged();
}

void ChangePlayerPopup::confirm()
{
    if (const auto player = _players->selected())
        guarded([&] { choose(*player); });
    else
        setMessage(_nobodyChosenMessage);
}

} // namespace ui
