/*
 * Turns stored rows and the live delivery into the XML that the live-score service takes. Each
 * public function opens a Writer on its root element, adds its values in document order and ends
 * with finish(), which closes what is open and pairs the text with its kind. The callers supply
 * all the data; nothing is read from storage, sent or kept here. Element order and spelling are
 * part of what the service relies on, so a change to either changes the interface.
 */
#include "scoring/publishing/LiveDocuments.h"

#include "delivery/OrbelConstants.h"
#include "platform/webservice/Xml.h"

#include <QXmlStreamWriter>

using namespace Qt::StringLiterals;

namespace scoring::LiveDocuments {
namespace {

/// Writes a document in which every value is the text of an element.
class Writer {
public:
    // Opening the root here means that every later add() lands inside it. No XML declaration is
    // written, as writeStartDocument() is not called.
    explicit Writer(const QString& root) { open(root); }

    void open(const QString& name) { _writer.writeStartElement(name); }
    void close() { _writer.writeEndElement(); }

    void add(const QString& name, const QString& text)
    {
        // The stream writer escapes markup characters such as & itself, so callers pass plain text
        // and must not escape it first.
        _writer.writeTextElement(name, platform::xmlSafe(text));
    }
    void add(const QString& name, int number) { add(name, QString::number(number)); }
    // The overload follows from the field's type: a field that turns from int to double is from
    // then on formatted by Util::toText().
    void add(const QString& name, double number) { add(name, delivery::Util::toText(number)); }

    /// Closes whatever is still open.
    [[nodiscard]] Document finish(const QString& kind)
    {
        // Ends all open elements at once, which is why the card functions leave their root and
        // their list element open. It also appends a line break, which trimmed() takes off.
        _writer.writeEndDocument();
        return {kind, _xml.trimmed()};
    }

private:
    QString _xml;
    // Must stay below _xml: the writer takes the address of that string, and members are
    // initialised in the order of their declaration.
    QXmlStreamWriter _writer{&_xml};
};

struct Toss {
    QString decision;
    QString firstBatting;
    QString secondBatting;
};

// Works out who bats first from the toss. Any decision other than BAT counts as fielding. With
// teamTour1Id 7, teamTour2Id 9 and tossWonBy 9, a decision to field gives team 1 as firstBatting
// and team 2 as secondBatting.
Toss tossOf(const store::MatchFixture& fixture)
{
    // A winner that is neither side leaves all three texts empty; matchDetails() then still writes
    // their elements, without content.
    const bool team1Won = fixture.tossWonBy == fixture.teamTour1Id;
    if (!team1Won && fixture.tossWonBy != fixture.teamTour2Id)
        return {};

    const QString& winner = team1Won ? fixture.team1Name : fixture.team2Name;
    const QString& loser = team1Won ? fixture.team2Name : fixture.team1Name;
    if (fixture.tossDecision == delivery::OrbelConstants::BAT)
        return {u"Elected To Bat"_s, winner, loser};
    return {u"Elected To Field"_s, loser, winner};
}

void addPlayers(Writer& card, const QString& name, const delivery::Team& team)
{
    card.open(name);
    for (const delivery::Player& player : team.players)
        card.add(u"player"_s, player.name);
    // The second side follows as a sibling, so this element has to be closed here; left to
    // finish(), team2 would end up inside team1.
    card.close();
}

} // namespace

Document matchDetails(const QString& serverId, const store::MatchFixture& fixture)
{
    const Toss toss = tossOf(fixture);
    Writer card(u"matchdetailscard"_s);
    card.add(u"MatchID"_s, serverId);
    card.add(u"TournamentName"_s, fixture.tournament_name);
    card.add(u"MatchType"_s, fixture.versionName);
    // The day is that of this machine's time zone, so a start late in the evening UTC can fall on
    // the next date. Month and day have no leading zero: 5 March 2024 becomes 2024-3-5.
    card.add(u"MatchDateTime"_s, fixture.startDate.toLocalTime().toString(u"yyyy-M-d"));
    card.add(u"GroundName"_s, fixture.ground_name);
    card.add(u"TeamName1"_s, fixture.team1Name);
    card.add(u"TeamName2"_s, fixture.team2Name);
    // This is the winner's id, not a name, and it is written as stored even when tossOf() matches
    // it to neither side.
    card.add(u"tosswonteam"_s, fixture.tossWonBy);
    card.add(u"tossdecission"_s, toss.decision);
    card.add(u"maxover"_s, fixture.maxOvers);
    card.add(u"FirstUmpire"_s, fixture.umpire1);
    card.add(u"SecondUmpire"_s, fixture.umpire2);
    card.add(u"ThirdUmpire"_s, fixture.thirdUmpire);
    card.add(u"FirstBatting"_s, toss.firstBatting);
    card.add(u"SecondBatting"_s, toss.secondBatting);
    return card.finish(u"MatchDetail"_s);
}

// Lists as many players as each team holds, in the order of its list; nothing limits them to
// eleven.
Document playingEleven(const QString& serverId, const delivery::Match& match)
{
    Writer card(u"playingeleven"_s);
    card.add(u"matchid"_s, serverId);
    card.add(u"teamname1"_s, match.team1.name);
    card.add(u"teamname2"_s, match.team2.name);
    addPlayers(card, u"team1"_s, match.team1);
    addPlayers(card, u"team2"_s, match.team2);
    return card.finish(u"TeamMember"_s);
}

Document equationCard(const QString& serverId, const delivery::Transaction& ball,
                      const InningsExtras& extras)
{
    Writer card(u"equationcard"_s);
    card.add(u"MatchID"_s, serverId);
    card.add(u"innings"_s, u"I"_s); // in every innings
    card.add(u"Team"_s, ball.battingTeamName);
    card.add(u"Score"_s, u"%1/%2"_s.arg(ball.score.runs).arg(ball.score.wickets));
    card.add(u"Overs"_s, ball.score.overs);
    card.add(u"RunRate"_s, ball.score.runRate());
    card.add(u"Extras"_s, extras.total());
    // Wides 5, no-balls 2, leg byes 3 and penalties 5 give Extras 15 and the text
    // (LB=3,B=0,WD=5,NB=2,PEN=5). A kind without a row shows as 0.
    card.add(u"ExtrasBreakUp"_s, u"(LB=%1,B=%2,WD=%3,NB=%4,PEN=%5)"_s.arg(extras.legByes())
                                     .arg(extras.byes())
                                     .arg(extras.wides())
                                     .arg(extras.noBalls())
                                     .arg(extras.penalties));
    return card.finish(u"EquationCard"_s);
}

Document fallOfWickets(const QString& serverId, const delivery::Transaction& ball,
                       const QList<store::BallByBall>& wickets)
{
    Writer card(u"fallofwickets"_s);
    card.add(u"matchid"_s, serverId);
    card.add(u"innings"_s, ball.innings);
    card.add(u"teamname"_s, ball.battingTeamName);
    card.open(u"foWkts"_s);
    for (const store::BallByBall& wicket : wickets) {
        // All four texts go into a single arg() call, which replaces the markers in one pass, so a
        // % sign in a batsman's name cannot be taken for a marker. A third wicket at 87 begins "87
        // /   3".
        card.add(u"FOW"_s,
                 u"%1  /   %2   (   %3 in %4   )"_s.arg(QString::number(wicket.totalScore),
                                                        QString::number(wicket.wicketNumber),
                                                        wicket.strikerBatsmanName, wicket.overNo));
    }
    return card.finish(u"FallOfWicketsCard"_s);
}

// The ball gives only the team's name. The rows are written in the order given and are not checked
// against it, so the caller must fetch them for the same side and innings.
Document battingCard(const QString& serverId, const delivery::Transaction& ball,
                     const QList<store::MatchBatting>& batsmen)
{
    Writer card(u"battingscorecard"_s);
    card.add(u"matchid"_s, serverId);
    card.add(u"teamname"_s, ball.battingTeamName);
    card.open(u"players"_s);
    for (const store::MatchBatting& batsman : batsmen) {
        card.open(u"player"_s);
        card.add(u"name"_s, batsman.BatsmanName);
        card.add(u"dissmisaltype"_s, batsman.dismissalType);
        card.add(u"fielder"_s, batsman.fielderName);
        card.add(u"bowler"_s, batsman.bowlerName);
        card.add(u"runs"_s, batsman.runsScored);
        card.add(u"min"_s, batsman.duration);
        card.add(u"balls"_s, batsman.ballfaced);
        card.add(u"fours"_s, batsman.fours);
        card.add(u"sixers"_s, batsman.sixes);
        card.add(u"strikerate"_s, batsman.strikeRate);
        // Ends this player only, so that the next one becomes its sibling; finish() closes the
        // list and the root.
        card.close();
    }
    return card.finish(u"BattingCard"_s);
}

// The rows must be those of the fielding side in the ball's innings, the reverse of battingCard().
Document bowlingCard(const QString& serverId, const delivery::Transaction& ball,
                     const QList<store::MatchBowling>& bowlers)
{
    Writer card(u"bowlingscorecard"_s);
    card.add(u"matchid"_s, serverId);
    // Two elements of one name, the batting side first: that is the document the service takes.
    card.add(u"teamname"_s, ball.battingTeamName);
    card.add(u"teamname"_s, ball.fieldingTeamName);
    card.open(u"players"_s);
    for (const store::MatchBowling& bowler : bowlers) {
        card.open(u"player"_s);
        card.add(u"name"_s, bowler.bowlerName);
        card.add(u"overs"_s, bowler.oversBowled);
        card.add(u"madien"_s, bowler.maidens); // spelt as the service reads it
        card.add(u"runs"_s, bowler.runsConceded);
        card.add(u"wickets"_s, bowler.wickets);
        card.add(u"econ"_s, bowler.economyRate);
        card.add(u"nb"_s, bowler.noBalls);
        card.add(u"wide"_s, bowler.wides);
        card.add(u"dot"_s, bowler.dotBalls);
        card.close();
    }
    return card.finish(u"BowlingCard"_s);
}

} // namespace scoring::LiveDocuments
