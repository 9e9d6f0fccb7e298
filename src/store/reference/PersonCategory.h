/*
 * Declares the record of a person's category, the names and ids of the starting categories, and
 * the DAO that reads them. Queries can use the constants without looking up the row first, as
 * PlayerDao::getPlayers does with the name "Player".
 */
#pragma once

#include "store/TableDao.h"

namespace store {

/// A part that a person can play. The constants name the rows that every database starts with.
struct PersonCategory {
    static inline const QString PERSON_CATEGORY_PLAYER = QStringLiteral("Player");
    static inline const QString PERSON_CATEGORY_UMPIRE = QStringLiteral("Umpire");
    static inline const QString PERSON_CATEGORY_SCORER = QStringLiteral("Scorer");
    static inline const QString PERSON_CATEGORY_COACH = QStringLiteral("Coach");
    static inline const QString PERSON_CATEGORY_REFEREE = QStringLiteral("Referee");
    static inline const QString PERSON_CATEGORY_CLUB = QStringLiteral("Club");

    // These ids pair with the names above, 1 with "Player" through 6 with "Club". Both have to
    // agree with the rows in personcategory, so a change to one needs the same change in the
    // others.
    static constexpr int PERSON_CATEGORY_PLAYER_ID = 1;
    static constexpr int PERSON_CATEGORY_UMPIRE_ID = 2;
    static constexpr int PERSON_CATEGORY_SCORER_ID = 3;
    static constexpr int PERSON_CATEGORY_COACH_ID = 4;
    static constexpr int PERSON_CATEGORY_REFEREE_ID = 5;
    static constexpr int PERSON_CATEGORY_CLUB_ID = 6;

    int id = 0;
    QString name;
    QDateTime lastUpdate;

    bool operator==(const PersonCategory&) const = default;
};

class PersonCategoryDao : public TableDao<PersonCategory> {
public:
    PersonCategoryDao();

    [[nodiscard]] std::optional<PersonCategory> getPersonCategory(int id) const
    {
        return getById(id);
    }
    [[nodiscard]] QList<PersonCategory> getPersonCategories() const;
};

} // namespace store
