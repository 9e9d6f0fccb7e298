/*
 * Holds the state that both playing list steps share: the side, its two posts and a pointer to the
 * editor in the view. The captain and the keeper go through the same Post code, told apart by a
 * member pointer into the shared sides. All displayed post properties hang on postsChanged, so a
 * change to a holder or to its wanted flag has to be followed by that signal.
 */
#pragma once

#include "ui/shell/wizard/models/Side.h"
#include "ui/shell/wizard/steps/QSBaseView.h"

namespace ui {

class TeamDataGroup;

/// The second and the third step: a side's playing list, its captain and its wicket keeper.
class QSTeamAssociation : public ui::QSBaseView {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The wizard makes its steps.")
    Q_PROPERTY(QString listHead READ listHead CONSTANT)
    Q_PROPERTY(QString captain READ captain NOTIFY postsChanged)
    Q_PROPERTY(QString wkeeper READ wkeeper NOTIFY postsChanged)
    Q_PROPERTY(QString captainStyle READ captainStyle NOTIFY postsChanged)
    Q_PROPERTY(QString wkeeperStyle READ wkeeperStyle NOTIFY postsChanged)

public:
    static inline const QString NOT_SET = QStringLiteral("Not Set");
    // The number of rows an activation creates. The list can be shortened or extended afterwards.
    static constexpr int MAX_PLAYERS = 11;

    QSTeamAssociation(const Side& side, QString request);

    [[nodiscard]] QString listHead() const;
    [[nodiscard]] QString captain() const { return _captain.holder.value_or(NOT_SET); }
    [[nodiscard]] QString wkeeper() const { return _wkeeper.holder.value_or(NOT_SET); }

    /// "redalert" once the choice has been missed, else "h4".
    [[nodiscard]] QString captainStyle() const { return _captain.style(); }
    [[nodiscard]] QString wkeeperStyle() const { return _wkeeper.style(); }

    Q_INVOKABLE void chooseCaptain() { appointSelected(_captain); }
    Q_INVOKABLE void chooseKeeper() { appointSelected(_wkeeper); }
    Q_INVOKABLE void addPlayer();
    Q_INVOKABLE void removePlayer();

signals:
    void postsChanged();

protected:
    void activated() override;
    [[nodiscard]] bool handOn() override;

private:
    /// The captaincy or the gloves.
    struct Post {
        // Where the chosen player is stored in the shared model.
        PlayerEntry TypedSides::*entry = nullptr;
        // The holder's name, empty until a player is appointed and again once he has been removed.
        std::optional<QString> holder;
        // Set when the scorer tries to appoint or to go on, and not cleared again. Until then an
        // empty post is shown without alarm.
        bool wanted = false;

        [[nodiscard]] QString style() const;
    };

    [[nodiscard]] static QString nameOf(const Side& side);
    void appointSelected(Post& post);

    Side _side;
    Post _captain{&TypedSides::captain};
    Post _wkeeper{&TypedSides::wk};
    // Null until the step is activated, and not owned here: it points to a part of the view.
    TeamDataGroup* _playingTeam = nullptr;
};

// The shared step tied to the first side and to that side's screen request.
class QSTeam1Association : public QSTeamAssociation {
public:
    QSTeam1Association();
};

// The same for the second side, with a request of its own.
class QSTeam2Association : public QSTeamAssociation {
public:
    QSTeam2Association();
};

} // namespace ui
