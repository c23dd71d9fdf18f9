/*
 * Moves a single cursor through JSON text and turns tokens straight into C++ values. Callers open
 * a container, loop on NextKey or NextElement, and read or skip one value per step; commas are
 * checked when stepping, not after a value. A refused token goes through Fail, whose flag makes
 * Peek answer Invalid and the stepping calls return false, so a loop ends by itself and its caller
 * then asks HasFailed. A failed read may leave the cursor in the middle of a value, so carrying on
 * needs a Checkpoint saved beforehand and Rewind.
 */
#include "engine/json/JsonReader.h"

#include "engine/core/FloatText.h"

#include <charconv>

namespace Engine {
namespace {

// Encodes one code point as one to four bytes, with six payload bits in each byte after the first.
// U+20AC takes the three-byte branch: 0xE0|0x02, 0x80|0x02, 0x80|0x2C, which gives E2 82 AC.
// Surrogate pairs must be combined before the call.
void AppendUtf8(std::string& out, uint32_t codepoint)
{
    if (codepoint < 0x80) {
        out.push_back(static_cast<char>(codepoint));
    } else if (codepoint < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (codepoint >> 6)));
        out.push_back(static_cast<char>(0x80 | (codepoint & 0x3F)));
    } else if (codepoint < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (codepoint >> 12)));
        out.push_back(static_cast<char>(0x80 | ((codepoint >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (codepoint & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (codepoint >> 18)));
        out.push_back(static_cast<char>(0x80 | ((codepoint >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((codepoint >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (codepoint & 0x3F)));
    }
}

int HexValue(char c)
{
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

} // namespace

void JsonReader::SkipWhitespace()
{
    while (position < text.size()) {
        const char c = text[position];
        if (c != ' ' && c != '\n' && c != '\r' && c != '\t')
            return;
        ++position;
    }
}

bool JsonReader::Expect(char c)
{
    SkipWhitespace();
    if (position < text.size() && text[position] == c) {
        ++position;
        return true;
    }
    return Fail();
}

// Judges by the first character alone and consumes nothing but white space. Text such as "nul"
// therefore still answers Null, and it is ReadNull that refuses it.
JsonReader::Kind JsonReader::Peek()
{
    if (hasFailed)
        return Kind::Invalid;
    SkipWhitespace();
    if (position >= text.size())
        return Kind::End;
    switch (text[position]) {
    case 'n': return Kind::Null;
    case 't':
    case 'f': return Kind::Bool;
    case '"': return Kind::String;
    case '[': return Kind::Array;
    case '{': return Kind::Object;
    default:
        if (text[position] == '-' || (text[position] >= '0' && text[position] <= '9'))
            return Kind::Number;
        return Kind::Invalid;
    }
}

// Checks the JSON number grammar and returns a view of the exact characters, leaving conversion to
// the caller. isInteger describes the spelling, not the value: 1.0 and 1e3 are whole numbers but
// set it to false. "+1", ".5" and "1." are refused.
bool JsonReader::ReadNumberText(std::string_view& number, bool& isInteger)
{
    SkipWhitespace();
    const size_t start = position;
    isInteger = true;
    if (position < text.size() && text[position] == '-')
        ++position;
    const size_t digitsStart = position;
    while (position < text.size() && text[position] >= '0' && text[position] <= '9')
        ++position;
    if (position == digitsStart)
        return Fail();
    if (text[digitsStart] == '0' && position - digitsStart > 1)
        return Fail(); // leading zeros are not JSON
    if (position < text.size() && text[position] == '.') {
        isInteger = false;
        ++position;
        const size_t fractionStart = position;
        while (position < text.size() && text[position] >= '0' && text[position] <= '9')
            ++position;
        if (position == fractionStart)
            return Fail();
    }
    if (position < text.size() && (text[position] == 'e' || text[position] == 'E')) {
        isInteger = false;
        ++position;
        if (position < text.size() && (text[position] == '+' || text[position] == '-'))
            ++position;
        const size_t exponentStart = position;
        while (position < text.size() && text[position] >= '0' && text[position] <= '9')
            ++position;
        if (position == exponentStart)
            return Fail();
    }
    number = text.substr(start, position - start);
    return true;
}

// Accepts only numbers spelled as integers. 9223372036854775808, one past the largest long long,
// is valid JSON, but from_chars reports it out of range and the read fails. The cursor then stands
// behind the number, which is why ReadIntegerLeniently rewinds before trying ReadDouble.
bool JsonReader::ReadInt(long long& value)
{
    if (Peek() != Kind::Number)
        return Fail();
    std::string_view number;
    bool isInteger = false;
    if (!ReadNumberText(number, isInteger) || !isInteger)
        return Fail();
    const auto result = std::from_chars(number.data(), number.data() + number.size(), value);
    if (result.ec != std::errc() || result.ptr != number.data() + number.size())
        return Fail();
    return AfterValueInContainer();
}

bool JsonReader::ReadUnsigned(unsigned long long& value)
{
    if (Peek() != Kind::Number)
        return Fail();
    std::string_view number;
    bool isInteger = false;
    // The sign is refused by its spelling, so -0 fails here as well; a lenient read then gets its
    // zero by way of ReadDouble.
    if (!ReadNumberText(number, isInteger) || !isInteger || number.front() == '-')
        return Fail();
    const auto result = std::from_chars(number.data(), number.data() + number.size(), value);
    if (result.ec != std::errc() || result.ptr != number.data() + number.size())
        return Fail();
    return AfterValueInContainer();
}

bool JsonReader::ReadDouble(double& value)
{
    if (Peek() != Kind::Number)
        return Fail();
    std::string_view number;
    bool isInteger = false;
    if (!ReadNumberText(number, isInteger))
        return Fail();
    const std::optional<double> parsed = ParseDouble(number);
    if (!parsed)
        return Fail();
    value = *parsed;
    return AfterValueInContainer();
}

// Does not look at the character after the word. In "truex" the word is taken, and the stray x
// fails the next step, which wants a comma or bracket, or makes IsAtEnd false.
bool JsonReader::ReadBool(bool& value)
{
    SkipWhitespace();
    if (text.substr(position, 4) == "true") {
        value = true;
        position += 4;
    } else if (text.substr(position, 5) == "false") {
        value = false;
        position += 5;
    } else {
        return Fail();
    }
    return AfterValueInContainer();
}

bool JsonReader::ReadNull()
{
    SkipWhitespace();
    if (text.substr(position, 4) != "null")
        return Fail();
    position += 4;
    return AfterValueInContainer();
}

// Decodes a quoted string into out, replacing its content; after a failure out holds whatever was
// decoded so far. It does not test the failed flag itself, so its callers do that first through
// Peek or NextInContainer.
bool JsonReader::ReadStringInto(std::string& out)
{
    out.clear();
    if (!Expect('"'))
        return false;
    while (position < text.size()) {
        // Copy the plain run up to the next quote or escape in one go.
        size_t runEnd = position;
        // The cast matters where char is signed: bytes of UTF-8 sequences would be negative,
        // compare below 0x20 and be refused as control characters.
        while (runEnd < text.size() && text[runEnd] != '"' && text[runEnd] != '\\' &&
               static_cast<unsigned char>(text[runEnd]) >= 0x20)
            ++runEnd;
        out.append(text.data() + position, runEnd - position);
        position = runEnd;
        if (position >= text.size())
            break;
        const char c = text[position++];
        if (c == '"')
            return true;
        if (c != '\\')
            return Fail(); // a raw control character
        if (position >= text.size())
            return Fail();
        const char escape = text[position++];
        switch (escape) {
        case '"': out.push_back('"'); break;
        case '\\': out.push_back('\\'); break;
        case '/': out.push_back('/'); break;
        case 'b': out.push_back('\b'); break;
        case 'f': out.push_back('\f'); break;
        case 'n': out.push_back('\n'); break;
        case 'r': out.push_back('\r'); break;
        case 't': out.push_back('\t'); break;
        case 'u': {
            auto readHex = [&](uint32_t& unit) {
                if (position + 4 > text.size())
                    return false;
                unit = 0;
                for (int i = 0; i < 4; ++i) {
                    const int digit = HexValue(text[position++]);
                    if (digit < 0)
                        return false;
                    unit = unit * 16 + static_cast<uint32_t>(digit);
                }
                return true;
            };
            uint32_t unit = 0;
            if (!readHex(unit))
                return Fail();
            if (unit >= 0xD800 && unit <= 0xDBFF) {
                uint32_t low = 0;
                if (text.substr(position, 2) != "\\u")
                    return Fail();
                position += 2;
                if (!readHex(low) || low < 0xDC00 || low > 0xDFFF)
                    return Fail();
                unit = 0x10000 + ((unit - 0xD800) << 10) + (low - 0xDC00);
            } else if (unit >= 0xDC00 && unit <= 0xDFFF) {
                return Fail();
            }
            AppendUtf8(out, unit);
            break;
        }
        default: return Fail();
        }
    }
    // The text ended before the closing quote.
    return Fail();
}

bool JsonReader::ReadString(std::string& value)
{
    if (Peek() != Kind::String)
        return Fail();
    if (!ReadStringInto(value))
        return false;
    return AfterValueInContainer();
}

// Common ending of the scalar reads. It does no comma bookkeeping, because NextInContainer has
// already marked the level when it stepped to this value; it only passes on an earlier failure.
bool JsonReader::AfterValueInContainer()
{
    return !hasFailed;
}

// The depth test comes before the increment, so depth never exceeds MaxDepth and stays a valid
// index into the bitsets, which have MaxDepth + 1 bits; level 0 is the top of the text.
bool JsonReader::OpenContainer(Kind kind)
{
    if (Peek() != kind || depth >= JsonLimits::MaxDepth)
        return Fail();
    ++position;
    ++depth;
    // The bit may still be set from an earlier container at the same level: in [[1],[2]] the
    // second inner array would otherwise demand a comma before 2.
    needsComma[static_cast<size_t>(depth)] = false;
    return true;
}

// Returns false both at the closing bracket and on an error, so callers must ask HasFailed to tell
// them apart. Only a normal close lowers depth.
bool JsonReader::NextInContainer(char closing)
{
    if (hasFailed)
        return false;
    SkipWhitespace();
    if (position < text.size() && text[position] == closing) {
        ++position;
        --depth;
        return false;
    }
    const size_t level = static_cast<size_t>(depth);
    if (needsComma[level] && !Expect(','))
        return false;
    // Set before the value is read, so the next step demands a comma. After the comma in [1,] this
    // returns true, and the read of the missing element then fails on the bracket.
    needsComma[level] = true;
    return true;
}

bool JsonReader::BeginObject() { return OpenContainer(Kind::Object); }

bool JsonReader::NextKey(std::string_view& key)
{
    if (!NextInContainer('}'))
        return false;
    if (!ReadStringInto(keyScratch) || !Expect(':'))
        return false;
    // The view points into keyScratch and holds only until the next NextKey, including one made
    // while reading or skipping a nested object. Compare the key before reading its value.
    key = keyScratch;
    return true;
}

bool JsonReader::BeginArray() { return OpenContainer(Kind::Array); }

bool JsonReader::NextElement() { return NextInContainer(']'); }

bool JsonReader::SkipValue()
{
    // A loop rather than a recursion: the containers opened here are tracked by the reader's own
    // depth, so skipping a deeply nested value needs no stack.
    const int startDepth = depth;
    // For [1,[2]] depth goes 0, 1, 2, 1, 0, and the loop ends when it is back at startDepth. A
    // scalar never raises depth, so it takes a single pass.
    do {
        if (depth > startDepth) {
            // Inside a container that this skip opened: step to its next member or element.
            const bool isObject = containerIsObject[static_cast<size_t>(depth)];
            bool hasNext = false;
            if (isObject) {
                std::string_view key;
                hasNext = NextKey(key);
            } else {
                hasNext = NextElement();
            }
            if (hasFailed)
                return false;
            // In a do-while, continue jumps to the condition, so closing the outermost container
            // ends the loop here.
            if (!hasNext)
                continue; // the container closed; its parent goes on
        }
        switch (Peek()) {
        case Kind::Null:
            if (!ReadNull())
                return false;
            break;
        case Kind::Bool: {
            bool ignored;
            if (!ReadBool(ignored))
                return false;
            break;
        }
        case Kind::Number: {
            // Strictly, a number past the range of a double (1e999) is damage wherever it stands,
            // in a member that is skipped too; leniently only its syntax counts.
            if (mode == ReadMode::Strict) {
                double ignored = 0;
                if (!ReadDouble(ignored))
                    return false;
                break;
            }
            std::string_view ignored;
            bool isInteger;
            if (!ReadNumberText(ignored, isInteger))
                return false;
            break;
        }
        case Kind::String:
            // Decoded in full so that bad escapes are found. The separate buffer leaves the
            // caller's current key in keyScratch intact.
            if (!ReadStringInto(skipScratch))
                return false;
            break;
        case Kind::Array:
            if (!BeginArray())
                return false;
            containerIsObject[static_cast<size_t>(depth)] = false;
            break;
        case Kind::Object:
            if (!BeginObject())
                return false;
            containerIsObject[static_cast<size_t>(depth)] = true;
            break;
        // End and Invalid land here, so a missing value is an error and not an empty skip.
        default: return Fail();
        }
    } while (depth > startDepth);
    return !hasFailed;
}

// White space is skipped first so that the view starts at the value itself. The view points into
// the reader's source text, without a copy, and raw is left untouched on failure.
bool JsonReader::CaptureValue(std::string_view& raw)
{
    SkipWhitespace();
    const size_t start = position;
    if (!SkipValue())
        return false;
    raw = text.substr(start, position - start);
    return true;
}

// Needed after the top value, since the reads stop right behind it: for "{} x" the object reads
// well and only this call notices the x.
bool JsonReader::IsAtEnd()
{
    SkipWhitespace();
    return !hasFailed && position == text.size();
}

} // namespace Engine
