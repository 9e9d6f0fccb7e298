/*
 * Sends a request for another view as an event, inside guarded(), which ScoreMasterView answers in
 * navigate().
 */
#include "ui/scoring/ScoreBaseView.h"

#include "ui/kit/events/ScoreCardEvent.h"
#include "ui/kit/stage/Guard.h"

namespace ui {

void ScoreBaseView::showField()
{
    requestView(ScoreCardEvent::MODE_SHOW_SCOREBOARD);
}

void ScoreBaseView::requestView(const QString& mode)
{
    guarded([&] { platform::dispatchEvent(this, ScoreCardEvent::request(mode)); });
}

} // namespace ui
