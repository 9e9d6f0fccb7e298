/*
 * Turns one line of JSON into one call on the hands. The key "do" selects the action from a table,
 * and small readers build its arguments from the other keys. Most missing keys become empty text,
 * zero or false without complaint; numbers read by wholeNumber() are required and throw.
 */
#include "replay/Script.h"

#include "platform/Error.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <functional>

namespace replay {

using namespace Qt::StringLiterals;

namespace {

using Action = const QJsonObject&;

// A missing key gives an empty list, and a lone string gives a list of one.
QStringList texts(const QJsonValue& list)
{
    return list.toVariant().toStringList();
}

// An empty string still counts as given, so it overwrites the stored value; a missing key leaves
// that value alone.
std::optional<QString> optionalText(const QJsonValue& value)
{
    return value.isString() ? std::optional(value.toString()) : std::nullopt;
}

int wholeNumber(const QJsonValue& value)
{
    // toInt() answers 0 for a number that is not whole, so 2.5 is compared with 0 and throws,
    // while 2.0 passes as 2. A number in quotes throws as well.
    if (!value.isDouble() || value.toDouble() != value.toInt())
        throw platform::Error(u"A whole number is missing."_s);
    return value.toInt();
}

Side readSide(const QJsonValue& side)
{
    return {side["name"].toString(), texts(side["players"]), texts(side["substitutes"])};
}

MatchSetup readSetup(Action action)
{
    return {action["version"].toString(),
            action["overs"].toInt(),
            {readSide(action["teams"][0]), readSide(action["teams"][1])},
            action["toss"].toString(),
            action["decision"].toString()};
}

// Reads a retirement from the action itself and a dismissal from the object under "out". Any end
// but the exact word "nonstriker", even a missing one, means the striker.
Departure readDeparture(Action departure)
{
    return {departure["kind"].toString(),
            departure["end"].toString() == u"nonstriker" ? End::NonStriker : End::Striker};
}

Ball readBall(Action action)
{
    Ball ball{.runs = wholeNumber(action["runs"]),
              .extras = texts(action["extras"]),
              .overstep = action["overstep"].toBool(),
              .shot = action["shot"].toString(),
              .penalty = action["penalty"].toBool(),
              .fielder = action["fielder"].toString()};
    if (action.contains(u"out"))
        ball.out = readDeparture(action["out"].toObject());
    return ball;
}

Correction readCorrection(Action action)
{
    // The values are matched to the fields of Correction by position, so the order must follow its
    // declaration. Runs may be left out, but if present must be a whole number.
    return {wholeNumber(action["innings"]),
            wholeNumber(action["ball"]),
            action.contains(u"runs") ? std::optional(wholeNumber(action["runs"])) : std::nullopt,
            optionalText(action["shot"]),
            optionalText(action["bowler"]),
            optionalText(action["fielder"]),
            optionalText(action["striker"])};
}

} // namespace

void perform(const QByteArray& line, Hands& hands)
{
    QJsonParseError error;
    // Valid JSON that is not an object gives an empty one here, and then fails below for want of
    // an action.
    const QJsonObject action = QJsonDocument::fromJson(line, &error).object();
    if (error.error != QJsonParseError::NoError)
        throw platform::Error(error.errorString());

    const auto text = [&action](const char* key) { return action[key].toString(); };
    // The entries capture by reference and only the chosen one runs, before this function returns,
    // so the keys of other actions are never read.
    const QHash<QString, std::function<void()>> actions{
        {"match", [&] { hands.setUp(readSetup(action)); }},
        {"ball", [&] { hands.ball(readBall(action)); }},
        {"bowler", [&] { hands.bowler(text("name")); }},
        {"over-was-by", [&] { hands.overWasBy(text("name")); }},
        {"batsmen", [&] { hands.batsmen(texts(action["names"])); }},
        {"strike", [&] { hands.strike(text("name")); }},
        {"retire", [&] { hands.retire(readDeparture(action)); }},
        {"penalty", [&] { hands.penalty(text("team")); }},
        {"undo", [&] { hands.undo(); }},
        {"add-ball", [&] { hands.addBall(); }},
        {"end-over", [&] { hands.endOver(); }},
        {"end-innings", [&] { hands.endInnings(); }},
        {"follow-on", [&] { hands.followOn(); }},
        {"correct", [&] { hands.correct(readCorrection(action)); }},
        {"reopen", [&] { hands.reopen(); }},
        {"end-match", [&] { hands.endMatch(text("winner"), text("player")); }},
    };
    // An unknown name yields an empty function, which tests as false.
    const auto act = actions.value(text("do"));
    if (!act)
        throw platform::Error(u"There is no action \"%1\"."_s.arg(text("do")));
    act();
}

} // namespace replay
