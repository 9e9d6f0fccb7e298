/*
 * Defines the event that carries the wizard's current screen, and the fixed keys by which the
 * screens are told apart.
 */
#pragma once

#include "platform/Event.h"

namespace ui {

/// Names the screen to which the wizard has turned.
class QSWizardTitleChangeEvent : public platform::Event {
public:
    static inline const QString TYPE = QStringLiteral("wizardTitleChange");

    // These are keys, not text for display. The wizard's records start out with this one.
    static inline const QString WIZARD_SCREEN_TOURNAMENT = QStringLiteral("tourSC");
    static inline const QString WIZARD_SCREEN_FIXTURE = QStringLiteral("matchFixtureSC");
    static inline const QString WIZARD_SCREEN_TEAM1 = QStringLiteral("team1AssocSC");
    static inline const QString WIZARD_SCREEN_TEAM2 = QStringLiteral("team2AssocSC");
    static inline const QString WIZARD_SCREEN_GROUND = QStringLiteral("groundSC");
    static inline const QString WIZARD_SCREEN_UMPIRE = QStringLiteral("umpireSC");
    static inline const QString WIZARD_SCREEN_TOSS = QStringLiteral("tossSC");

    // Takes the title as it is, without checking that it is one of the keys above.
    explicit QSWizardTitleChangeEvent(QString title)
        : Event(TYPE, true), wizardTitle(std::move(title))
    {}

    QString wizardTitle;
};

} // namespace ui
