/*
 * Runs the choice of a side's players, captain and wicket keeper. Activation finds the list editor
 * in the view and fills it with numbered names; from then on the editor holds the players, while
 * each post remembers its holder by name. A chosen captain or keeper is written to the shared
 * model at once, but the list itself only when handOn succeeds. The other actions use the editor,
 * so activated must have run first.
 */
#include "ui/shell/wizard/team/QSTeamAssociation.h"

#include "ui/kit/stage/Guard.h"
#include "ui/shell/wizard/QSEvent.h"
#include "ui/shell/wizard/team/TeamDataGroup.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace ui {
namespace {

/// One for each end.
constexpr int fewestPlayers = 2;

const QString nameField = u"newplName"_s;

} // namespace

QSTeamAssociation::QSTeamAssociation(const Side& side, QString request)
    : QSBaseView(u"Choose the Playing Eleven for Team "_s + nameOf(side), std::move(request)),
      _side(side)
{}

QSTeam1Association::QSTeam1Association() : QSTeamAssociation(firstSide, QSEvent::EVENT_SCREEN_2) {}

QSTeam2Association::QSTeam2Association() : QSTeamAssociation(secondSide, QSEvent::EVENT_SCREEN_3) {}

QString QSTeamAssociation::nameOf(const Side& side)
{
    return ((*wizard()).*side.team).name;
}

QString QSTeamAssociation::listHead() const
{
    return u"Team "_s + nameOf(_side);
}

QString QSTeamAssociation::Post::style() const
{
    // A post turns red only after it has been asked for and while nobody holds it.
    return wanted && !holder ? u"redalert"_s : u"h4"_s;
}

void QSTeamAssociation::activated()
{
    QSBaseView::activated();

    QList<PlayerEntry> players;
    // Every activation starts over with eleven entries, the side's name followed by 1 to 11.
    for (int number = 1; number <= MAX_PLAYERS; ++number)
        players.append({.name = nameOf(_side) + u' ' + QString::number(number)});
    _playingTeam = &part<TeamDataGroup>(u"playingTeam"_s);
    _playingTeam->setTeamList(players);
    part(nameField).forceActiveFocus();
}

void QSTeamAssociation::appointSelected(Post& post)
{
    // With no row selected the present holder stays. The post still counts as wanted, so an empty
    // one turns red.
    if (const auto player = _playingTeam->selectedMember()) {
        post.holder = player->name;
        QSTeamAssociationModel::getInstance().set(post.entry, *player);
    }
    post.wanted = true;
    emit postsChanged();
}

void QSTeamAssociation::addPlayer()
{
    guarded([this] {
        QQuickItem& field = part(nameField);
        _playingTeam->addItem(field.property("text").toString());
        // The field is emptied even if addItem has ignored the text.
        field.setProperty("text", QString());
    });
}

void QSTeamAssociation::removePlayer()
{
    _playingTeam->removeItem(_playingTeam->selectedRow());

    const QList<PlayerEntry>& players = _playingTeam->teamList();
    for (Post* post : {&_captain, &_wkeeper}) {
        // The removed player may have held a post. It falls vacant, here and in the model, when no
        // remaining player bears the holder's name.
        if (post->holder && std::ranges::count(players, *post->holder, &PlayerEntry::name) == 0) {
            post->holder.reset();
            QSTeamAssociationModel::getInstance().set(post->entry, {});
        }
    }
    emit postsChanged();
}

bool QSTeamAssociation::handOn()
{
    const QList<PlayerEntry>& players = _playingTeam->teamList();
    // Eleven players with nine substitutes among them leave two, which is just enough.
    const bool canBat =
        std::ranges::count(players, false, &PlayerEntry::isSubstitute) >= fewestPlayers;
    showErrors(canBat ? QString() : u"A side needs two players who are not substitutes."_s);
    // Marks both posts before the checks, so everything that is missing shows at once.
    _captain.wanted = _wkeeper.wanted = true;
    emit postsChanged();

    if (!canBat || !_captain.holder || !_wkeeper.holder)
        return false;
    QSTeamAssociationModel::getInstance().set(_side.players, players);
    return true;
}

} // namespace ui
