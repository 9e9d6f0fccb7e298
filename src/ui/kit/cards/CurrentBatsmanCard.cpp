/*
 * Shows the two batsmen at the wicket and asks the holder to edit them, swap them or change the
 * time at which one came in. The setters take in new data and signal when a shown line changes. A
 * change of time runs from openTimeCall, which notes the batsman, through the popup to
 * confirmTime, which sends the request and then keeps the new time.
 */
#include "ui/kit/cards/CurrentBatsmanCard.h"

using namespace Qt::StringLiterals;

namespace ui {

using PlayerTime = ScoreWidgetEvent::PlayerTime;

bool CurrentBatsmanCard::Batsman::assign(const delivery::Player& player,
                                         const delivery::PlayerInfo& info, const QStringList& side)
{
    // An id of 0 means that nobody is at this end, so there is no time to edit and openTimeCall
    // will do nothing.
    inTime = player.id == 0 ? std::nullopt : std::optional(info.duration.inTime);
    // Stores the new line and keeps the old one to compare. The answer rests on the line alone,
    // while inTime is replaced in either case.
    const PlayerLine before = std::exchange(line, PlayerLine::batting(player, info, side));
    return line != before;
}

CurrentBatsmanCard::CurrentBatsmanCard(QQuickItem* parent) : ActionCard(parent)
{
    _timeCall->setObjectName("timeCall");
    _timeCall->setSpinnerName(u"timelist"_s);
    _timeCall->onAccepted([this](const QVariant& /*result*/) { confirmTime(); });
}

void CurrentBatsmanCard::setStriker(const delivery::Player& striker,
                                    const delivery::PlayerInfo& strikerInfo,
                                    const QStringList& side)
{
    if (_striker.assign(striker, strikerInfo, side))
        emit strikerChanged();
}

void CurrentBatsmanCard::setNonStriker(const delivery::Player& nonStriker,
                                       const delivery::PlayerInfo& nonStrikerInfo,
                                       const QStringList& side)
{
    if (_nonStriker.assign(nonStriker, nonStrikerInfo, side))
        emit nonStrikerChanged();
}

void CurrentBatsmanCard::openEditPlayerPopup(bool striker)
{
    request(ScoreWidgetEvent::EDIT_BATSMAN, striker);
}

void CurrentBatsmanCard::swapStrikers()
{
    // The true is the request's data, not its bubbles flag, which stays false.
    request(ScoreWidgetEvent::SWAP_STIKERS, true);
}

void CurrentBatsmanCard::openTimeCall(bool striker, QQuickItem* anchor)
{
    const QString& player = striker ? PlayerTime::STRIKER : PlayerTime::NONSTRIKER;
    if (const auto inTime = batsman(player).inTime) {
        // Must be noted before the popup opens, as confirmTime later uses it to tell whose time
        // was picked.
        _selectedPlayer = player;
        _timeCall->setSelectedDate(*inTime);
        _timeCall->openAt(anchor);
    }
}

bool CurrentBatsmanCard::timeSelectHandler(const QDateTime& date)
{
    // Unlike the card's other requests, this one bubbles.
    return request(ScoreWidgetEvent::EDIT_PLAYER_TIME,
                   QVariant::fromValue(PlayerTime{date, _selectedPlayer}), true);
}

CurrentBatsmanCard::Batsman& CurrentBatsmanCard::batsman(const QString& player)
{
    // Any text other than STRIKER means the non-striker.
    return player == PlayerTime::STRIKER ? _striker : _nonStriker;
}

void CurrentBatsmanCard::confirmTime()
{
    const QDateTime date = _timeCall->selectedDate();
    // The card shows only a time that the holder has taken.
    if (timeSelectHandler(date))
        batsman(_selectedPlayer).inTime = date;
}

} // namespace ui
