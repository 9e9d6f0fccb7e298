#pragma once

#include "platform/webservice/WebService.h"

namespace scoring {

/// The client of the two web services: that for live scores, and that for synchronisation with the
/// match-administration server. Every operation returns at once; its callback hears its own answer.
class SyncManager {
public:
    /// Takes the address of the synchronisation service from the settings.
    explicit SyncManager(QString userName);

    [[nodiscard]] const QString& uid() const { return _uid; }
    void setUid(const QString& uid) { _uid = uid; }

    /// Loads the description of the live-score service from the address.
    void setWS(const QString& address);
    void insertScorerData(const QString& document, const QString& kind,
                          platform::SoapCallback callback);

    void authorize(const QString& password, platform::SoapCallback callback);
    void matchFixtures(platform::SoapCallback callback);
    void matchFixturesInfo(const QString& matchId, platform::SoapCallback callback);

private:
    QString _userName;
    QString _uid;
    platform::WebService _syncClient;
    platform::WebService _messageClient;
};

} // namespace scoring
