/*
 * Holds the fixture and the optional info record behind the card, and signals the view when they
 * change.
 */
#include "ui/kit/cards/FixtureCard.h"

#include "platform/Clock.h"

using namespace Qt::StringLiterals;

namespace ui {

void FixtureCard::setMatchFixture(const store::MatchFixture& fixture)
{
    _matchFixture = fixture;
    emit matchFixtureChanged();
}

QString FixtureCard::getDateTime() const
{
    return _matchFixture.startDate.toLocalTime().toString(u"d-M-yyyy  H:m'GMT'"_s);
}

void FixtureCard::setCardVO(const InfoCardVO& info)
{
    // An empty optional differs from any record, so the first one is announced even with default
    // fields.
    if (std::exchange(_cardVO, info) != info)
        emit cardVOChanged();
}

void FixtureCard::showTime()
{
    if (!_cardVO)
        return;
    _cardVO->timerStr = platform::now().toLocalTime().toString(u"HH:mm:ss"_s);
    emit cardVOChanged();
}

} // namespace ui
