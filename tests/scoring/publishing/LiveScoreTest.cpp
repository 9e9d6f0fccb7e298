/*
 * Scores matches against a local SOAP server and checks which documents arrive, in what order and
 * with what content. Commands go in through the hands, the publishing they cause reaches the
 * server, and arrived() collects the calls since the last look while keeping the newest document
 * of each kind. For anything to be sent, the address must be in syncsettings and the match must be
 * mapped to an identifier in zor. Other tests cover a misbehaving service, database transactions,
 * and switching publishing off and on.
 */
#include "platform/Clock.h"
#include "platform/webservice/WebService.h"
#include "replay/CommandHands.h"
#include "replay/StoreMatch.h"
#include "scoring/engine/TestEngine.h"
#include "scoring/state/PlayerChange.h"
#include "store/DbTransaction.h"
#include "support/DatabaseTest.h"
#include "support/Scorebook.h"
#include "support/ScriptedServer.h"
#include "support/SoapServer.h"

#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>

#include <optional>

using delivery::Out;
using store::MatchFixture;
using support::ScriptedServer;
using testing::HasSubstr;
using testing::IsEmpty;

namespace scoring {
namespace {

// Expected when a short match is opened; opening a long one sends neither.
const QStringList startDocuments{"MatchDetail", "TeamMember"};
// Expected as one set, in this order, after each operation that publishes the score.
const QStringList scoreDocuments{"EquationCard", "FallOfWicketsCard", "BattingCard", "BowlingCard"};

/// A match, scored through the router, that a real service follows.
class LiveScore : public support::DatabaseTest {
protected:
    LiveScore()
    {
        database.query("INSERT INTO syncsettings (sc_url) VALUES (?)", {server.address()});
    }

    /// Sets a match up and opens it, mapped to that identifier on the server, or to none.
    void open(const QString& version, const std::optional<QString>& serverId = "M-1")
    {
        // Elm wins the toss and fields, so Ash & Oak bat first. The ampersand, the angle brackets
        // and the Tamil letters show whether text is escaped and encoded properly on its way out.
        const MatchFixture fixture =
            replay::storeMatch({.version = version,
                                .overs = 20,
                                .teams = {{{"Ash & Oak", {"Ann", "Bea", "<கலா>", "Dot"}},
                                           {"Elm", {"Xan", "Yul", "Zed"}}}},
                                .toss = "Elm",
                                .decision = "Field"});
        // An empty identifier still writes a row; only a missing one leaves the match without a
        // mapping.
        if (serverId) {
            database.query("INSERT INTO zor (zorid, scorerid, idtype) VALUES (?, ?, 'MATCH')",
                           {*serverId, fixture.id});
        }
        hands.open(fixture.id, version);
    }

    /// The kinds of the documents that have arrived since the last look, in order.
    QStringList arrived()
    {
        QStringList kinds;
        // Each call holds the document at index 1 and its kind at index 2.
        for (const QStringList& call : server.takeCalls()) {
            kinds += call[2];
            latest[call[2]] = call[1].toStdString();
        }
        return kinds;
    }

    platform::FixedClock clock{QDateTime(QDate(2012, 3, 5), QTime(12, 0))};
    support::SoapServer server;
    replay::CommandHands hands;
    QHash<QString, std::string> latest;
};

TEST_F(LiveScore, FollowsAnInningsBallByBall)
{
    open(MatchFixture::MATCH_VERSION_SHORT);
    EXPECT_EQ(arrived(), startDocuments);
    EXPECT_THAT(latest["MatchDetail"], HasSubstr("<TournamentName>County Cup</TournamentName>"));
    EXPECT_EQ(latest["TeamMember"],
              "<playingeleven><matchid>M-1</matchid><teamname1>Ash &amp; Oak</teamname1>"
              "<teamname2>Elm</teamname2><team1><player>Ann</player><player>Bea</player>"
              "<player>&lt;கலா&gt;</player><player>Dot</player></team1><team2><player>Xan</player>"
              "<player>Yul</player><player>Zed</player></team2></playingeleven>");

    hands.bowler("Xan");
    hands.ball({.extras = {"WD"}});
    // One set is for the choice of bowler and one for the wide.
    EXPECT_EQ(arrived(), scoreDocuments + scoreDocuments);
    // The extras do not lag behind the score.
    EXPECT_THAT(latest["EquationCard"], AllOf(HasSubstr("<Score>1/0<"), HasSubstr("<Extras>1<")));

    hands.ball({.runs = 4, .shot = "Fours"});
    hands.ball({.runs = 4, .shot = "Fours"});
    hands.ball({.runs = 6, .shot = "Sixes"});
    hands.ball({.runs = 0});
    // These 420 seconds are the 7 minutes in Ann's entry on the batting card.
    clock.advance(420);
    hands.ball({.out = {{Out::OUT_CAUGHT}}, .fielder = "Zed"});
    hands.ball({.runs = 1});
    hands.bowler("Yul");
    hands.ball({.extras = {"NB"}});
    hands.ball({.extras = {"NB"}});
    hands.ball({.runs = 4, .extras = {"B"}});
    hands.ball({.runs = 6, .extras = {"LB"}});
    hands.penalty("Ash & Oak");

    // Twelve operations since the last look, namely ten balls, a change of bowler and a penalty,
    // send one set each. The added space lets the joined names repeat evenly.
    EXPECT_EQ(arrived().join(' ') + ' ', (scoreDocuments.join(' ') + ' ').repeated(12));
    // Xan's over brings 16 with the wide, two no-balls make 18, four byes 22, six leg byes 28 and
    // the penalty 33. Eight legal balls are 1.2 overs, and 33 / 8 * 6 is 24.75. The extras are 6 +
    // 4 + 1 + 2 + 5 = 18.
    EXPECT_EQ(latest["EquationCard"],
              "<equationcard><MatchID>M-1</MatchID><innings>I</innings><Team>Ash &amp; Oak</Team>"
              "<Score>33/1</Score><Overs>1.2</Overs><RunRate>24.75</RunRate><Extras>18</Extras>"
              "<ExtrasBreakUp>(LB=6,B=4,WD=1,NB=2,PEN=5)</ExtrasBreakUp></equationcard>");
    // The wide, two fours and a six make 15, and the wicket falls on the fifth legal ball, since
    // the wide does not count as one.
    EXPECT_EQ(latest["FallOfWicketsCard"],
              "<fallofwickets><matchid>M-1</matchid><innings>1</innings>"
              "<teamname>Ash &amp; Oak</teamname>"
              "<foWkts><FOW>15  /   1   (   Ann in 0.5   )</FOW></foWkts></fallofwickets>");
    // Only the beginning of the card is compared. Ann's 14 runs from 5 balls give a strike rate of
    // 280.
    EXPECT_THAT(latest["BattingCard"],
                testing::StartsWith(
                    "<battingscorecard><matchid>M-1</matchid><teamname>Ash &amp; Oak</teamname>"
                    "<players><player><name>Ann</name><dissmisaltype>" +
                    std::to_string(Out::named(Out::OUT_CAUGHT).id) +
                    "</dissmisaltype><fielder>Zed</fielder><bowler>Xan</bowler><runs>14</runs>"
                    "<min>7</min><balls>5</balls><fours>2</fours><sixers>1</sixers>"
                    "<strikerate>280</strikerate></player><player><name>Bea</name>"));
    // Byes, leg byes and the penalty are not charged to the bowler, so Yul concedes just the two
    // no-balls: 2 runs from 2 legal balls, an economy of 6. Xan's dot balls are the scoreless one
    // and the wicket.
    EXPECT_EQ(latest["BowlingCard"],
              "<bowlingscorecard><matchid>M-1</matchid><teamname>Ash &amp; Oak</teamname>"
              "<teamname>Elm</teamname><players>"
              "<player><name>Xan</name><overs>1</overs><madien>0</madien><runs>16</runs>"
              "<wickets>1</wickets><econ>16</econ><nb>0</nb><wide>1</wide><dot>2</dot></player>"
              "<player><name>Yul</name><overs>0.2</overs><madien>0</madien><runs>2</runs>"
              "<wickets>0</wickets><econ>6</econ><nb>2</nb><wide>0</wide><dot>0</dot></player>"
              "</players></bowlingscorecard>");

    hands.endInnings();
    EXPECT_EQ(arrived(), scoreDocuments);
    EXPECT_THAT(latest["EquationCard"],
                HasSubstr("<innings>I</innings><Team>Elm</Team><Score>0/0</Score><Overs>0</Overs>"
                          "<RunRate>0</RunRate><Extras>0</Extras>"
                          "<ExtrasBreakUp>(LB=0,B=0,WD=0,NB=0,PEN=0)</ExtrasBreakUp>"));
}

/// What an address answers.
QByteArray fetched(const QString& address)
{
    QNetworkAccessManager network;
    QNetworkReply* const reply = network.get(QNetworkRequest(QUrl(address)));
    // The request runs in the background, so a local event loop waits for it to finish.
    QEventLoop loop;
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    loop.exec();
    // The reply is deleted only once control returns to an event loop, so it can still be read on
    // the next line.
    reply->deleteLater();
    return reply->readAll();
}

TEST_F(LiveScore, LeavesTheScoreAsItIsWhateverTheServiceDoes)
{
    // Plays the same short match against the given address and returns what was stored and shown,
    // so that the outcomes can be compared.
    const auto score = [this](const QString& address) {
        database.query("UPDATE syncsettings SET sc_url = ?", {address});
        open(MatchFixture::MATCH_VERSION_SHORT);
        hands.bowler("Xan");
        for (const replay::Ball& ball : {replay::Ball{.runs = 4, .shot = "Fours"},
                                         {.extras = {"WD"}},
                                         {.out = {{Out::OUT_CAUGHT}}, .fielder = "Zed"},
                                         {.runs = 1}}) {
            hands.ball(ball);
            // Lets the calls for this ball succeed or fail before the next ball is entered.
            platform::waitForWebServices();
        }
        hands.penalty("Elm");
        hands.undo();
        hands.endOver();
        platform::waitForWebServices();
        return support::everythingStored() + support::everythingShown();
    };
    const QStringList followed = score(server.address());
    // Two documents come from the opening, and four from each of eight operations: the bowler,
    // four balls, the penalty, the undo and the end of the over.
    ASSERT_EQ(arrived().size(), 2 + 4 * 8);

    // The real description, but its calls go to a server that misbehaves.
    ScriptedServer scripted;
    // The server's address without its last five characters is where the description sends its
    // calls. Replacing it keeps the description genuine but directs the calls to /call.
    const QByteArray description =
        fetched(server.address())
            .replace(server.address().chopped(5).toUtf8(), scripted.address("/call").toUtf8());
    // Each answer fails in its own way: a well-formed SOAP fault, bytes that are not XML, no
    // answer at all, and a 401 whose body does not end. The chunk length 10000 is hexadecimal for
    // 65,536.
    const std::pair<const char*, ScriptedServer::Behaviour> answers[] = {
        {"a fault",
         ScriptedServer::answer("<e:Envelope xmlns:e='http://schemas.xmlsoap.org/soap/envelope/'>"
                                "<e:Body><e:Fault><faultcode>e:Server</faultcode>"
                                "<faultstring>full</faultstring></e:Fault></e:Body></e:Envelope>",
                                "500 Internal Server Error")},
        {"rubbish", ScriptedServer::answer("\xff\x01 rubbish")},
        {"a closed connection", [](QTcpSocket& socket) { socket.close(); }},
        {"an endless challenge",
         scripted.endlessAnswer("HTTP/1.1 401 Unauthorized\r\nWWW-Authenticate: Basic\r\n"
                                "Transfer-Encoding: chunked\r\n\r\n",
                                "10000\r\n" + QByteArray(65'536, ' ') + "\r\n")},
    };
    for (const auto& [name, answer] : answers) {
        SCOPED_TRACE(name);
        scripted.on("/wsdl", ScriptedServer::answer(description));
        scripted.on("/call", answer);
        // Requests add up over the cases, so the increase is compared: 34 documents with two
        // requests each make 68, and a repeated attempt would show as more.
        const qsizetype before = scripted.requests().size();
        EXPECT_EQ(score(scripted.address("/wsdl")), followed);
        // Each document was tried in its turn: its description was loaded, and then it was sent.
        EXPECT_EQ(scripted.requests().size() - before, 2 * (2 + 4 * 8));
    }

    scripted.on("/wsdl", ScriptedServer::answer("<definitions/>"));
    EXPECT_EQ(score(scripted.address("/wsdl")), followed) << "a description of nothing";
    EXPECT_EQ(score("http://127.0.0.1:1/?wsdl"), followed) << "no service at all";
}

TEST_F(LiveScore, IsSentByEachOperationThatChangesTheScorecard)
{
    const auto change = [this](const PlayerChange& player) {
        hands.send(ScoreBoardEvent::MODE_ADDEDIT_PLAYER, QVariant::fromValue(player));
    };
    const auto interrupt = [this] {
        ScoreboardModel::getInstance().update([](auto& state) { state.objMatchInterruption = {}; });
        hands.send(ScoreBoardEvent::MODE_EDIT_MATCHINTERRUPTIONS);
    };
    const auto next = [] { return *liveState().currentTrans; };
    const auto newcomer = [this] {
        // The highest id is that of the row just added, even when an earlier round has already
        // stored a Fay.
        database.query("INSERT INTO person (display_name) VALUES ('Fay')");
        return database.query("SELECT max(id) FROM person").first().first().toInt();
    };
    const auto removeInterruption = [this] {
        const QString stored = "SELECT id FROM matchinterruptions WHERE match_id = ?";
        const QVariantList match{liveState().matchFixture.id};
        // A failed assertion leaves only this lambda, not the whole test.
        ASSERT_EQ(database.query(stored, match).size(), 1);
        hands.send(ScoreBoardEvent::MODE_DELETE_MATCHINTERRUPTIONS,
                   database.query(stored, match).first().first());
        EXPECT_THAT(database.query(stored, match), IsEmpty());
    };
    // The flag tells whether the operation sends a set of score documents. The order matters,
    // because the operations build on each other within one match: the first undo must find no
    // ball, the deletion needs the interruption before it, and the last addBall needs an ended
    // over.
    const std::tuple<const char*, bool, std::function<void()>> operations[] = {
        {"undo with no ball", false, [&] { hands.undo(); }},
        {"new bowler", true, [&] { hands.bowler("Xan"); }},
        {"new batsman", true,
         [&] {
             hands.batsmen({"Ann", "Dot"});
         }},
        {"ball", true, [&] { hands.ball({.runs = 2}); }},
        {"add ball in mid-over", false, [&] { hands.addBall(); }},
        {"change of strike", false, [&] { hands.strike("Dot"); }},
        {"another ball", true, [&] { hands.ball({}); }},
        {"undo", true, [&] { hands.undo(); }},
        {"bowler corrected", true, [&] { hands.overWasBy("Yul"); }},
        {"batsman corrected", true,
         [&] {
             hands.batsmen({"Bea", "Dot"});
         }},
        {"ball corrected", true, [&] { hands.correct({.innings = 1, .ball = 1, .runs = 4}); }},
        {"penalty", true, [&] { hands.penalty("Elm"); }},
        {"retirement", true, [&] { hands.retire({"Retired Hurt"}); }},
        {"player renamed", true,
         [&] { change({.eventtype = "EDIT", .playerid = next().bowler.id, .playername = "Yo"}); }},
        {"player added", false,
         [&] { change({.eventtype = "ADD", .teamid = next().battingTeam, .playername = "Eve"}); }},
        {"player replaced", true,
         [&] {
             // Ids are read when the operation runs, since the same list is used for both matches.
             change({.eventtype = "REPLACE",
                     .inplayer = newcomer(),
                     .outplayer = next().nonStriker.id});
         }},
        {"interruption", false, interrupt},
        {"interruption deleted", false, removeInterruption},
        {"end of over", true, [&] { hands.endOver(); }},
        {"add ball to the ended over", true, [&] { hands.addBall(); }},
        {"end of innings", true, [&] { hands.endInnings(); }},
    };
    for (const QString& version :
         {MatchFixture::MATCH_VERSION_SHORT, MatchFixture::MATCH_VERSION_LONG}) {
        open(version);
        EXPECT_EQ(arrived(),
                  version == MatchFixture::MATCH_VERSION_SHORT ? startDocuments : QStringList());
        for (const auto& [name, publishes, perform] : operations) {
            SCOPED_TRACE(version.toStdString() + ": " + name);
            // A refused operation would upset those after it, so the test stops here.
            ASSERT_NO_THROW(perform());
            EXPECT_EQ(arrived(), publishes ? scoreDocuments : QStringList());
        }
    }

    // The long match was opened last and is still the live one, so a follow-on is possible.
    hands.ball({});
    EXPECT_EQ(arrived(), scoreDocuments);
    hands.followOn();
    EXPECT_THAT(arrived(), IsEmpty());
}

TEST_F(LiveScore, GoesOutOnlyWhenItsCommandIsCommitted)
{
    open(MatchFixture::MATCH_VERSION_LONG);
    {
        // Not committed, so leaving the block rolls the ball back, and its documents must not go
        // out.
        const store::DbTransaction takenBack;
        hands.ball({.runs = 1});
    }
    EXPECT_THAT(arrived(), IsEmpty());

    // The live state may still hold the ball that was rolled back, so the match is read again from
    // the store.
    hands.reopen();
    store::DbTransaction transaction;
    hands.ball({.runs = 2});
    open(MatchFixture::MATCH_VERSION_SHORT, "M-2"); // The first match's publisher is gone.
    EXPECT_THAT(arrived(), IsEmpty());
    transaction.commit();
    // The commit releases the documents of both matches in the order of their commands.
    EXPECT_EQ(arrived(), scoreDocuments + startDocuments);
    // The score is 2/0 and not 3/0, because the single was rolled back.
    EXPECT_THAT(latest["EquationCard"], AllOf(HasSubstr(">M-1<"), HasSubstr("<Score>2/0<")));
}

TEST_F(LiveScore, CanBeSwitchedOffAndOnAgain)
{
    open(MatchFixture::MATCH_VERSION_LONG);
    TestEngine engine(liveState().matchFixture.id);
    engine.enableXML(false);
    engine.endInnings();
    EXPECT_THAT(arrived(), IsEmpty());

    engine.enableXML(true);
    engine.changeInnings(1);
    // One set only: the end of the innings, which passed while publishing was off, is not sent
    // late.
    EXPECT_EQ(arrived(), scoreDocuments);
    EXPECT_THAT(latest["FallOfWicketsCard"], HasSubstr("<innings>1</innings>"));
}

TEST_F(LiveScore, NeedsAServerIdentifierAndAnAddress)
{
    // An empty identifier and a missing mapping must have the same effect.
    for (const std::optional<QString>& none :
         {std::optional<QString>(""), std::optional<QString>()}) {
        open(MatchFixture::MATCH_VERSION_SHORT, none);
        hands.ball({});
        EXPECT_THAT(arrived(), IsEmpty()) << (none ? "an empty identifier" : "no mapping");
    }

    open(MatchFixture::MATCH_VERSION_SHORT);
    EXPECT_EQ(arrived(), startDocuments);
    // Deleted while the match is open, so an address remembered from the opening would still be
    // used and fail the check below.
    database.query("DELETE FROM syncsettings");
    hands.ball({});
    EXPECT_THAT(arrived(), IsEmpty());
}

} // namespace
} // namespace scoring
