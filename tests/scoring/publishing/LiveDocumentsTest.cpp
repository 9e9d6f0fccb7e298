/*
 * Checks the XML that matchDetails builds from a fixture, once as a whole document and once for
 * several outcomes of the toss. Both tests use the same fixture and vary only the toss.
 */
#include "scoring/publishing/LiveDocuments.h"

#include "support/Printers.h"

using testing::HasSubstr;

namespace scoring::LiveDocuments {
namespace {

store::MatchFixture fixture(int tossWonBy, const QString& tossDecision)
{
    // Half past midnight local time, held in UTC. East of Greenwich that is still 4 March in UTC,
    // so the expected 2012-3-5 needs a conversion back to local time.
    return {.startDate = QDateTime(QDate(2012, 3, 5), QTime(0, 30)).toUTC(),
            .versionName = "Shorter Version",
            .teamTour1Id = 7,
            .teamTour2Id = 8,
            .team1Name = "Ash",
            .team2Name = "Elm",
            .umpire1 = "Bell\a",
            .umpire2 = "Bird",
            .tossWonBy = tossWonBy,
            .tossDecision = tossDecision,
            .maxOvers = 20,
            .tournament_name = "Cup",
            .ground_name = "Green"};
}

TEST(LiveDocuments, TellTheDetailsOfAMatch)
{
    // XML 1.0 does not allow the bell character in the first umpire's name, so U+FFFD is expected
    // in its place.
    EXPECT_EQ(matchDetails("M-1", fixture(8, "Bat")).xml,
              "<matchdetailscard><MatchID>M-1</MatchID><TournamentName>Cup</TournamentName>"
              "<MatchType>Shorter Version</MatchType><MatchDateTime>2012-3-5</MatchDateTime>"
              "<GroundName>Green</GroundName><TeamName1>Ash</TeamName1><TeamName2>Elm</TeamName2>"
              "<tosswonteam>8</tosswonteam><tossdecission>Elected To Bat</tossdecission>"
              "<maxover>20</maxover><FirstUmpire>Bell\uFFFD</FirstUmpire>"
              "<SecondUmpire>Bird</SecondUmpire><ThirdUmpire></ThirdUmpire>"
              "<FirstBatting>Elm</FirstBatting><SecondBatting>Ash</SecondBatting>"
              "</matchdetailscard>");
}

TEST(LiveDocuments, TellWhoBatsFirstFromTheToss)
{
    // A choice other than Bat counts as fielding, even an empty one: when 8 wins with no choice,
    // Ash bats first. With winner 0 the decision and both sides stay empty, although the choice
    // says Bat.
    const std::tuple<int, QString, std::string, std::string, std::string> cases[] = {
        {7, "Bat", "Elected To Bat", "Ash", "Elm"},
        {7, "Field", "Elected To Field", "Elm", "Ash"},
        {8, "", "Elected To Field", "Ash", "Elm"},
        {0, "Bat", "", "", ""},
    };
    for (const auto& [winner, choice, decision, first, second] : cases) {
        EXPECT_THAT(matchDetails("M-1", fixture(winner, choice)).xml.toStdString(),
                    AllOf(HasSubstr("<tossdecission>" + decision + "<"),
                          HasSubstr("<FirstBatting>" + first + "<"),
                          HasSubstr("<SecondBatting>" + second + "<")));
    }
}

} // namespace
} // namespace scoring::LiveDocuments
