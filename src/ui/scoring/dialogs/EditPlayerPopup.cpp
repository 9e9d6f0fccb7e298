/*
 * Fills two forms from three pick lists and turns them, on doneClick(), into one PlayerChange for
 * the chosen request. Picking a side refills the match players, picking a match player fills the
 * current form, and picking a known person fills the replacing form. The forms are only a draft:
 * nothing here writes to the live state.
 */
#include "ui/scoring/dialogs/EditPlayerPopup.h"

#include "scoring/state/ScoreboardModel.h"
#include "ui/kit/stage/Guard.h"

using namespace Qt::StringLiterals;
using delivery::Player;
using scoring::liveDelivery;
using scoring::liveState;
using scoring::PlayerChange;

namespace ui {

EditPlayerPopup::EditPlayerPopup(QQuickItem* owner) : Popup(owner)
{
    _sides->setLabels({u"Batting Team"_s, u"Bowling Team"_s});
    _sides->onPick([this] { showSide(); });
    _matchPlayers->onPick([this] { showMatchPlayer(); });
    _knownPlayers->onPick([this] { showKnownPlayer(); });
}

void EditPlayerPopup::opening()
{
    _sides->select(0);
    showSide();
    _knownPlayers->offer(store::PlayerManager().getPlayers());
    // A request from an earlier opening must not carry over. Until one is picked, change() gives
    // nothing and the dialog stays open.
    _request = NoRequest;
    emit requestChanged();
}

void EditPlayerPopup::showSide()
{
    const scoring::ScoreboardState& state = liveState();
    _matchPlayers->offer(showsBattingSide() ? state.currBattingPlayers : state.currBowlingPlayers);
}

void EditPlayerPopup::showMatchPlayer()
{
    // Drops the plea to select a player, which a pick has answered.
    setMessage({});
    if (const auto player = _matchPlayers->selected())
        _current->fill(player->name, player->battingStyle, player->bowlingStyle,
                       player->substitute);
}

void EditPlayerPopup::showKnownPlayer()
{
    if (const auto known = _knownPlayers->selected()) {
        _replacing->fill(known->fullName, known->battingStyle, known->bowlingStyle,
                         known->isSubstitute);
    }
}

void EditPlayerPopup::doneClick()
{
    const auto player = _matchPlayers->selected();
    if (!player)
        return setMessage(u"Please Select a Player"_s);
    guarded([&] {
        if (const auto request = change(*player))
            close(true, QVariant::fromValue(*request));
    });
}

std::optional<PlayerChange> EditPlayerPopup::change(const Player& player) const
{
    switch (_request) {
    case Replace:
        return replacement(player);
    case Edit:
        // An edit carries the id and the name alone.
        return PlayerChange{
            .eventtype = PlayerChange::EDIT, .playerid = player.id, .playername = _current->name()};
    case Add:
        return addition();
    case NoRequest:
        break;
    }
    return std::nullopt;
}

std::optional<PlayerChange> EditPlayerPopup::replacement(const Player& player) const
{
    const auto incoming = _knownPlayers->selected();
    // Needs a picked person and a name still standing in the form; otherwise there is nothing to
    // send.
    if (!incoming || _replacing->name().isEmpty())
        return std::nullopt;
    // The newcomer takes over the outgoing player's batting order in the live innings, while his
    // styles and substitute status come from the form, where they may differ from his own record.
    return PlayerChange{.eventtype = PlayerChange::REPLACE,
                        .inplayer = incoming->personId,
                        .outplayer = player.id,
                        .battingorder = player.getPlayerInfo(liveDelivery().innings).orderNo,
                        .battingstyle = _replacing->battingStyle(),
                        .bowlingstyle = _replacing->bowlingStyle(),
                        .issubstitute = _replacing->isSubstitute()};
}

PlayerChange EditPlayerPopup::addition() const
{
    const delivery::Transaction& ball = liveDelivery();
    // The side on show decides which team the new player joins.
    return {.eventtype = PlayerChange::ADD,
            .teamid = showsBattingSide() ? ball.battingTeam : ball.fieldingTeam,
            .playername = _current->name(),
            .battingstyle = _current->battingStyle(),
            .bowlingstyle = _current->bowlingStyle(),
            .issubstitute = _current->isSubstitute()};
}

} // namespace ui
