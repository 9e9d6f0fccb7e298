/*
 * Fills the match list whenever the view is activated and turns taps into scoring commands, which
 * go out as events from the view itself. Opening a match and showing its report first put the
 * selected match into the shared ScoreboardModel, because the commands carry no match id. The
 * summary command skips that step. The file is read inside guarded when a row is drawn or a match
 * is opened.
 */
#include "ui/shell/home/HomeView.h"

#include "scoring/state/ScoreBoardEvent.h"
#include "scoring/state/ScoreboardModel.h"
#include "ui/kit/stage/Guard.h"
#include "ui/kit/utilities/OUtils.h"

using namespace Qt::StringLiterals;
using scoring::ScoreBoardEvent;

namespace ui {
namespace {

const QVariantMap fromHome{{u"triggerer"_s, u"home"_s}};

} // namespace

HomeView::HomeView(std::optional<AlertVO> withoutFile)
    : View(u"Home"_s), _withoutFile(std::move(withoutFile))
{
    _alert->setObjectName("alert");
}

void HomeView::activated()
{
    // Without the file every query would only fail.
    if (hasFile())
        _matches->setItems(store::MatchFixtureManager().getResentMatchFixtures(),
                           &store::RecentMatch::match);
}

QVariantMap HomeView::record(int index) const
{
    // An index outside the list gives a default match, so the row comes out blank instead of
    // failing.
    const store::RecentMatch match = _matches->items().value(index);
    // QML asks while it draws the list, and only the mark, what keeps the match from being scored,
    // reads the file.
    const QString mark = guarded([&] {
        // A match that lacks nothing has no Unfit to read, so a default one stands in and its mark
        // is used.
        return store::MatchFixtureManager().whyNotSetUp(match.id).value_or(store::Unfit()).mark;
    });
    return {
        {u"name"_s, match.name},
        {u"match"_s, match.match},
        {u"start_date"_s, OUtils::dateToDisplayString(match.start_date, OUtils::DATE_TIME_FORMAT)},
        {u"end_date"_s, OUtils::dateToDisplayString(match.end_date, OUtils::DATE_TIME_FORMAT)},
        {u"version_name"_s, match.version_name},
        {u"set_up"_s, mark},
    };
}

void HomeView::openMatch()
{
    guarded([this] {
        const auto match = _matches->selected();
        // Asked afresh, because the mark in the row is also empty when the file could not be read.
        // With no selection, lack stays empty, prepareSelectedMatch answers false and nothing is
        // sent.
        const auto lack =
            match ? store::MatchFixtureManager().whyNotSetUp(match->id) : std::nullopt;
        if (lack && lack->damaged) {
            _alert->open(AlertVO::notice(u"Damaged Match"_s, lack->reason));
        } else if (lack) {
            _alert->open(AlertVO::notice(
                u"Quick Setup"_s,
                u"The Quick setup of this match was not finished, so it cannot be scored."_s));
        } else if (prepareSelectedMatch()) {
            send(ScoreBoardEvent::RECENT_MATCH, {});
        }
    });
}

void HomeView::showReport()
{
    guarded([this] {
        if (prepareSelectedMatch())
            send(ScoreBoardEvent::RECENT_MATCH_REPORT, fromHome);
    });
}

void HomeView::showSummary()
{
    // This needs no selected match and leaves the live scoring state as it is.
    guarded([this] { send(ScoreBoardEvent::RECENT_MATCH_SUMMARY, fromHome); });
}

/// Leaves only the selected match in the live scoring state. Answers false when there is none.
bool HomeView::prepareSelectedMatch()
{
    const auto match = _matches->selected();
    if (!match || match->id <= 0)
        return false;

    auto& model = scoring::ScoreboardModel::getInstance();
    model.reset();
    model.update([&match](scoring::ScoreboardState& state) {
        // Only the id and the version name are given here; the other fields of the fixture take
        // their defaults.
        state.matchFixture = {.id = match->id, .versionName = match->version_name};
    });
    return true;
}

void HomeView::send(const QString& mode, const QVariantMap& data)
{
    platform::dispatchEvent(this, ScoreBoardEvent::command(mode, data));
}

} // namespace ui
