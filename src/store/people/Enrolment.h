#pragma once

#include "store/people/Person.h"
#include "store/people/TeamTournamentPlayer.h"

namespace store {

// The links that lead from a name to a place in a side. Each is looked up before it is created, so
// that a name typed again reaches the same rows.

/// The one person of that display name; a new one if there is none, or if the name is shared.
Person enrolPerson(const QString& name);

/// Makes the person a member of a PersonCategory.
void enrolInCategory(int personId, int categoryId);

/// The person's place, as a player, in the squad of a side.
TeamTournamentPlayer enrolInSquad(int personId, int teamTourId);

} // namespace store
