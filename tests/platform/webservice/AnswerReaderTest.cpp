/*
 * Feeds raw HTTP answers to AnswerReader and compares the result with a table. The read function
 * hands over the bytes with take, asks next for steps after each piece, and calls end if the bytes
 * run out before there is an outcome. It folds status, body and failure into one string, so a row
 * needs just the bytes, the fate of the connection and that string. Each row runs twice, in one
 * piece and byte by byte, and must come out the same.
 */
#include "platform/webservice/AnswerReader.h"

#include "support/Printers.h"

#include <algorithm>

namespace platform {
namespace {

/// What the connection does once the bytes are given.
enum class Then { StaysOpen, Closes, IsReset };

/// What the reader makes of an answer given in pieces of the size: its status and body once it is
/// complete, its failure after a "!", or "..." while it waits for more.
std::string read(QByteArrayView answer, qsizetype pieceSize, Then then)
{
    AnswerReader reader;
    std::string body;
    // Takes steps until the reader is done or lacks bytes; no value means that more must come. One
    // piece can give several steps, such as a head, a body and the completion, so asking once per
    // piece would leave some behind.
    const auto readOn = [&]() -> std::optional<std::string> {
        while (true) {
            const AnswerReader::Step step = reader.next();
            switch (step.kind) {
            case AnswerReader::Step::NeedMore:
                return std::nullopt;
            case AnswerReader::Step::Head:
                break;
            case AnswerReader::Step::Body:
                body += step.body.toByteArray().toStdString();
                break;
            case AnswerReader::Step::Complete:
                return std::to_string(reader.head().status) + ' ' + body;
            case AnswerReader::Step::Failed:
                return '!' + step.failure.toStdString();
            }
        }
    };
    // An empty answer skips the loop and goes straight to what the connection does. The last piece
    // is cut to what is left.
    for (qsizetype at = 0; at < answer.size(); at += pieceSize) {
        reader.take(answer.sliced(at, std::min(pieceSize, answer.size() - at)));
        // An outcome ends the reading, so neither later pieces nor the fate of the connection
        // matter. A body complete at its length of 2 gives "200 ok" even where the row says that
        // the connection is reset.
        if (std::optional<std::string> outcome = readOn())
            return *outcome;
    }
    if (then == Then::StaysOpen)
        return "...";
    // The end can itself decide the outcome: a body without a length is complete once the
    // connection closes, but fails after a reset. So the steps are asked for once more.
    reader.end(then == Then::Closes ? AnswerReader::Ending::Closed : AnswerReader::Ending::Reset);
    return readOn().value_or("...");
}

TEST(AnswerReader, ReadsWhatHttpFramesAndRefusesWhatItDoesNot)
{
    const std::string notHttp = "!The answer is not HTTP.";
    const std::string cut = "!The connection was closed before the answer was complete.";
    const QByteArray ok = "HTTP/1.1 200 OK\r\n";
    const QByteArray chunked = ok + "Transfer-Encoding: chunked\r\n\r\n";
    // Each field has 5 bytes, so together they stay at least 50 below the cap. The status line of
    // 17 bytes and the length field with its blank line, 21 bytes, still fit; 100 more bytes of
    // fields do not.
    const QByteArray fields = QByteArray("X:1\r\n").repeated(AnswerReader::maxHeadSize / 5 - 10);
    // Each fold has 4 bytes, which leaves at least 80 below the cap: enough for the status line,
    // the 6 bytes of the folded field and the 21 of the length field, but not for 100 more bytes
    // of folds.
    const QByteArray folds = QByteArray(" 1\r\n").repeated(AnswerReader::maxHeadSize / 4 - 20);
    // The chunk size of 17 hexadecimal digits is 2 to the power of 64, one more than 64 bits can
    // hold. In the last row each of the two heads stays under the cap, so the failure shows that
    // an interim answer counts towards the same cap as the one after it.
    const struct {
        QByteArray answer;
        Then then;
        std::string outcome;
    } cases[] = {
        // Framed by its length: what follows is not read.
        {ok + "Content-Length: 5\r\n\r\nhello", Then::StaysOpen, "200 hello"},
        {ok + "content-length:  2 \r\n\r\nhello", Then::StaysOpen, "200 he"},
        {ok + "Content-Length: 0\r\n\r\n", Then::StaysOpen, "200 "},
        {ok + "Content-Length: 5\r\n\r\nhe", Then::Closes, cut},
        {ok + "Content-Length: 2\r\n\r\nok", Then::IsReset, "200 ok"},
        {ok + "Content-Length: +156\r\n\r\nok", Then::StaysOpen, notHttp},
        {ok + "Content-Length: 2\r\nContent-Length: 3\r\n\r\nok", Then::StaysOpen, notHttp},
        {ok + "Content-Length: 99999999999999999999\r\n\r\n", Then::StaysOpen, notHttp},
        // In chunks, with extensions and a trailer.
        {chunked + "2;x=1\r\nhe\r\n3 ; y\r\nllo\r\n0\r\nExpires: never\r\n\r\n", Then::StaysOpen,
         "200 hello"},
        {ok + "Transfer-Encoding: Chunked\r\nContent-Length: 1\r\n\r\n2\r\nok\r\n0\r\n\r\n",
         Then::StaysOpen, "200 ok"},
        {chunked + "2\r\nhe\r\n", Then::Closes, cut},
        {chunked + "2\r\nhe\r\n-0\r\n\r\nllo\r\n0\r\n\r\n", Then::Closes, notHttp},
        {chunked + "+2\r\nhe\r\n0\r\n\r\n", Then::Closes, notHttp},
        {chunked + "0x2\r\nhe\r\n0\r\n\r\n", Then::Closes, notHttp},
        {chunked + "2 \r\nhe\r\n0\r\n\r\n", Then::Closes, notHttp},
        {chunked + "2\r\nhello\r\n0\r\n\r\n", Then::Closes, notHttp},
        {chunked + "10000000000000000\r\n", Then::Closes, notHttp},
        {chunked + "0\r\n Expires: never\r\n\r\n", Then::Closes, notHttp},
        {ok + "Transfer-Encoding: gzip, chunked\r\n\r\n", Then::Closes,
         "!The answer comes in an encoding that is not understood."},
        {"HTTP/1.0 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n0\r\n\r\n", Then::Closes, notHttp},
        // Until the connection ends, which a reset does not do cleanly.
        {"HTTP/1.0 200 OK\r\n\r\nhello", Then::Closes, "200 hello"},
        {"HTTP/1.0 200 OK\r\n\r\nhello", Then::StaysOpen, "..."},
        {"HTTP/1.0 200 OK\r\n\r\nhel", Then::IsReset,
         "!The connection was reset before the answer was complete."},
        {"", Then::Closes, cut},
        // No body, whatever the fields say.
        {"HTTP/1.1 204 No Content\r\nTransfer-Encoding: chunked\r\n\r\n", Then::StaysOpen, "204 "},
        {"HTTP/1.1 304 Not Modified\r\nContent-Length: 5\r\n\r\n", Then::StaysOpen, "304 "},
        {"HTTP/1.1 100 Continue\r\n\r\nHTTP/1.1 103 Early Hints\r\nLink: </s>\r\n\r\n" + ok +
             "Content-Length: 2\r\n\r\nok",
         Then::StaysOpen, "200 ok"},
        {"HTTP/1.1 101 Switching Protocols\r\nUpgrade: h2c\r\n\r\n", Then::StaysOpen,
         "!The service switched to another protocol."},
        // The status line.
        {"HTTP/1.1 503\r\nContent-Length: 0\r\n\r\n", Then::StaysOpen, "503 "},
        {"HTTP/1.1 2000 OK\r\n\r\n", Then::Closes, notHttp},
        {"HTTP/1.1 20 OK\r\n\r\n", Then::Closes, notHttp},
        {"HTTP/1.1 600 OK\r\n\r\n", Then::Closes, notHttp},
        {"HTTP/1.x 200 OK\r\n\r\n", Then::Closes, notHttp},
        {"HTTP/2 200 OK\r\n\r\n", Then::Closes, notHttp},
        // The fields: a folded line continues the field before it, whose value it cannot leave.
        {ok + "X-A: b\r\n Transfer-Encoding: chunked\r\nContent-Length: 2\r\n\r\nok",
         Then::StaysOpen, "200 ok"},
        {ok + "Content-Length:\r\n\t 2 \r\n \r\n\r\nokay", Then::StaysOpen, "200 ok"},
        {ok + "Content-Length: 1\r\n 2\r\n\r\nokay", Then::StaysOpen, notHttp},
        {ok + "Transfer-Encoding:\r\n chunked\r\n\r\n2\r\nok\r\n0\r\n\r\n", Then::StaysOpen,
         "200 ok"},
        {chunked + "2\r\nok\r\n0\r\nExpires: never,\r\n\tever\r\n\r\n", Then::StaysOpen, "200 ok"},
        {ok + " Content-Length: 2\r\n\r\nok", Then::StaysOpen, notHttp},
        {"HTTP/1.1 100 Continue\r\n X: 1\r\n\r\n" + ok + "Content-Length: 2\r\n\r\nok",
         Then::StaysOpen, notHttp},
        // Nor spaced before the colon, and lines ended by a line feed.
        {ok + "Content-Length : 2\r\n\r\nok", Then::StaysOpen, notHttp},
        {ok + "X: 1\rContent-Length: 2\r\n\r\nok", Then::StaysOpen, notHttp},
        {ok + "Content-Length: 2\r\nX\r\n\r\nok", Then::StaysOpen, notHttp},
        {"HTTP/1.1 200 OK\nContent-Length: 2\n\nok", Then::StaysOpen, "200 ok"},
        {QByteArray(chunked).replace("\r\n", "\n") + "2\nok\n0\n\n", Then::StaysOpen, "200 ok"},
        // A head of tiny fields or folds, read up to its cap.
        {ok + fields + "Content-Length: 2\r\n\r\nok", Then::StaysOpen, "200 ok"},
        {ok + fields + fields.first(100), Then::StaysOpen, "!The answer is too long."},
        {ok + "X: 0\r\n" + folds + "Content-Length: 2\r\n\r\nok", Then::StaysOpen, "200 ok"},
        {ok + "X: 0\r\n" + folds + folds.first(100), Then::StaysOpen, "!The answer is too long."},
        {"HTTP/1.1 100 Continue\r\n" + fields + "\r\n" + ok + fields, Then::StaysOpen,
         "!The answer is too long."},
    };
    for (const auto& [answer, then, outcome] : cases) {
        // Names the row in a failure. Some answers are nearly as long as the cap, so their start
        // must do.
        const std::string start = answer.left(60).toStdString();
        EXPECT_EQ(read(answer, answer.size() + 1, then), outcome) << start;
        // Line ends, chunk sizes and field names are now split between pieces, so the reader must
        // keep its place from one to the next.
        EXPECT_EQ(read(answer, 1, then), outcome) << start << ", byte by byte";
    }
}

} // namespace
} // namespace platform
