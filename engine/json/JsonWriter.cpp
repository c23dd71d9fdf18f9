/*
 * Appends JSON tokens to the caller's string as they are called for, placing commas by itself.
 * Each value or key first passes through BeforeValue, which consults one flag per open container.
 * Callers must pair every Begin with its End and follow each Key with one value, as neither is
 * checked.
 */
#include "engine/json/JsonWriter.h"

#include "engine/core/FloatText.h"

#include <charconv>
#include <cmath>

namespace Engine {

// A value right after its key takes no comma, since Key already placed the one for the whole
// member. In {"a":1,"b":2} the comma is written by Key("b"). At the top level no container is open
// and nothing is written.
void JsonWriter::BeforeValue()
{
    if (afterKey) {
        afterKey = false;
        return;
    }
    if (!needsComma.empty()) {
        if (needsComma.back())
            output.push_back(',');
        needsComma.back() = true;
    }
}

void JsonWriter::BeginObject()
{
    BeforeValue();
    output.push_back('{');
    needsComma.push_back(false);
}

void JsonWriter::EndObject()
{
    output.push_back('}');
    needsComma.pop_back();
}

void JsonWriter::BeginArray()
{
    BeforeValue();
    output.push_back('[');
    needsComma.push_back(false);
}

void JsonWriter::EndArray()
{
    output.push_back(']');
    needsComma.pop_back();
}

void JsonWriter::Key(std::string_view key)
{
    BeforeValue();
    AppendQuoted(key);
    output.push_back(':');
    afterKey = true;
}

void JsonWriter::Int(long long value)
{
    BeforeValue();
    // Enough for the longest 64-bit results, 20 characters with the sign, so to_chars cannot run
    // out of room.
    char buffer[24];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    output.append(buffer, result.ptr);
}

void JsonWriter::Unsigned(unsigned long long value)
{
    BeforeValue();
    char buffer[24];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    output.append(buffer, result.ptr);
}

void JsonWriter::Double(double value)
{
    // JSON has no spelling for infinity or NaN. This must come before BeforeValue, because Null
    // calls it too and a second call would add another comma.
    if (!std::isfinite(value)) {
        Null();
        return;
    }
    BeforeValue();
    output += FormatDouble(value);
}

void JsonWriter::Bool(bool value)
{
    BeforeValue();
    output.append(value ? "true" : "false");
}

void JsonWriter::Null()
{
    BeforeValue();
    output.append("null");
}

void JsonWriter::Raw(std::string_view json)
{
    BeforeValue();
    output.append(json);
}

void JsonWriter::String(std::string_view value)
{
    BeforeValue();
    AppendQuoted(value);
}

void JsonWriter::AppendQuoted(std::string_view value)
{
    static constexpr char hex[] = "0123456789abcdef";
    output.push_back('"');
    // Most text needs no escaping: copy plain runs whole.
    size_t runStart = 0;
    for (size_t i = 0; i < value.size(); ++i) {
        const char c = value[i];
        if (c != '"' && c != '\\' && static_cast<unsigned char>(c) >= 0x20)
            continue;
        output.append(value.data() + runStart, i - runStart);
        // The next run begins behind the escaped character, which the switch writes in its escaped
        // form.
        runStart = i + 1;
        switch (c) {
        case '"': output.append("\\\""); break;
        case '\\': output.append("\\\\"); break;
        case '\n': output.append("\\n"); break;
        case '\r': output.append("\\r"); break;
        case '\t': output.append("\\t"); break;
        case '\b': output.append("\\b"); break;
        case '\f': output.append("\\f"); break;
        default:
            if (static_cast<unsigned char>(c) < 0x20) {
                output.append("\\u00");
                output.push_back(hex[(c >> 4) & 0xF]);
                output.push_back(hex[c & 0xF]);
            }
        }
    }
    output.append(value.data() + runStart, value.size() - runStart);
    output.push_back('"');
}

} // namespace Engine
