#include "ui/kit/cards/MatchInfoCard.h"

#include "platform/Clock.h"

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace ui {

MatchInfoCard::MatchInfoCard(QQuickItem* parent) : Skinnable(parent)
{
    _clock.setInterval(1s);
    _clock.setTimerType(Qt::PreciseTimer);
    connect(&_clock, &QTimer::timeout, this, &MatchInfoCard::tick);
}

void MatchInfoCard::setMatchFixture(const store::MatchFixture& fixture)
{
    _matchFixture = fixture;
    emit matchFixtureChanged();
}

QString MatchInfoCard::getDateTime() const
{
    return _matchFixture.startDate.toLocalTime().toString(u"d-M-yyyy  H:m'GMT'"_s);
}

void MatchInfoCard::setCardVO(const InfoCardVO& info)
{
    if (std::exchange(_cardVO, info) != info)
        emit cardVOChanged();
}

void MatchInfoCard::tick()
{
    if (!_cardVO)
        return;
    _cardVO->timerStr = platform::now().toLocalTime().toString(u"HH:mm:ss"_s);
    emit cardVOChanged();
}

} // namespace ui
