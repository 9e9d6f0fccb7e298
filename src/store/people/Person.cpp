/*
 * Reads people from the person table: singly, by category, or as the members of a side in one
 * match. The column map goes to the TableDao base, whose getList and getItem run the queries built
 * here. The four side queries start from selectSide and differ in the squad fragments added after
 * it. The placeholders of that prefix come first, so their argument lists begin with the match id
 * and then the side's id.
 */
#include "store/people/Person.h"

#include "store/match/SquadSql.h"

namespace store {

using namespace Qt::StringLiterals;

namespace {

const Table<Person> persons{"person",
                            {
                                {"full_name", &Person::fullName},
                                {"display_name", &Person::displayName},
                                {"address", &Person::address1},
                                {"email", &Person::email},
                                {"dob", &Person::dob},
                                {"bloodGroup", &Person::bloodGroup},
                                {"contact_no", &Person::contactNo},
                                {"mobile_no", &Person::mobileNo},
                                {"city", &Person::city},
                                {"country", &Person::country},
                                {"pincode", &Person::pincode},
                                {"nationality", &Person::nationality},
                                {"photo_url", &Person::photoURL},
                                {"known_as", &Person::knownAs},
                                {"gender", &Person::gender},
                                {"status", &Person::status},
                                {"last_update", &Person::lastUpdate},
                            }};

// Takes person.* alone, since the joined player rows have an id of their own that would clash with
// the person's.
const QString selectSide = u"SELECT person.* "_s + squad::FROM_PLAYERS + squad::OF_SIDE;

} // namespace

PersonDao::PersonDao() : TableDao(persons) {}

QList<Person> PersonDao::getPersons() const
{
    return getList(u"SELECT * FROM person ORDER BY full_name"_s);
}

std::optional<Person> PersonDao::getPersonByDisplayName(const QString& name) const
{
    return getItem(u"SELECT * FROM person WHERE display_name = ?"_s, name);
}

QList<Person> PersonDao::getPersonByType(const QString& categoryName) const
{
    // A person with two matching memberships is listed twice, as nothing here removes duplicates.
    // An unknown category name gives an empty list.
    return getList(
        u"SELECT person.* FROM person "
        "JOIN personcategoryinfo info ON info.person_id = person.id "
        "WHERE info.person_category_id IN (SELECT id FROM personcategory WHERE name = ?)"_s,
        {categoryName});
}

QList<Person> PersonDao::getFielders(int matchPlayerId, int teamTourId, int matchId) const
{
    // player.id is the id of the match's player row, not of the person. The arguments follow the
    // placeholders, which is not the order of the parameters.
    return getList(selectSide + u"AND player.id <> ? "_s + squad::IN_BATTING_ORDER,
                   {matchId, teamTourId, matchPlayerId});
}

QList<Person> PersonDao::getFieldersForRunOut(int teamTourId, int matchId) const
{
    return getList(selectSide + squad::IN_BATTING_ORDER, {matchId, teamTourId});
}

QList<Person> PersonDao::getPlayersToChangeBatsman(int matchId, int teamTourId) const
{
    // The match comes first among the parameters here, the reverse of getFieldersForRunOut. Both
    // are int, so a swapped call still compiles.
    return getList(selectSide + squad::YET_TO_BAT + squad::IN_BATTING_ORDER, {matchId, teamTourId});
}

QList<Person> PersonDao::getPlayersToChangeBowler(int matchId, int teamTourId) const
{
    return getList(selectSide + squad::PLAYING + squad::IN_BATTING_ORDER, {matchId, teamTourId});
}

} // namespace store
