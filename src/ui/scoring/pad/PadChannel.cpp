/*
 * Passes the pad's commands on and puts notices and questions to the scorer. Commands go through
 * send(), which checks that the needed players are there, runs the command and then carries
 * arrival times over to the delivery that is live afterwards. Notices and questions share one
 * alert and one pending callback, so a new one replaces the last.
 */
#include "ui/scoring/pad/PadChannel.h"

#include "scoring/state/ScoreBoardEvent.h"
#include "ui/scoring/live/BallInPlay.h"
#include "ui/scoring/live/MatchInPlay.h"

using namespace Qt::StringLiterals;
using scoring::liveDelivery;
using scoring::ScoreBoardEvent;

namespace ui {
namespace {

/// A missing player stops play, but never the commands by which the scorer gets on from there.
bool canSend(const QString& mode)
{
    static const QStringList needBothBatsmen{
        ScoreBoardEvent::MODE_TRANSACTION, ScoreBoardEvent::MODE_RETOUTS,
        ScoreBoardEvent::MODE_ADDBALL, ScoreBoardEvent::MODE_CHANGE_STRIKER};
    if (mode == ScoreBoardEvent::MODE_ADDEDIT_PLAYER || mode == ScoreBoardEvent::MODE_CHANGEBOWLER)
        return true;
    // With one batsman missing, an undo still goes but a ball does not. With no bowler, just the
    // two commands let through above can go.
    return liveDelivery().bowler.id != 0 && (hasBothBatsmen() || !needBothBatsmen.contains(mode));
}

/// A corrected time of arrival is stored only with the next ball, and must last until then.
void keepTimesOfArrival(const delivery::Transaction& entered)
{
    enterForBall([&entered](delivery::Transaction& ball) {
        for (const delivery::Player* before : entered.batsmen()) {
            delivery::Player* stays = ball.findBatsman(before->id);
            // Skips a batsman who has left, and an empty place, whose id is 0 and could match
            // another empty place.
            if (!stays || stays->id == 0)
                continue;
            // Reads the old ball under the new ball's innings, which is why send() first checks
            // that the two are the same.
            const QDateTime inTime = before->getPlayerInfo(ball.innings).duration.inTime;
            stays->editPlayerInfo(ball.innings, [&inTime](delivery::PlayerInfo& figures) {
                if (inTime.isValid())
                    figures.duration.inTime = inTime;
            });
        }
    });
}

} // namespace

PadChannel::PadChannel(QQuickItem& pad, std::function<void()> clearPad)
    : _pad(pad), _clearPad(std::move(clearPad))
{
    _alert->onAccepted([this](const QVariant& result) {
        // The callback is taken out before it runs, so it runs once and may itself ask a new
        // question. It is empty after a notice.
        if (const auto onAnswer = std::exchange(_onAnswer, {}))
            onAnswer(result.value<AlertVO>().resultData);
    });
}

bool PadChannel::send(const QString& mode, const QVariant& data) const
{
    if (!canSend(mode))
        return false;

    // NOLINTNEXTLINE(performance-unnecessary-copy-initialization): the live one is replaced.
    const delivery::Transaction entered = liveDelivery();
    sendCommand(_pad, mode, data);
    // The live delivery is read again here, after the command. A ball that was sent has taken its
    // times along, so nothing is carried over.
    if (mode != ScoreBoardEvent::MODE_TRANSACTION && liveDelivery().innings == entered.innings)
        keepTimesOfArrival(entered);
    return true;
}

void PadChannel::sendAndClear(const QString& mode) const
{
    // The answer is ignored, but if the command throws, the pad is not cleared.
    send(mode);
    _clearPad();
}

void PadChannel::sendBall(int runs, const QString& shotType) const
{
    // The command carries no runs, so they must be on the ball before the send. They stay there if
    // it is refused.
    enterForBall([&](delivery::Transaction& ball) {
        ball.runs = runs;
        ball.shotType = shotType;
    });
    send(ScoreBoardEvent::MODE_TRANSACTION);
}

void PadChannel::sendBallAndClear(int runs, const QString& shotType) const
{
    sendBall(runs, shotType);
    _clearPad();
}

bool PadChannel::checkBatsmen()
{
    if (!hasBothBatsmen())
        warn(u"No New Batsman"_s);
    return hasBothBatsmen();
}

void PadChannel::warn(const QString& text, const QString& buttonType)
{
    tell(AlertVO::notice(u"Alert"_s, text, buttonType));
}

void PadChannel::ask(const AlertVO& question, std::function<void(bool yes)> onAnswer)
{
    // Set before the alert opens, so that the answer finds its callback.
    _onAnswer = std::move(onAnswer);
    _alert->open(question);
}

} // namespace ui
