/*
 * Lists the dismissals that are possible for the kind of delivery and answers with the code of the
 * chosen one. setMode() must come before the opening, because the list is filtered then and not
 * again.
 */
#include "ui/scoring/dialogs/OutPopup.h"

#include "ui/kit/events/PopupMenuEvent.h"

using namespace Qt::StringLiterals;

namespace ui {
namespace {

QList<OutPopup::Kind> allKinds()
{
    using Code = PopupMenuEvent;
    // The default text is the mode of a fair ball.
    const QString fair;
    const QString& wide = OutPopup::MODE_WIDE;
    const QString& noBall = OutPopup::MODE_NO_BALL;
    return {
        {u"BOWLED"_s, Code::MODE_QO_BOWLED, {fair}},
        {u"CAUGHT"_s, Code::MODE_QO_CAUGHT, {fair}},
        {u"CAUGHT AND BOWLED"_s, Code::MODE_QO_CAUGHT_AND_BOWLED, {fair}},
        {u"LBW"_s, Code::MODE_QO_LBW, {fair}},
        {u"STUMP"_s, Code::MODE_QO_STUMP, {fair, wide}},
        {u"RUN OUT"_s, Code::MODE_QO_RUN_OUT, {fair, wide, noBall}},
        {u"HIT WICKET"_s, Code::MODE_QO_HIT_WICKET, {fair, wide}},
        {u"HANDLE BALL"_s, Code::MODE_QO_HANDLE_BALL, {fair}},
        {u"HIT BALL TWICE"_s, Code::MODE_QO_HIT_BALL_TWICE, {fair}},
        {u"OBTRUCT FIELD"_s, Code::MODE_QO_OBTRUCT_FIELD, {fair}},
        {u"TIMEDOUT"_s, Code::MODE_QO_TIMEDOUT, {fair}},
    };
}

} // namespace

OutPopup::OutPopup(QQuickItem* owner) : ListPopup(owner, u"How out?"_s, u"outList"_s) {}

void OutPopup::opening()
{
    QList<Kind> kinds = allKinds();
    // For a wide this leaves STUMP, RUN OUT and HIT WICKET; for a no-ball, RUN OUT alone.
    kinds.removeIf([this](const Kind& kind) { return !kind.modes.contains(_pMode); });
    _kinds->setItems(std::move(kinds), &Kind::name);
}

QVariant OutPopup::answerFor(int row) const
{
    // The row counts in the filtered list, not in allKinds().
    return _kinds->items().at(row).code;
}

} // namespace ui
