#include "ui/scoring/pad/PadChannel.h"

#include "scoring/state/ScoreBoardEvent.h"
#include "ui/scoring/pad/BallInPlay.h"

using namespace Qt::StringLiterals;
using Command = scoring::ScoreBoardEvent;

namespace ui {
namespace {

/// A missing player stops play, but never the commands by which the scorer gets on from there.
bool canSend(const QString& mode)
{
    static const QStringList needBothBatsmen{Command::MODE_TRANSACTION, Command::MODE_RETOUTS,
                                             Command::MODE_ADDBALL, Command::MODE_CHANGE_STRIKER};
    if (mode == Command::MODE_ADDEDIT_PLAYER || mode == Command::MODE_CHANGEBOWLER)
        return true;
    return ballInPlay().bowler.id != 0 && (hasBothBatsmen() || !needBothBatsmen.contains(mode));
}

} // namespace

PadChannel::PadChannel(QQuickItem& pad) : _pad(pad)
{
    onAccepted(*_alert, [this](const QVariant& result) {
        if (const auto onAnswer = std::exchange(_onAnswer, {}))
            onAnswer(result.value<AlertVO>().resultData);
    });
}

bool PadChannel::send(const QString& mode, const QVariant& data) const
{
    if (!canSend(mode))
        return false;
    platform::dispatchEvent(&_pad, Command::command(mode, data));
    return true;
}

void PadChannel::sendAndRedraw(const QString& mode) const
{
    send(mode);
    host().updateScore();
}

void PadChannel::sendBall(int runs, const QString& shotType) const
{
    enterForBall([&](delivery::Transaction& ball) {
        ball.runs = runs;
        ball.shotType = shotType;
    });
    sendAndRedraw(Command::MODE_TRANSACTION);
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
    _onAnswer = std::move(onAnswer);
    _alert->open(question);
}

} // namespace ui
