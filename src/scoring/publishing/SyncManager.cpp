/*
 * Passes each operation to one of two web-service clients, whose description has to be loaded
 * first: the constructor does that for _syncClient if an address is stored, setWS() for
 * _messageClient.
 */
#include "scoring/publishing/SyncManager.h"

#include "store/match/SyncSettings.h"

using namespace Qt::StringLiterals;

namespace scoring {

SyncManager::SyncManager(QString userName) : _userName(std::move(userName))
{
    if (const QString address = store::SyncSettingsDao().getSettings().syncUrl; !address.isEmpty())
        _syncClient.loadDescription(address);
}

void SyncManager::setWS(const QString& address)
{
    _messageClient.loadDescription(address);
}

void SyncManager::insertScorerData(const QString& document, const QString& kind,
                                   platform::SoapCallback callback)
{
    _messageClient.call(u"insertScorerData"_s, {{.text = document, .isXml = true}, {kind}},
                        std::move(callback));
}

void SyncManager::authorize(const QString& password, platform::SoapCallback callback)
{
    _syncClient.call(u"AuthenticateUser"_s, {{_userName}, {password}}, std::move(callback));
}

// Sends the uid as it stands. It is empty until setUid() is called, and authorize() does not fill
// it in.
void SyncManager::matchFixtures(platform::SoapCallback callback)
{
    _syncClient.call(u"ListScorerMatches"_s, {{_uid}, {_userName}}, std::move(callback));
}

void SyncManager::matchFixturesInfo(const QString& matchId, platform::SoapCallback callback)
{
    _syncClient.call(u"GetMatchInfo"_s, {{_uid}, {_userName}, {matchId}}, std::move(callback));
}

} // namespace scoring
