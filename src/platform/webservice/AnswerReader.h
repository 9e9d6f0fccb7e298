#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>

#include <optional>

namespace platform {

/// How the body of an answer is told apart from what follows it.
enum class Framing {
    None,       ///< There is no body: the answer ends with its head.
    Length,     ///< As many bytes as the head says.
    Chunks,     ///< Chunks, each of the size it gives, up to one of none.
    UntilClose, ///< All that comes until the server closes the connection.
};

/// The head of the final answer, interim answers left out.
struct AnswerHead {
    int status = 0;
    QString reason;
    QHash<QByteArray, QByteArray> fields; ///< By their names in lower case; repeated ones joined.
    Framing framing = Framing::None;
    qint64 length = 0; ///< Of the body, framed by its length.
};

/// Reads an HTTP/1.1 answer from the bytes of a connection, in whatever pieces they arrive. Of what
/// it is given it keeps the head and an unfinished line, and it reads each byte once.
///
/// Strict where leniency would let a cut or forged answer pass for a whole one: sizes are digits
/// alone, a status has three, a name of a field is followed by its colon, an answer without a
/// body has none whatever its fields say, and an answer framed by the end of the connection is
/// whole only if that end was not a reset. A bare line feed ends a line as well as a carriage
/// return and a line feed do, and a line that begins with a space or a tab continues the field
/// before it, the fold read as one space.
class AnswerReader {
public:
    /// What is read at most of the heads of an answer, interim ones included: far more than any
    /// service sends, and little enough to read at once.
    static constexpr qsizetype maxHeadSize = qsizetype{64} * 1024;

    struct Step {
        enum Kind {
            NeedMore, ///< Everything given has been read; more must come, or the end.
            Head,     ///< The head of the final answer has been read: head() has it.
            Body,     ///< The next bytes of the body.
            Complete, ///< The answer is whole. What follows it is not read.
            Failed,   ///< This is no answer, or not a whole one: the failure says why.
        };
        Kind kind = NeedMore;
        QByteArrayView body; ///< Of a Body step, valid until the next bytes are given.
        QString failure;     ///< Of a Failed step.
    };

    enum class Ending { Closed, Reset };

    /// Gives the bytes that arrived next. Those given before must have been read to NeedMore.
    void take(QByteArrayView bytes);

    /// Says that the connection has ended, and how: nothing more will be given.
    void end(Ending ending);

    /// Reads on in what was given, and says what that brought. Once the answer is complete or has
    /// failed, it says so again on every call.
    Step next();

    [[nodiscard]] const AnswerHead& head() const { return _head; }

private:
    enum class Stage { StatusLine, Fields, Body, ChunkSize, ChunkEnd, Trailer, Complete, Failed };

    /// The next whole line, without its end, if it has arrived. What arrives of an unfinished one
    /// is kept, and is counted against the head's cap while the head is read.
    std::optional<QByteArray> takeLine();
    Step readLine(const QByteArray& line);
    Step readStatusLine(const QByteArray& line);
    /// Continues the field line before with a folded one.
    void unfold(QByteArrayView line);
    void readField(const QByteArray& line);
    /// Ends the fields of a head or of the trailer.
    Step endFields();
    Step readChunkSize(const QByteArray& line);
    /// Decides the framing, once the head is complete.
    Step frame();
    Step readBody();
    Step fail(const QString& failure);

    Stage _stage = Stage::StatusLine;
    AnswerHead _head;
    bool _isHttp10 = false;
    std::optional<Ending> _ending;
    QString _failure;
    QByteArrayView _unread;
    QByteArray _line;
    QByteArray _field; ///< The last field line, which a folded line may yet continue.
    qsizetype _headSize = 0;
    std::optional<qint64> _left; ///< Of the body or of its chunk; none when it runs to the end.
};

} // namespace platform
