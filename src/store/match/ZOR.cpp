/*
 * Stores the links between outside identifiers and local row ids in the zor table, and looks them
 * up from either side. exists() is built on getByZOR().
 */
#include "store/match/ZOR.h"

namespace store {

using namespace Qt::StringLiterals;

namespace {

const Table<ZOR> mappings{"zor",
                          {
                              {"zorid", &ZOR::zorId},
                              {"scorerid", &ZOR::scorerId},
                              {"idtype", &ZOR::idType},
                          }};

} // namespace

ZORDao::ZORDao() : TableDao(mappings) {}

void ZORDao::remove(const ZOR& mapping)
{
    // All three fields must match, so other links of the same zorId or the same scorerId stay.
    executeUpdate(u"DELETE FROM zor WHERE zorid = ? AND scorerid = ? AND idtype = ?"_s,
                  {mapping.zorId, mapping.scorerId, mapping.idType});
}

ZOR ZORDao::getByZOR(const QString& zorId, const QString& idType) const
{
    return getFirstOrEmpty(u"SELECT * FROM zor WHERE zorid = ? AND idtype = ?"_s, {zorId, idType});
}

ZOR ZORDao::getByScorer(int scorerId, const QString& idType) const
{
    return getFirstOrEmpty(u"SELECT * FROM zor WHERE scorerid = ? AND idtype = ?"_s,
                           {scorerId, idType});
}

bool ZORDao::exists(const QString& zorId, const QString& idType) const
{
    // Relies on the empty mapping that getByZOR() answers when it finds nothing: its zorId is
    // empty, while a row that was found carries the zorId asked for.
    return !getByZOR(zorId, idType).zorId.isEmpty();
}

} // namespace store
