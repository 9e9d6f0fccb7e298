#include "scoring/engine/Lineup.h"

namespace scoring {

using namespace delivery;

namespace {

constexpr std::array<std::size_t, 2> places{0, 1};

std::array<int, 2> idsOfBatsmen(const Transaction& ball)
{
    return {ball.striker.id, ball.nonStriker.id};
}

bool haveChangedPlaces(const std::array<int, 2>& before, const std::array<int, 2>& after)
{
    return before[0] == after[1] || before[1] == after[0];
}

/// Whether the batsman who stood there for a ball is neither out nor retired.
bool staysIn(const Transaction& ball, std::size_t place)
{
    return ball.ballNo > 0 && ball.batsmen()[place]->getPlayerInfo(ball.innings).out.isNotOut();
}

} // namespace

void Lineup::resume(const LastBall& last, const Selection& selection)
{
    _lastBall = last;
    _made = selection;
}

void Lineup::load(const Transaction& last, int otherEndsBowler, const QList<int>& onCard)
{
    if (last.id != 0 && last.id == _lastBall.id)
        followCorrection(last);

    noteLastBall(last);
    _onCard = {onCard.begin(), onCard.end()};
    _bowler1 = last.bowler.id;
    _bowler2 = otherEndsBowler;
}

/// A correction may have turned the last ball's batsmen about, or reprieved the one who was out.
void Lineup::followCorrection(const Transaction& last)
{
    if (haveChangedPlaces(_lastBall.batsmen, idsOfBatsmen(last)))
        std::swap(_made.arrivals[0], _made.arrivals[1]);
    for (const std::size_t place : places) {
        if (_lastBall.wicketFell && !last.isFallOfWicket && staysIn(last, place))
            _made.arrivals[place].reset();
    }
}

void Lineup::noteLastBall(const Transaction& last)
{
    _lastBall.id = last.id;
    _lastBall.batsmen = idsOfBatsmen(last);
    _lastBall.wicketFell = last.isFallOfWicket;
}

void Lineup::advance(const Transaction& stored, bool openedOver)
{
    noteLastBall(stored);
    _onCard << stored.striker.id << stored.nonStriker.id;
    if (openedOver)
        _bowler2 = _bowler1;
    _bowler1 = stored.bowler.id;
}

void Lineup::restore(const Transaction& undone, const Transaction& last, const Team& fielding)
{
    forgetChoices();
    if (undone.bowler.id != nextBowler(last.isOverEnd, fielding))
        _made.chosenBowler = undone.bowler.id;

    // Walk the pair back from the ends that they took to their places on the ball before.
    Transaction before = last;
    before.striker = undone.striker;
    before.nonStriker = undone.nonStriker;
    before.processOverEnd();
    before.updateStriker();
    const auto stayed = std::ranges::find_if(places, [&](std::size_t place) {
        return staysIn(last, place) && before.findBatsman(_lastBall.batsmen[place]);
    });
    if (stayed != places.end() ? idsOfBatsmen(before)[*stayed] != _lastBall.batsmen[*stayed]
                               : undone.isStrikerChange)
        std::swap(before.striker, before.nonStriker);

    for (const std::size_t place : places) {
        const Player& batsman = *before.batsmen()[place];
        if (!staysIn(last, place))
            _made.arrivals[place] = {batsman.id,
                                     batsman.getPlayerInfo(last.innings).duration.inTime};
    }
}

void Lineup::settle(Team& batting, int innings)
{
    const auto fateOf = [&](int id) { return batting.getPlayer(id).getPlayerInfo(innings).out; };

    for (const std::size_t place : places) {
        const int id = _lastBall.batsmen[place];
        _crease[place] = !_made.arrivals[place] && fateOf(id).isNotOut() ? id : 0;
    }
    for (const std::size_t place : places) {
        // A correction may since have had the one who was coming in bat, or get out, already.
        auto& arrival = _made.arrivals[place];
        if (arrival && batting.hasPlayer(arrival->playerId) && !isAtCrease(arrival->playerId) &&
            fateOf(arrival->playerId).canBat())
            _crease[place] = arrival->playerId;
        else
            arrival.reset();
    }
    for (const std::size_t place : places) {
        if (_crease[place] == 0 && (_crease[place] = getNextBatsman(batting, innings)) != 0)
            _made.arrivals[place] = Arrival{_crease[place]};
    }
    if (_lastBall.id == 0)
        confirmOpeners();

    for (const std::size_t place : places) {
        if (const auto& arrival = _made.arrivals[place]) {
            batting.editPlayerInfo(arrival->playerId, innings, [&arrival](PlayerInfo& figures) {
                figures.out = {};
                figures.duration.inTime = arrival->inTime;
            });
            if (!isOnCard(arrival->playerId))
                takeNextNumber(batting, innings, place);
        }
    }
}

/// Those who open an innings count as chosen, so no later change to a side's order unseats them.
void Lineup::confirmOpeners()
{
    for (const std::size_t place : places) {
        if (_crease[place] != 0 && !_made.arrivals[place])
            _made.arrivals[place] = Arrival{_crease[place]};
    }
    if (_made.chosenBowler == 0)
        _made.chosenBowler = _bowler1;
}

/// Neither one who has retired nor a substitute is sent in: each comes when the scorer says so.
int Lineup::getNextBatsman(const Team& batting, int innings) const
{
    const auto next = std::ranges::find_if(batting.players, [&](const Player& player) {
        return !player.substitute && !isAtCrease(player.id) &&
               player.getPlayerInfo(innings).out.isNotOut();
    });
    return next == batting.players.end() ? 0 : next->id;
}

/// The newcomer changes numbers with whoever was due in next, so the card shows the true order.
void Lineup::takeNextNumber(Team& batting, int innings, std::size_t place) const
{
    const bool partnerHasHisNumber = place == 1 || _crease[1] == _lastBall.batsmen[1];
    const int partner = partnerHasHisNumber ? _crease[1 - place] : 0;

    Player due = batting.getPlayer(_crease[place]);
    for (const Player& player : std::as_const(batting.players)) {
        if (!isOnCard(player.id) && player.id != partner &&
            player.getPlayerInfo(innings).orderNo < due.getPlayerInfo(innings).orderNo)
            due = player;
    }
    if (due.id != _crease[place])
        batting.switchBattingOrder(due.id, _crease[place], innings);
}

void Lineup::bringIn(int outId, int inId)
{
    _made.arrivals[_crease[0] == outId ? 0 : 1] = Arrival{inId};
}

void Lineup::vacate(int batsmanId)
{
    for (auto& arrival : _made.arrivals) {
        if (arrival && arrival->playerId == batsmanId)
            arrival.reset();
    }
}

void Lineup::renumber(int oldId, int newId)
{
    std::ranges::replace(_lastBall.batsmen, oldId, newId);
    for (auto& arrival : _made.arrivals) {
        if (arrival && arrival->playerId == oldId)
            arrival->playerId = newId;
    }
    if (_made.chosenBowler == oldId)
        _made.chosenBowler = newId;
}

void Lineup::forgetChoices()
{
    _made = {};
}

bool Lineup::isAtCrease(int playerId) const
{
    return _crease[0] == playerId || _crease[1] == playerId;
}

int Lineup::nextBowler(bool overIsClosed, const Team& fielding) const
{
    if (_made.chosenBowler != 0)
        return _made.chosenBowler;
    return overIsClosed ? bowler2(fielding) : _bowler1;
}

int Lineup::bowler2(const Team& fielding) const
{
    if (_bowler2 != 0)
        return _bowler2;
    // Nobody has bowled from that end yet. Sides list their bowlers last.
    const auto [last, secondToLast] = fielding.lastTwoBowlers();
    return secondToLast != _bowler1 ? secondToLast : last;
}

} // namespace scoring
