/*
 * Edits a private copy of the match's interruptions and brings the stored ones into line on
 * save(). Every edit goes through rowsEdited(), which clears the message and has the view read
 * records() again. save() first rejects impossible times, then sends the deletions, then the rows
 * that differ from the live state, and closes if nothing failed.
 */
#include "ui/scoring/dialogs/MatchInterruptionPopup.h"

#include "scoring/state/ScoreBoardEvent.h"
#include "ui/kit/stage/Guard.h"
#include "ui/kit/stage/Stage.h"
#include "ui/scoring/live/MatchInPlay.h"

using namespace Qt::StringLiterals;
using delivery::MatchInterruption;
using scoring::liveState;
using scoring::ScoreBoardEvent;

namespace ui {
namespace {

QString toText(const QDateTime& time)
{
    return time.toLocalTime().toString(u"d MMM, HH:mm");
}

/// Seconds cannot be seen or spun, so they must not decide which of two times comes first.
QDateTime toWholeMinute(const QDateTime& time)
{
    // Cuts 14:05:42.300 down to 14:05:00.000, in UTC.
    const QDateTime utc = time.toUTC();
    return utc.addSecs(-utc.time().second()).addMSecs(-utc.time().msec());
}

bool endsBeforeItStarts(const MatchInterruption& row)
{
    // Equal times pass, so a row of no length can be saved.
    return row.end < row.start;
}

} // namespace

void MatchInterruptionPopup::opening()
{
    _rows = liveState().matchInterruptions;
    rowsEdited();
}

void MatchInterruptionPopup::rowsEdited()
{
    setMessage({});
    emit recordsChanged();
}

QVariantList MatchInterruptionPopup::records() const
{
    QVariantList texts;
    for (const MatchInterruption& row : _rows) {
        texts.append(QVariantMap{{u"start"_s, toText(row.start)},
                                 {u"end"_s, toText(row.end)},
                                 {u"reason"_s, row.reason}});
    }
    return texts;
}

void MatchInterruptionPopup::add()
{
    guarded([this] {
        _rows.append({.matchId = liveMatchId(),
                      .lastBallNo = lastBallBowled().ballNo,
                      .start = toWholeMinute(platform::now())});
        rowsEdited();
        Stage::current().ignoreRepeatTap();
    });
}

void MatchInterruptionPopup::remove(int row)
{
    _rows.removeAt(row);
    rowsEdited();
    // The next row has moved up under the finger.
    Stage::current().ignoreRepeatTap();
}

void MatchInterruptionPopup::setReason(int row, const QString& reason)
{
    _rows[row].reason = reason;
    rowsEdited();
}

void MatchInterruptionPopup::ohDo(const QString& which, int row, QQuickItem* anchor)
{
    const auto time = which == u"Start" ? &MatchInterruption::start : &MatchInterruption::end;
    _spinner->setSelectedDate(_rows.at(row).*time);
    // The row is remembered by its place, and written only when the spinner is accepted.
    _spinner->onAccepted([this, row, time](const QVariant& /*result*/) {
        _rows[row].*time = _spinner->selectedDate().toUTC();
        rowsEdited();
    });
    _spinner->openAt(anchor);
}

void MatchInterruptionPopup::save()
{
    // Checked for all rows before the first command goes out, so that a bad time leaves nothing
    // half saved.
    if (std::ranges::any_of(_rows, endsBeforeItStarts))
        return setMessage(u"An interruption cannot end before it starts."_s);

    guarded([this] {
        deleteRemovedRows();
        for (MatchInterruption& row : _rows) {
            // A row equal to a stored one has not changed and needs no command.
            if (!liveState().matchInterruptions.contains(row))
                store(row);
        }
        close();
    });
}

void MatchInterruptionPopup::deleteRemovedRows()
{
    // A copy, because a command may change the live list while this loop runs. A row added and
    // removed before saving is not in it and sends nothing.
    const QList<MatchInterruption> stored = liveState().matchInterruptions;
    for (const MatchInterruption& each : stored) {
        if (std::ranges::count(_rows, each.id, &MatchInterruption::id) == 0)
            sendCommand(*this, ScoreBoardEvent::MODE_DELETE_MATCHINTERRUPTIONS, each.id);
    }
}

void MatchInterruptionPopup::store(MatchInterruption& row)
{
    // The command carries no data of its own: its row is the one in the live state, which must be
    // set first.
    enterForMatch([&row](scoring::ScoreboardState& state) { state.objMatchInterruption = row; });
    sendCommand(*this, ScoreBoardEvent::MODE_EDIT_MATCHINTERRUPTIONS);
    // With its id, the row is not stored twice should a later one fail and be saved again.
    row = liveState().objMatchInterruption;
}

} // namespace ui
