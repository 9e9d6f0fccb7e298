#pragma once

#include "store/Status.h"
#include "store/TableDao.h"

namespace store {

/// Anybody who takes part: a player, an umpire, a scorer or a referee.
struct Person : WithStatus {
    int id = 0;
    QString fullName;
    QString displayName;
    QString address1;
    QString email;
    QDateTime dob;
    QString bloodGroup;
    QString contactNo;
    QString mobileNo;
    QString city;
    QString country;
    QString pincode;
    QString nationality;
    QString photoURL;
    QString knownAs;
    QString gender;
    QString status;
    QDateTime lastUpdate;

    bool operator==(const Person&) const = default;
};

class PersonDao : public TableDao<Person> {
public:
    PersonDao();

    [[nodiscard]] std::optional<Person> getPerson(int id) const { return getById(id); }
    [[nodiscard]] QList<Person> getPersons() const;

    /// None unless exactly one person has the name.
    [[nodiscard]] std::optional<Person> getPersonByDisplayName(const QString& name) const;

    [[nodiscard]] QList<Person> getPersonByType(const QString& categoryName) const;

    /// The side, substitutes included, but for one match player.
    [[nodiscard]] QList<Person> getFielders(int matchPlayerId, int teamTourId, int matchId) const;

    /// The side, substitutes included.
    [[nodiscard]] QList<Person> getFieldersForRunOut(int teamTourId, int matchId) const;

    /// Those of the side who have yet to bat.
    [[nodiscard]] QList<Person> getPlayersToChangeBatsman(int matchId, int teamTourId) const;

    /// The side without its substitutes.
    [[nodiscard]] QList<Person> getPlayersToChangeBowler(int matchId, int teamTourId) const;
};

class PersonManager : PersonDao {
public:
    using PersonDao::create;
    using PersonDao::getFielders;
    using PersonDao::getFieldersForRunOut;
    using PersonDao::getPerson;
    using PersonDao::getPersonByDisplayName;
    using PersonDao::getPersonByType;
    using PersonDao::getPersons;
    using PersonDao::getPlayersToChangeBatsman;
    using PersonDao::getPlayersToChangeBowler;
    using PersonDao::saveOrUpdate;
    using PersonDao::update;
};

} // namespace store
