/*
 * Reads the addresses of the web services from the syncsettings table.
 */
#include "store/match/SyncSettings.h"

namespace store {

using namespace Qt::StringLiterals;

namespace {

const Table<SyncSettings> settings{"syncsettings",
                                   {
                                       {"sync_url", &SyncSettings::syncUrl},
                                       {"sc_url", &SyncSettings::scUrl},
                                   }};

} // namespace

SyncSettingsDao::SyncSettingsDao() : TableDao(settings) {}

SyncSettings SyncSettingsDao::getSettings() const
{
    // The row with the lowest id counts, and further rows are ignored. The order is spelled out
    // because SQL promises none without it.
    return getFirstOrEmpty(u"SELECT * FROM syncsettings ORDER BY id LIMIT 1"_s);
}

} // namespace store
