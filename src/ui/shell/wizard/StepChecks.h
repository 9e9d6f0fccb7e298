#pragma once

#include <QString>

namespace ui {

struct TypedFixture;
struct TypedGround;
struct TypedTournament;
struct WizardRecords;

// What keeps a step of the wizard from being saved: one message a line, or the empty text.

[[nodiscard]] QString checkTournamentStep(const WizardRecords& wizard,
                                          const TypedTournament& tournament,
                                          const TypedFixture& fixture);
[[nodiscard]] QString checkGroundStep(const WizardRecords& wizard, const TypedGround& typed);
[[nodiscard]] QString checkTossStep(const WizardRecords& wizard);

} // namespace ui
