/*
 * Holds the listed balls of the over edit as a flat list model. Each row pairs what is shown with
 * a map of the fields that differ from the stored ball; change() updates both, and corrected()
 * lays the map over a full delivery when the scorer sends it. A new call of interChangeData()
 * drops all changes not yet sent.
 */
#include "ui/scoring/overedit/EditRows.h"

#include "ui/kit/dialogs/Constants.h"
#include "ui/kit/utilities/Namesakes.h"

using namespace ui::Constants;

namespace ui {
namespace {

enum Role { BallRole = Qt::UserRole, ChangedRole, TailsRole };

/// The field of the non-striker, which cannot be changed.
const QString EDIT_TYPE_NON_STRIKER = QStringLiteral("NonStriker");

/// Whether the pick is what the ball has already. The runs of a ball with extras never are: its row
/// shows only those off the bat.
bool isAsStored(const EditPick& pick, const store::BallByBall& ball)
{
    if (pick.type == EDIT_TYPE_BOWLER)
        return pick.value.id == ball.bowlerID;
    if (pick.type == EDIT_TYPE_BATSMAN)
        return pick.value.id == ball.strikerBatsmanID;
    if (pick.type == EDIT_TYPE_FIELDER)
        return pick.value.id == ball.fielderID;
    // For a score, the id of the choice is the number of runs.
    if (pick.type == EDIT_TYPE_SCORE)
        return pick.value.id == ball.strikerBatsmanScore && ball.extraType1Name.isEmpty();
    // A shot is told by its name alone.
    return pick.value.name == ball.shotType;
}

} // namespace

void EditRows::interChangeData(const QList<store::BallByBall>& balls, const QStringList& players)
{
    beginResetModel();
    _players = players;
    _rows.clear();
    for (const store::BallByBall& ball : balls)
        _rows.append({EditBallVo::copyOf(ball)});
    endResetModel();
}

void EditRows::change(int index, const EditPick& pick)
{
    auto& [shown, changes] = _rows[index];
    // The comparison is with the stored ball, not with what the row shows: on a stored 4 without
    // extras, picking 3 records a change, and picking 4 again removes it.
    if (isAsStored(pick, shown.ballByBall))
        changes.remove(pick.type);
    else
        changes.insert(pick.type, pick.value);

    // The shown text follows the pick in either case, as a change taken back must show the stored
    // value again.
    if (pick.type == EDIT_TYPE_BOWLER)
        shown.bowlerName = pick.value.name;
    else if (pick.type == EDIT_TYPE_BATSMAN)
        shown.strikerBatsmanName = pick.value.name;
    else if (pick.type == EDIT_TYPE_FIELDER)
        shown.fielderName = pick.value.name;
    else if (pick.type == EDIT_TYPE_SCORE)
        shown.strikerBatsmanScore = pick.value.id;
    else if (pick.type == EDIT_TYPE_SHOT)
        shown.shotType = pick.value.name;

    emit dataChanged(this->index(index), this->index(index));

    // A boundary stands only with its runs: a four corrected to three is an ordinary shot.
    const int boundary = delivery::RunType::boundaryRuns(shown.shotType);
    // The inner call carries the shot type, so it cannot come back here a second time.
    if (pick.type == EDIT_TYPE_SCORE && boundary != 0 && boundary != pick.value.id)
        change(index, {EDIT_TYPE_SHOT, {delivery::RunType::RUNTYPE_OTHERS}});
}

delivery::Transaction EditRows::corrected(int index, delivery::Transaction ball) const
{
    // Only recorded changes are applied, to the caller's copy; the row itself keeps them until new
    // balls are listed.
    for (const auto& [type, value] : _rows.at(index).changes.asKeyValueRange()) {
        const delivery::Player player{.id = value.id, .name = value.name};
        if (type == EDIT_TYPE_BOWLER)
            ball.bowler = player;
        else if (type == EDIT_TYPE_BATSMAN)
            ball.striker = player;
        else if (type == EDIT_TYPE_FIELDER)
            ball.fielders = {player};
        else if (type == EDIT_TYPE_SCORE)
            ball.runs = value.id;
        else if (type == EDIT_TYPE_SHOT)
            ball.shotType = value.name;
    }
    return ball;
}

int EditRows::rowCount(const QModelIndex& parent) const
{
    // A flat list has no children, so a valid parent has no rows.
    return parent.isValid() ? 0 : static_cast<int>(_rows.size());
}

QVariant EditRows::data(const QModelIndex& index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid))
        return {};
    if (role == BallRole)
        return QVariant::fromValue(at(index.row()));
    if (role == TailsRole)
        return tailsOf(at(index.row()));
    // Any role but the two above gets the changed fields.
    return changedFields(index.row());
}

QHash<int, QByteArray> EditRows::roleNames() const
{
    return {{BallRole, "ball"}, {ChangedRole, "changedFields"}, {TailsRole, "tails"}};
}

QVariantMap EditRows::tailsOf(const EditBallVo& shown) const
{
    return {{EDIT_TYPE_BOWLER, Namesakes::tailOf(shown.bowlerName, _players)},
            {EDIT_TYPE_BATSMAN, Namesakes::tailOf(shown.strikerBatsmanName, _players)},
            {EDIT_TYPE_NON_STRIKER, Namesakes::tailOf(shown.nonstrikerBatsmanName, _players)},
            {EDIT_TYPE_FIELDER, Namesakes::tailOf(shown.fielderName, _players)}};
}

} // namespace ui
