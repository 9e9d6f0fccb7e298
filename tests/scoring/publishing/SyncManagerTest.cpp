/*
 * Checks against a local SOAP server that SyncManager hands each answer to the callback of its own
 * call, and that the uid from the login goes out with the calls after it.
 */
#include "scoring/publishing/SyncManager.h"

#include "support/DatabaseTest.h"
#include "support/SoapServer.h"

using testing::ElementsAre;

namespace scoring {
namespace {

using Synchronisation = support::DatabaseTest;

TEST_F(Synchronisation, GivesEachCallbackTheAnswerToItsOwnCall)
{
    support::SoapServer server;
    database.query("INSERT INTO syncsettings (sync_url) VALUES (?)", {server.address()});
    SyncManager manager("ann & co");

    QList<platform::XmlElement> matches;
    QList<platform::XmlElement> info;
    manager.authorize("howzat", [&](const platform::SoapAnswer& answer) {
        // The uid has to be set before the two requests below, which send it, so they are made
        // inside the login's callback.
        manager.setUid(answer.results.value(0).text);
        manager.matchFixtures([&](const auto& list) { matches += list.results; });
        manager.matchFixturesInfo("M-2", [&](const auto& about) { info += about.results; });
    });

    EXPECT_THAT(server.takeCalls(),
                ElementsAre(QStringList{"AuthenticateUser", "ann & co", "howzat"},
                            QStringList{"ListScorerMatches", "uid-7", "ann & co"},
                            QStringList{"GetMatchInfo", "uid-7", "ann & co", "M-2"}));
    // Stops the test if the list is empty, since the next line reads its first element.
    ASSERT_EQ(matches.size(), 1);
    EXPECT_EQ(matches[0].children.value(1).text, "M-2");
    ASSERT_EQ(info.size(), 1);
    EXPECT_EQ(info[0].text, "about M-2");
}

} // namespace
} // namespace scoring
