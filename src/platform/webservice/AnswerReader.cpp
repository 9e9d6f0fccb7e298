#include "platform/webservice/AnswerReader.h"

#include "platform/Error.h"

#include <algorithm>
#include <limits>
#include <utility>

using namespace Qt::StringLiterals;

namespace platform {
namespace {

Error notHttp()
{
    return Error(u"The answer is not HTTP."_s);
}

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

/// The value of a digit in the base, or none.
std::optional<int> digit(char c, int base)
{
    if (isDigit(c))
        return c - '0';
    const char lower = static_cast<char>(c | 0x20);
    if (base == 16 && lower >= 'a' && lower <= 'f')
        return lower - 'a' + 10;
    return std::nullopt;
}

/// How many of the first bytes are digits in the base, and what number they make. Throws Error
/// for a number too large to be a size.
std::pair<qsizetype, qint64> leadingNumber(QByteArrayView text, int base)
{
    qint64 number = 0;
    qsizetype size = 0;
    for (; size < text.size(); ++size) {
        const std::optional<int> value = digit(text[size], base);
        if (!value)
            break;
        if (number > (std::numeric_limits<qint64>::max() - *value) / base)
            throw notHttp();
        number = number * base + *value;
    }
    return {size, number};
}

/// A token, as a field's name must be.
bool isToken(QByteArrayView text)
{
    static constexpr QByteArrayView others = "!#$%&'*+-.^_`|~";
    return !text.isEmpty() && std::ranges::all_of(text, [](char c) {
        const char lower = static_cast<char>(c | 0x20);
        return isDigit(c) || (lower >= 'a' && lower <= 'z') || others.contains(c);
    });
}

bool isBlank(char c)
{
    return c == ' ' || c == '\t';
}

/// Whether a line holds what no line of a head may: a control character but the tab, such as a
/// carriage return of its own or a zero byte.
bool hasControl(QByteArrayView line)
{
    return std::ranges::any_of(line, [](char c) {
        const auto byte = static_cast<unsigned char>(c);
        return (byte < 0x20 && c != '\t') || byte == 0x7f;
    });
}

} // namespace

void AnswerReader::take(QByteArrayView bytes)
{
    _unread = bytes;
}

void AnswerReader::end(Ending ending)
{
    _ending = ending;
}

AnswerReader::Step AnswerReader::next()
{
    try {
        while (true) {
            if (_stage == Stage::Complete)
                return {.kind = Step::Complete};
            if (_stage == Stage::Failed)
                return {.kind = Step::Failed, .failure = _failure};
            if (_unread.isEmpty()) {
                if (!_ending)
                    return {};
                if (_stage != Stage::Body || _left)
                    throw Error(u"The connection was closed before the answer was complete."_s);
                // An answer that runs to the end of the connection is cut by a reset.
                if (*_ending == Ending::Reset)
                    throw Error(u"The connection was reset before the answer was complete."_s);
                _stage = Stage::Complete;
                continue;
            }
            if (_stage == Stage::Body)
                return readBody();
            if (const std::optional<QByteArray> line = takeLine()) {
                if (Step step = readLine(*line); step.kind != Step::NeedMore)
                    return step;
            }
        }
    } catch (const Error& error) {
        return fail(error.message());
    }
}

std::optional<QByteArray> AnswerReader::takeLine()
{
    const qsizetype end = _unread.indexOf('\n');
    const QByteArrayView arrived = end < 0 ? _unread : _unread.first(end + 1);
    _unread = _unread.sliced(arrived.size());
    if (_stage == Stage::StatusLine || _stage == Stage::Fields) {
        _headSize += arrived.size();
        if (_headSize > maxHeadSize)
            throw Error(u"The answer is too long."_s);
    }
    _line += arrived;
    if (end < 0)
        return std::nullopt;

    QByteArray line = std::exchange(_line, {});
    line.chop(line.endsWith("\r\n") ? 2 : 1);
    if (hasControl(line))
        throw notHttp();
    return line;
}

AnswerReader::Step AnswerReader::readLine(const QByteArray& line)
{
    switch (_stage) {
    case Stage::StatusLine:
        return readStatusLine(line);
    case Stage::Fields:
    case Stage::Trailer:
        // A field is read once no folded line can follow it.
        if (!line.isEmpty() && isBlank(line[0])) {
            unfold(line);
            return {};
        }
        if (!_field.isEmpty())
            readField(std::exchange(_field, {}));
        if (!line.isEmpty()) {
            _field = line;
            return {};
        }
        return endFields();
    case Stage::ChunkSize:
        return readChunkSize(line);
    case Stage::ChunkEnd:
        if (!line.isEmpty())
            throw notHttp();
        _stage = Stage::ChunkSize;
        return {};
    default:
        return {};
    }
}

void AnswerReader::unfold(QByteArrayView line)
{
    // Before the first field a fold continues nothing, and another reader might take it for a
    // field of its own.
    if (_field.isEmpty())
        throw notHttp();
    // The fold and the spaces and tabs around it are one space.
    while (!_field.isEmpty() && isBlank(_field.back()))
        _field.chop(1);
    _field += ' ';
    _field += line.trimmed();
}

AnswerReader::Step AnswerReader::endFields()
{
    if (_stage == Stage::Trailer) {
        _stage = Stage::Complete;
    } else if (_head.status < 200) {
        _head = {}; // An interim answer: the final one follows.
        _stage = Stage::StatusLine;
    } else {
        return frame();
    }
    return {};
}

AnswerReader::Step AnswerReader::readStatusLine(const QByteArray& line)
{
    // HTTP/1.1 200 OK, where the reason may be left out.
    if (line.size() < 12 || !line.startsWith("HTTP/1.") || !isDigit(line[7]) || line[8] != ' ' ||
        line[9] < '1' || line[9] > '5' || !isDigit(line[10]) || !isDigit(line[11]) ||
        (line.size() > 12 && line[12] != ' '))
        throw notHttp();
    _isHttp10 = line[7] == '0';
    _head.status = line.mid(9, 3).toInt();
    if (_head.status == 101)
        throw Error(u"The service switched to another protocol."_s);
    _head.reason = QString::fromLatin1(line.mid(13)).simplified();
    _stage = Stage::Fields;
    return {};
}

void AnswerReader::readField(const QByteArray& line)
{
    // No space before the colon: another reader might take the line for another field.
    const qsizetype colon = line.indexOf(':');
    if (colon < 0 || !isToken(QByteArrayView(line).first(colon)))
        throw notHttp();
    // The trailer's fields are not needed, but must be fields.
    if (_stage != Stage::Fields)
        return;
    const QByteArray name = line.first(colon).toLower();
    const QByteArray value = line.sliced(colon + 1).trimmed();
    if (const auto field = _head.fields.find(name); field != _head.fields.end())
        *field += ", " + value;
    else
        _head.fields.insert(name, value);
}

AnswerReader::Step AnswerReader::readChunkSize(const QByteArray& line)
{
    const auto [digits, size] = leadingNumber(line, 16);
    // Nothing may follow the size but an extension, after a semicolon.
    const QByteArrayView rest = QByteArrayView(line).sliced(digits);
    if (digits == 0 || !(rest.isEmpty() || rest.trimmed().startsWith(';')))
        throw notHttp();
    _left = size;
    _stage = size > 0 ? Stage::Body : Stage::Trailer;
    return {};
}

AnswerReader::Step AnswerReader::frame()
{
    if (_head.status == 204 || _head.status == 304) {
        _head.framing = Framing::None;
        _stage = Stage::Complete;
    } else if (const auto coding = _head.fields.constFind("transfer-encoding");
               coding != _head.fields.cend()) {
        // An HTTP/1.0 server knows no chunks, so whatever it says of them is not to be trusted.
        if (_isHttp10)
            throw notHttp();
        if (coding->toLower() != "chunked")
            throw Error(u"The answer comes in an encoding that is not understood."_s);
        _head.framing = Framing::Chunks;
        _stage = Stage::ChunkSize;
    } else if (const auto length = _head.fields.constFind("content-length");
               length != _head.fields.cend()) {
        const auto [digits, size] = leadingNumber(*length, 10);
        if (digits == 0 || digits != length->size())
            throw notHttp();
        _head.framing = Framing::Length;
        _head.length = size;
        _left = size;
        _stage = size > 0 ? Stage::Body : Stage::Complete;
    } else {
        _head.framing = Framing::UntilClose;
        _stage = Stage::Body;
    }
    return {.kind = Step::Head};
}

AnswerReader::Step AnswerReader::readBody()
{
    const qsizetype taken = _left ? std::min(*_left, qint64{_unread.size()}) : _unread.size();
    const QByteArrayView body = _unread.first(taken);
    _unread = _unread.sliced(taken);
    if (_left && (*_left -= taken) == 0)
        _stage = _head.framing == Framing::Chunks ? Stage::ChunkEnd : Stage::Complete;
    return {.kind = Step::Body, .body = body};
}

AnswerReader::Step AnswerReader::fail(const QString& failure)
{
    _stage = Stage::Failed;
    _failure = failure;
    return {.kind = Step::Failed, .failure = failure};
}

} // namespace platform
