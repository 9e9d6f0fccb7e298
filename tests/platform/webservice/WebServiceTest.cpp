/*
 * Drives the web service client over real connections, mostly to servers that the tests set up,
 * and checks what it sends, what it reports and when it gives up. Calls are asynchronous, so a
 * test waits before it looks at what a callback wrote. Most tests reduce a result to one string,
 * with a "!" before a failure. SoapServer plays a whole service, while ScriptedServer behaves as
 * it is told for each path, and a later instruction for a path replaces the earlier one.
 */
#include "platform/webservice/WebService.h"

#include "platform/Error.h"
#include "platform/webservice/CallQueue.h"
#include "platform/webservice/HttpClient.h"
#include "support/Printers.h"
#include "support/ScriptedServer.h"
#include "support/ServiceDocuments.h"
#include "support/SoapServer.h"

#include <QEventLoop>
#include <QSslKey>
#include <QSslServer>
#include <QStringEncoder>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;
using support::Cost;
using support::ScriptedServer;
using support::SoapServer;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

namespace platform {
namespace {

/// The first result of a call, or its failure after a "!".
std::string outcome(WebService& client, const QString& operation,
                    const QList<SoapArgument>& arguments)
{
    // Stands if the callback is never run, so a lost answer shows as a text of its own.
    QString heard = "no answer";
    client.call(operation, arguments, [&](const SoapAnswer& answer) {
        heard = answer.failure ? "!" + *answer.failure : answer.results.value(0).text;
    });
    waitForWebServices();
    return heard.toStdString();
}

void sendCard(WebService& client, int number, SoapCallback callback = {})
{
    client.call("insertScorerData", {{"<card/>", true}, {QString::number(number)}},
                std::move(callback));
}

TEST(WebService, SendsADocumentAsTextOrAsXmlAsTheDescriptionSays)
{
    // Mixes escaped markup, Tamil letters and a character beyond 16 bits, so that escaping twice
    // or a wrong encoding would change what the server gets.
    const QString card =
        u"<card><name>D'Arcy &amp; &lt;சச்சின்&gt; 🏏</name></card>"_s;
    for (const auto documents : {SoapServer::Documents::AsText, SoapServer::Documents::AsXml}) {
        SoapServer server(documents);
        WebService client;
        client.loadDescription(server.address());

        // XML 1.0 does not allow the control character 1, so U+FFFD goes in its place. The "<"
        // arrives unchanged because it is escaped on the way.
        EXPECT_EQ(outcome(client, "insertScorerData", {{card, true}, {"a<b\x01"}}),
                  "stored a<b\uFFFD");
        EXPECT_THAT(server.takeCalls(),
                    ElementsAre(QStringList{"insertScorerData", card, u"a<b\uFFFD"_s}));
    }
}

TEST(WebService, ReportsAFaultOrAWrongCallAndLogsNoPassword)
{
    SoapServer server;
    WebService client;
    EXPECT_EQ(outcome(client, "AuthenticateUser", {}), "!The service has no address.");

    client.loadDescription(server.address().replace("//", "//ann:googly@"));
    // The message handler must be a plain function, so its lambda cannot capture; a static
    // variable is reachable without that.
    static QString logged;
    const auto usualHandler = qInstallMessageHandler(
        [](QtMsgType, const QMessageLogContext&, const QString& line) { logged += line; });
    // The fault from the service quotes the password. The caller gets it as it is, but the log
    // must not.
    EXPECT_EQ(outcome(client, "AuthenticateUser", {{"ann"}, {"googly"}}),
              "!googly is not the password");
    qInstallMessageHandler(usualHandler);
    // The first half proves that the failure was logged at all; without it an empty log would
    // pass.
    EXPECT_THAT(logged.toStdString(), AllOf(HasSubstr("failing"), Not(HasSubstr("googly"))));

    EXPECT_EQ(outcome(client, "Declare", {}), "!The service has no operation Declare.");
    EXPECT_EQ(outcome(client, "AuthenticateUser", {{"a"}, {"b"}, {"c"}}),
              "!AuthenticateUser takes fewer arguments.");
    EXPECT_EQ(outcome(client, "AuthenticateUser", {{"ann"}, {"howzat"}}), "uid-7");
}

TEST(WebService, KeepsTheOrderOfCallsBeyondTheLifeOfTheirClient)
{
    SoapServer server;
    QStringList heard;
    const auto hear = [&](const SoapAnswer& answer) { heard += answer.results.value(0).text; };
    {
        // Destroyed before anything has waited for its two calls: they must still reach the
        // server, but their callbacks must not run.
        WebService gone;
        gone.loadDescription(server.address());
        sendCard(gone, 1, hear);
        sendCard(gone, 2, hear);
    }
    WebService client;
    client.loadDescription(server.address());
    // An exception from a callback must not stop the queue, or the fourth call would go unsent or
    // unheard.
    sendCard(client, 3, [](const SoapAnswer&) { throw Error("A careless listener"); });
    sendCard(client, 4, hear);

    QStringList arrived;
    for (const QStringList& call : server.takeCalls())
        arrived += call.last();
    EXPECT_THAT(arrived, ElementsAre("1", "2", "3", "4"));
    EXPECT_THAT(heard, ElementsAre("stored 4"));
}

TEST(WebService, DropsTheOldestCallsUnlessTheyAreGivenTimeToGoOut)
{
    // Ten more than the queue holds, so calls 0 to 9 are dropped, each with a failure to its
    // callback, and call 10 is the oldest to arrive.
    constexpr int made = CallQueue::capacity + 10;
    SoapServer server;
    WebService client;
    client.loadDescription(server.address());

    int failures = 0;
    for (int number = 0; number < made; ++number)
        sendCard(client, number, [&](const SoapAnswer& answer) { failures += !!answer.failure; });
    const QList<QStringList> calls = server.takeCalls();
    ASSERT_EQ(calls.size(), CallQueue::capacity);
    EXPECT_EQ(calls.first().last(), "10");
    EXPECT_EQ(failures, 10);

    // Twice as many calls as before all arrive, because the queue is served after each one and so
    // does not overflow.
    for (int number = 0; number < 2 * made; ++number) {
        sendCard(client, number);
        serveWebServices();
    }
    EXPECT_EQ(server.takeCalls().size(), 2 * made);
}

TEST(HttpClient, MayBeEndedByItsHandlerHoweverTheExchangeEnds)
{
    // No behaviour is set for /silent, so a request to it gets no answer and runs into its timeout
    // of 10 ms.
    ScriptedServer server;
    server.on("/length", ScriptedServer::answer("ok"));
    server.on("/end", ScriptedServer::reply("HTTP/1.0 200 OK\r\n\r\nok"));
    server.on("/closed", [](QTcpSocket& socket) { socket.close(); });
    server.on("/long", server.endlessAnswer("HTTP/1.1 200 OK\r\n\r\n", QByteArray(65'536, ' ')));
    const std::tuple<QString, std::chrono::milliseconds, std::string> exchanges[] = {
        {server.address("/length"), 10s, "ok"},
        {server.address("/end"), 10s, "ok"},
        {server.address("/closed"), 10s, "!The connection was closed"},
        {server.address("/long"), 10s, "!The answer is too long."},
        {server.address("/silent"), 10ms, "!The service did not answer in time."},
        {u"http://127.0.0.1:1/"_s, 10s, "!Connection refused"},
    };
    for (const auto& [address, timeout, heard] : exchanges) {
        auto client = std::make_unique<HttpClient>();
        QEventLoop loop;
        std::string read;
        client->send(QNetworkRequest(address), std::nullopt, timeout,
                     [&](const HttpResponse& response) {
                         // The client is destroyed inside the call of its own handler, before the
                         // response is read, so HttpClient may not touch its members once it has
                         // called the handler.
                         client.reset();
                         // What the handler was given outlives the client.
                         read = response.failure ? "!" + response.failure->toStdString()
                                                 : response.body.toStdString();
                         loop.quit();
                     });
        // A quit before exec has no effect, so send must not call the handler at once, or this
        // would wait forever.
        loop.exec();
        EXPECT_FALSE(client) << address.toStdString();
        EXPECT_THAT(read, testing::StartsWith(heard)) << address.toStdString();
    }
}

/// A service in the rpc style, described at /wsdl and called at /call.
class ScriptedService : public testing::Test {
protected:
    // The endpoint is a path without a host, so the client must resolve it against the address of
    // the description.
    static QByteArray description(const QByteArray& endpoint = "/call")
    {
        return support::rpcDescription("put", endpoint);
    }

    // Sets both paths to good answers. Tests call it first and then replace one path, so that
    // nothing stays over from the case before.
    void behave()
    {
        server.on("/wsdl", ScriptedServer::answer(description()));
        server.on("/call", ScriptedServer::answer(ok));
    }

    // Uses a new client each time, so the description is fetched again. A failure to fetch it
    // comes back as the outcome of the call, which lets tests check both paths in one way.
    std::string put(const QString& address, std::chrono::milliseconds timeout = 60s)
    {
        WebService client(timeout);
        client.loadDescription(address);
        return outcome(client, "put", {{"<a>1</a>", true}, {"<a>1</a>", true}});
    }

    const QByteArray ok = support::rpcAnswer("put");
    // Declared before wsdl, whose initial value needs the server's address.
    ScriptedServer server;
    const QString wsdl = server.address("/wsdl");
};

TEST_F(ScriptedService, IsCalledInTheRpcStyle)
{
    behave();
    EXPECT_EQ(put(wsdl), "ok");

    const QByteArray request = server.requests().last();
    EXPECT_THAT(request.toStdString(), HasSubstr("SOAPAction: \"urn:put\""));
    const XmlElement envelope = parseXml(request.sliced(request.indexOf("<?xml")));
    // The call is the first child of the body, itself the first child of the envelope. A missing
    // child gives an empty element, which then fails the check of the name.
    const XmlElement call = envelope.children.value(0).children.value(0);
    EXPECT_EQ(call.name, (XmlName{"urn:rpc", "put"}));
    // Ends the test if an argument is missing, as the next lines dereference both.
    ASSERT_TRUE(call.child({"", "card"}) && call.child({"", "copy"}));
    // Both arguments were given alike, but the card went as elements and the copy as escaped text.
    EXPECT_TRUE(call.child({"", "card"})->child({"", "a"}));
    EXPECT_EQ(call.child({"", "copy"})->text, "<a>1</a>");

    // A password in the address goes with each request to it.
    EXPECT_EQ(put(QString(wsdl).replace("//", "//ann:googly@")), "ok");
    // The last request is the one to /call, so the password went on from the description's address
    // to the endpoint.
    EXPECT_THAT(server.requests().last().toStdString(),
                HasSubstr("\r\nAuthorization: Basic " + QByteArray("ann:googly").toBase64()));
}

TEST_F(ScriptedService, ReadsAnAnswerHoweverItIsFramedAndHoweverItArrives)
{
    const QByteArray length = "Content-Length: " + QByteArray::number(ok.size()) + "\r\n\r\n";
    // The first chunk has 20 bytes, written as 14 in hexadecimal, with an extension after the
    // size; the second has the rest. The trailer after the last chunk must not end up in the
    // document.
    const QByteArray chunks = QByteArray::number(20, 16) + ";part=1\r\n" + ok.first(20) + "\r\n" +
                              QByteArray::number(ok.size() - 20, 16) + "\r\n" + ok.sliced(20) +
                              "\r\n0\r\nExpires: never\r\n\r\n";
    const std::pair<const char*, QByteArray> answers[] = {
        {"a length", "HTTP/1.1 200 OK\r\n" + length + ok},
        {"chunks", "HTTP/1.1 200 OK\r\nTransfer-Encoding: Chunked\r\n\r\n" + chunks},
        {"no length, to the end", "HTTP/1.0 200 OK\r\n\r\n" + ok},
        {"an interim answer first",
         "HTTP/1.1 100 Continue\r\n\r\nHTTP/1.1 200 OK\r\n" + length + ok},
    };
    for (const auto& [framing, answer] : answers) {
        for (const auto pace : {ScriptedServer::Pace::AtOnce, ScriptedServer::Pace::ByteByByte}) {
            behave();
            server.on("/call", ScriptedServer::reply(answer, pace));
            EXPECT_EQ(put(wsdl), "ok") << framing;
        }
    }
}

TEST_F(ScriptedService, IsFollowedWhereItRedirectsOnlyWithTheCallWhole)
{
    // The flag says whether the redirect keeps method and body. HTTP demands that after 307 and
    // 308; after the others a POST may turn into a GET without the envelope.
    const std::pair<std::string, bool> redirects[] = {
        {"301 Moved Permanently", false}, {"302 Found", false},
        {"303 See Other", false},         {"307 Temporary Redirect", true},
        {"308 Permanent Redirect", true},
    };
    for (const auto& [status, keepsTheCall] : redirects) {
        // The description is fetched wherever any redirect leads.
        const QByteArray redirect = QByteArray::fromStdString(status) + "\r\nLocation: ";
        server.on("/wsdl", ScriptedServer::answer("", redirect + "/moved"));
        server.on("/moved", ScriptedServer::answer(description()));
        server.on("/call",
                  ScriptedServer::answer("", redirect + server.address("/called").toUtf8()));
        server.on("/called", ScriptedServer::answer(ok));
        // The call is answered only by the service that its envelope reached, headers and all.
        if (keepsTheCall) {
            EXPECT_EQ(put(wsdl), "ok") << status;
            EXPECT_THAT(server.requests().last().toStdString(),
                        AllOf(testing::StartsWith("POST /called "),
                              HasSubstr("SOAPAction: \"urn:put\""),
                              HasSubstr("<card><a>1</a></card>")))
                << status;
        } else {
            EXPECT_EQ(put(wsdl), "!The service redirected the call with " + status +
                                     ", which would drop its document.");
            // The last request is still the one to /call, so nothing was sent on to the new
            // address.
            EXPECT_THAT(server.requests().last().toStdString(),
                        AllOf(testing::StartsWith("POST /call "), HasSubstr("<card>")))
                << status;
        }
    }

    // This redirect leads back to itself, as does the one below, so it takes a limit on redirects
    // to end the exchange.
    server.on("/call", ScriptedServer::answer("", "307 Temporary Redirect\r\nLocation: /call"));
    EXPECT_EQ(put(wsdl), "!The service redirected too often.");
    server.on("/wsdl", ScriptedServer::answer("", "302 Found\r\nLocation: /wsdl"));
    EXPECT_EQ(put(wsdl), "!The service redirected too often.");
}

TEST_F(ScriptedService, FailsOnlyTheCallThatItAnswersBadly)
{
    // Each entity repeats the one below it ten times: e1 stands for 10 copies of "ha", and e29 for
    // 10 to the power of 29. The document must be refused for its document type, without expanding
    // them.
    QByteArray entities = "<!DOCTYPE a [<!ENTITY e0 'ha'>";
    for (int level = 1; level < 30; ++level) {
        const QByteArray lower = "&e" + QByteArray::number(level - 1) + ';';
        entities += "<!ENTITY e" + QByteArray::number(level) + " '" + lower.repeated(10) + "'>";
    }
    const auto answer = [](const QByteArray& body) { return ScriptedServer::answer(body); };
    // Pairs each misbehaviour with a part of the failure expected. Of the two documents with
    // 100,000 repeated elements one is nested and one is flat, so a limit on depth alone would not
    // do.
    const std::pair<ScriptedServer::Behaviour, const char*> cases[] = {
        {answer("\xff\x01 rubbish"), "cannot be read"},
        {answer("<html/>"), "is not a"},
        {answer(entities + "]><a>&e29;</a>"), "document type"},
        {answer(QByteArray("<a>").repeated(100'000)), "too complex"},
        {answer("<a>" + QByteArray("<b/>").repeated(100'000) + "</a>"), "too complex"},
        {ScriptedServer::answer("", "503 Rain"), "Rain"},
        {ScriptedServer::answer("", "307 Go\r\nLocation: file:///etc/passwd"), "protocol"},
        {[](QTcpSocket& socket) { socket.close(); }, "closed"},
        {ScriptedServer::reply("HTTP/1.1 200 OK\r\n\r\n" + ok, ScriptedServer::Pace::AtOnce,
                               ScriptedServer::Ending::Reset),
         "reset"},
    };
    for (const auto& [misbehaviour, failure] : cases) {
        for (const char* path : {"/wsdl", "/call"}) {
            behave();
            server.on(path, misbehaviour);
            EXPECT_THAT(put(wsdl), HasSubstr(failure)) << path;
        }
    }
    // After all those failures a plain call still succeeds.
    behave();
    EXPECT_EQ(put(wsdl), "ok");
}

TEST_F(ScriptedService, ReadsADocumentThatIsCostlyToReadToItsEndOrRefusesIt)
{
    const std::tuple<const char*, Cost, const char*> documents[] = {
        {"attributes on one element", Cost::Attributes,
         "!The XML cannot be read: An element has too many attributes."},
        {"attributes at the limit", Cost::AttributesAtTheLimit, "ok"},
        {"a start tag", Cost::StartTag, "!The XML cannot be read: A start tag is too long."},
        {"start tags at the limit", Cost::StartTagsAtTheLimit, "ok"},
        {"definitions named from many ports", Cost::Definitions, "ok"},
        {"prefixes declared on many elements", Cost::Prefixes, "ok"},
        {"prefixes declared again on nested elements", Cost::Redeclarations,
         "!The XML cannot be read: It is too complex."},
    };
    for (const auto& [costly, cost, outcome] : documents) {
        behave();
        server.on("/wsdl", ScriptedServer::answer(support::costly(description(), cost)));
        EXPECT_EQ(put(wsdl), outcome) << costly << " in the description";
        // Puts the plain description back, so that this time just the answer is costly.
        behave();
        server.on("/call", ScriptedServer::answer(support::costly(ok, cost)));
        EXPECT_EQ(put(wsdl), outcome) << costly << " in the answer";
    }
}

TEST_F(ScriptedService, HoldsTheLimitsOfAnAnswerHoweverItIsEncoded)
{
    using Encode = std::function<QByteArray(const QString&)>;
    // Makes a new encoder for each text, so no state passes from one to the next and the byte
    // order mark, if asked for, is written each time.
    const auto in = [](const char* encoding, QStringConverter::Flags flags = {}) -> Encode {
        return
            [=](const QString& text) { return QByteArray(QStringEncoder(encoding, flags)(text)); };
    };
    // The declaration stays outside the encoding, in ASCII, so that the name can be read before
    // the encoding is known.
    const auto declared = [](const QByteArray& encoding, const Encode& encode) -> Encode {
        return [=](const QString& text) {
            return "<?xml version='1.0' encoding='" + encoding + "'?>" + encode(text);
        };
    };
    constexpr auto marked = QStringConverter::Flag::WriteBom;
    const std::pair<const char*, Encode> encodings[] = {
        {"UTF-8", in("UTF-8")},
        {"UTF-16, marked", in("UTF-16LE", marked)},
        {"UTF-16, unmarked", in("UTF-16BE")},
        {"UTF-32", in("UTF-32BE", marked)},
        {"Latin-1", declared("ISO-8859-1", in("ISO-8859-1"))},
        // Where no byte of the markup is what it looks like.
        {"UTF-7", declared("UTF-7",
                           [](QString text) {
                               // UTF-7 can write a character as the base64 of its 16 bits between
                               // "+" and "-": "<" is 003C, which gives ADw. A search of the raw
                               // bytes for "<" would thus miss the tags of the answer.
                               return text.replace(u'<', u"+ADw-"_s)
                                   .replace(u'\'', u"+ACc-"_s)
                                   .replace(u'é', u"+AOk-"_s)
                                   .toLatin1();
                           })},
    };
    const QString answer = QString::fromLatin1(ok).replace(">ok<", u">ok é<"_s);
    // One more than the limit, with the declaration of the envelope's prefix.
    QString costly = answer;
    // Each attribute goes in before the first ">", and its number keeps the names distinct, as XML
    // forbids the same name twice in a tag.
    for (int attribute = 0; attribute < XmlLimits::attributes; ++attribute)
        costly.insert(costly.indexOf(u'>'), u" a%1=''"_s.arg(attribute));

    for (const auto& [encoding, encode] : encodings) {
        behave();
        // The same answer is read well first, so the failure below comes from the limit and not
        // from the encoding.
        server.on("/call", ScriptedServer::answer(encode(answer)));
        EXPECT_EQ(put(wsdl), "ok é") << encoding;
        server.on("/call", ScriptedServer::answer(encode(costly)));
        EXPECT_THAT(put(wsdl), HasSubstr("too many attributes")) << encoding;
    }
}

TEST_F(ScriptedService, ReadsNoMoreOfAnAnswerThanTheCapHoweverItIsFramed)
{
    const QByteArray spaces(65'536, ' ');
    const QByteArray chunk = "10000\r\n" + spaces + "\r\n";
    const QByteArray inChunks = "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n";
    // Each answer is a head and a piece that the server sends again and again. In chunks of a
    // byte, 6 bytes carry 1 byte of body, and an endless chunk size carries none, so a cap on the
    // body alone would not bound what is read.
    const std::tuple<const char*, QByteArray, QByteArray> answers[] = {
        {"a length", "HTTP/1.1 200 OK\r\nContent-Length: 1000000000000\r\n\r\n", spaces},
        {"no length, to the end", "HTTP/1.1 200 OK\r\n\r\n", spaces},
        {"chunks", inChunks, chunk},
        {"chunks of a byte", inChunks, QByteArray("1\r\n \r\n").repeated(10'000)},
        {"a chunk size", inChunks, QByteArray(65'536, '0')},
        {"a header", "HTTP/1.1 200 OK\r\nServer: ", spaces},
        // Qt Network reads such an answer to its end before it tells of it.
        {"a challenge in chunks",
         "HTTP/1.1 401 Unauthorized\r\nWWW-Authenticate: Basic realm=\"scores\"\r\n"
         "Transfer-Encoding: chunked\r\n\r\n",
         chunk},
    };
    for (const auto& [framing, head, piece] : answers) {
        for (const char* path : {"/wsdl", "/call"}) {
            behave();
            server.on(path, server.endlessAnswer(head, piece));
            // The count runs on over the cases, so the difference is what belongs to this one.
            const qint64 sentBefore = server.sent();
            EXPECT_EQ(put(wsdl), "!The answer is too long.") << framing << " at " << path;
            // Beyond the cap, only what waits unread in the buffers of the system: a cap twice as
            // high would show.
            EXPECT_LT(server.sent() - sentBefore, 2 * HttpClient::maxAnswerSize)
                << framing << " at " << path;
        }
    }
    // The server must be able to send more than the bound above, or the check could pass without
    // any cap.
    static_assert(ScriptedServer::endlessLimit > 2 * HttpClient::maxAnswerSize);
}

TEST_F(ScriptedService, IsReachedOnlyOverHttp)
{
    // This description is fetched over http but names a file as its endpoint, so the first address
    // fails at the call and the others at the description.
    server.on("/wsdl", ScriptedServer::answer(description("file:///etc/passwd")));
    for (const QString& address : {wsdl, u"file:///etc/passwd"_s, u"data:,x"_s, u"no address"_s})
        EXPECT_EQ(put(address), "!Only http and https addresses are followed.");
    EXPECT_THAT(put("http://127.0.0.1:1/"), HasSubstr("refused"));
}

TEST_F(ScriptedService, IsNotTrustedWithACertificateOfItsOwnMaking)
{
    QProcess openssl;
    openssl.startCommand("openssl req -x509 -newkey rsa:2048 -nodes -keyout - -subj /CN=127.0.0.1 "
                         "-addext subjectAltName=IP:127.0.0.1");
    ASSERT_TRUE(openssl.waitForFinished());
    const QByteArray pem = openssl.readAllStandardOutput();
    QSslConfiguration identity = QSslConfiguration::defaultConfiguration();
    identity.setLocalCertificate(QSslCertificate(pem));
    identity.setPrivateKey(QSslKey(pem, QSsl::Rsa));
    QSslServer impostor;
    impostor.setSslConfiguration(identity);
    ASSERT_TRUE(impostor.listen(QHostAddress::LocalHost));

    EXPECT_THAT(put(u"https://127.0.0.1:%1/"_s.arg(impostor.serverPort())),
                HasSubstr("self-signed"));
}

TEST_F(ScriptedService, IsNotWaitedForOnceItHasFallenSilent)
{
    // The test does not call behave, so /wsdl has no behaviour and the request for it runs into
    // the timeout of 50 ms.
    WebService client(50ms);
    client.loadDescription(wsdl);
    QStringList failures;
    for (int i = 0; i < 10; ++i)
        client.call("put", {}, [&](const SoapAnswer& answer) { failures += *answer.failure; });

    waitForWebServices();
    // Ten calls are made but two failures are expected, so the wait returns with the other eight
    // unheard.
    EXPECT_EQ(failures, QStringList(2, "The service did not answer in time."));
}

} // namespace
} // namespace platform
