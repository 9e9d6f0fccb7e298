/*
 * Turns a typed name into a person, a category member and a place in a squad, reusing rows that
 * exist. The steps build on each other by id: enrolPerson() yields the person whose id the other
 * two take, and enrolInSquad() calls enrolInCategory() itself.
 */
#include "store/people/Enrolment.h"

#include "platform/Clock.h"
#include "store/people/PersonCategoryInfo.h"
#include "store/reference/PersonCategory.h"

namespace store {

Person enrolPerson(const QString& name)
{
    PersonDao persons;
    // A known person is returned as stored; neither status nor lastUpdate is touched.
    if (const auto known = persons.getPersonByDisplayName(name))
        return *known;

    Person person;
    person.fullName = person.displayName = name;
    person.status = Person::STATUS_ACTIVE;
    person.lastUpdate = platform::now();
    return persons.create(person);
}

void enrolInCategory(int personId, int categoryId)
{
    PersonCategoryInfoDao memberships;
    auto membership = memberships.getPersonCategoryInfoByPersonCategory(personId, categoryId);
    // An id of 0 marks the empty record of a failed look-up. A membership that exists is left
    // alone, whatever its status.
    if (membership.id > 0)
        return;

    membership.personID = personId;
    membership.personCategoryID = categoryId;
    membership.status = PersonCategoryInfo::STATUS_ACTIVE;
    membership.lastUpdate = platform::now();
    memberships.create(membership);
}

TeamTournamentPlayer enrolInSquad(int personId, int teamTourId)
{
    // Comes before the look-up of the place, so that a person already in the squad but not yet in
    // the player category is added to it too.
    enrolInCategory(personId, PersonCategory::PERSON_CATEGORY_PLAYER_ID);

    TeamTournamentPlayerDao squads;
    auto place = squads.getTeamTourPlayerByPersonTeamTour(personId, teamTourId);
    if (place.id > 0)
        return place;

    place.personId = personId;
    place.teamTournamentId = teamTourId;
    place.lastUpdate = platform::now();
    return squads.create(place);
}

} // namespace store
