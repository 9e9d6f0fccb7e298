/*
 * Switches the scoring screen between its inner views. activated() starts listening for events,
 * shows the banner and pushes the field view. After that, navigate() sets the title and pushes the
 * view that an event's mode names, while resizing moves the banner along with the corner.
 */
#include "ui/scoring/ScoreMasterView.h"

#include "platform/AdBanner.h"
#include "ui/kit/events/ScoreCardEvent.h"
#include "ui/scoring/field/ScorePitchView.h"
#include "ui/scoring/overedit/EditScoreView.h"
#include "ui/scoring/scorecard/ScoreCardTabularView.h"

using namespace Qt::StringLiterals;

namespace ui {
namespace {

constexpr QSize bannerSize = ScoreBaseView::BANNER_SIZE;

const QString fieldTitle = u"Scoreboard - Field"_s;

} // namespace

ScoreMasterView::ScoreMasterView() : View(fieldTitle) {}

ViewStack& ScoreMasterView::scoreModule() const
{
    // The cast is unchecked: the skin's root must be a ViewStack and must be loaded, which
    // pushView() sees to before it calls activated().
    return *static_cast<ViewStack*>(skin());
}

void ScoreMasterView::activated()
{
    // Listening starts before the first view is pushed, so no request from it is missed.
    platform::addEventListener<ScoreCardEvent>(this, ScoreCardEvent::EVENT_SCORE_CARD_EVENT,
                                               [this](ScoreCardEvent& event) { navigate(event); });
    showBanner();
    scoreModule().pushView<ScorePitchView>();
}

void ScoreMasterView::navigate(ScoreCardEvent& event)
{
    // This happens for every mode, including one that no branch below knows, which leaves title
    // and view as they are.
    event.stopPropagation();
    if (event.mode == ScoreCardEvent::MODE_SHOW_SCOREBOARD) {
        setTitle(fieldTitle);
        scoreModule().pushView<ScorePitchView>(ViewStack::Transition::Slide);
    } else if (event.mode == ScoreCardEvent::MODE_SHOW_SCORECARD_MAIN) {
        setTitle(u"Scoreboard - Table"_s);
        scoreModule().pushView<ScoreCardTabularView>();
    } else if (event.mode == ScoreCardEvent::MODE_SHOW_EDIT_SCOREBOARD) {
        setTitle(u"Detailed Edit - Over"_s);
        scoreModule().pushView<EditScoreView>();
    }
}

void ScoreMasterView::deactivated()
{
    platform::AdBanner::getInstance().hide();
}

void ScoreMasterView::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry)
{
    View::geometryChange(newGeometry, oldGeometry);
    // Resizing can also happen before activation or after deactivation, and must not bring up a
    // hidden banner then.
    if (platform::AdBanner::getInstance().isShown())
        showBanner();
}

void ScoreMasterView::showBanner()
{
    // The difference is the banner's top left point: a screen of 1280 by 800 puts it at (800,
    // 725).
    const QSize corner = size().toSize() - bannerSize;
    platform::AdBanner::getInstance().show({QPoint(corner.width(), corner.height()), bannerSize});
}

} // namespace ui
