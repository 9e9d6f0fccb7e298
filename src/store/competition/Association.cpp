/*
 * Ties the fields of an association to the columns of its table and lists the rows by name;
 * inserts, updates and reads all follow from that mapping.
 */
#include "store/competition/Association.h"

#include "store/competition/DefaultRow.h"

namespace store {

using namespace Qt::StringLiterals;

namespace {

const Table<Association> associations{"associationmaster",
                                      {
                                          {"name", &Association::name},
                                          {"status", &Association::status},
                                          {"last_update", &Association::lastUpdate},
                                      }};

} // namespace

// TableDao keeps only the address of the table, which therefore has to outlive every DAO, as this
// namespace-scope constant does.
AssociationDao::AssociationDao() : TableDao(associations) {}

QList<Association> AssociationDao::getAssociations() const
{
    return getList(u"SELECT * FROM associationmaster ORDER BY name"_s);
}

Association AssociationDao::getDefaultAssociation()
{
    return defaultRow(*this, associations, [] { return Association(); });
}

} // namespace store
