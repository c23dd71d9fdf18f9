#include "engine/json/JsonDocument.h"

#include "engine/core/Abbreviate.h"
#include "engine/json/JsonLimits.h"

#include <cstring>
#include <vector>

namespace Engine {
namespace {

using Json = nlohmann::ordered_json;

// The library's own document builder, with the nesting counted on the way in: the parse stops at
// the first container past the limit, so no value deeper than the limit is ever built. Only the
// container and error events are its own; the parser calls the others on the base directly.
class LimitedDocumentBuilder : public nlohmann::detail::json_sax_dom_parser<Json> {
public:
    explicit LimitedDocumentBuilder(Json& root) : json_sax_dom_parser(root, false) {}

    bool start_object(std::size_t size) { return Enter() && json_sax_dom_parser::start_object(size); }
    bool end_object()
    {
        --depth;
        return json_sax_dom_parser::end_object();
    }
    bool start_array(std::size_t size) { return Enter() && json_sax_dom_parser::start_array(size); }
    bool end_array()
    {
        --depth;
        return json_sax_dom_parser::end_array();
    }
    bool parse_error(std::size_t position, const std::string& token, const nlohmann::detail::exception& error)
    {
        errorPosition = position;
        if (error.id == 406) {
            expected = "a finite number, not " + Abbreviate(token, 40);
        } else {
            // The library's message ends with the token it read last, which may be a whole line.
            std::string message = error.what();
            if (const auto bracket = message.find("] "); message.starts_with("[json.exception.") &&
                                                         bracket != std::string::npos)
                message.erase(0, bracket + 2);
            expected = "valid JSON (" + Abbreviate(message, 160) + ")";
        }
        return false;
    }

    bool IsTooDeep() const { return isTooDeep; }
    std::size_t GetErrorPosition() const { return errorPosition; }
    const std::string& GetExpected() const { return expected; }

private:
    bool Enter()
    {
        if (++depth <= JsonLimits::MaxDepth)
            return true;
        isTooDeep = true;
        return false;
    }

    int depth = 0;
    bool isTooDeep = false;
    std::size_t errorPosition = 0;
    std::string expected;
};

// Index of the quote that closes the string whose opening quote is at `open`, or the text's size.
std::size_t StringEnd(std::string_view text, std::size_t open)
{
    std::size_t position = open + 1;
    while (position < text.size()) {
        const void* found = std::memchr(text.data() + position, '"', text.size() - position);
        if (!found)
            return text.size();
        const std::size_t quote = static_cast<std::size_t>(static_cast<const char*>(found) - text.data());
        std::size_t backslashes = 0;
        while (quote - backslashes > open + 1 && text[quote - backslashes - 1] == '\\')
            ++backslashes;
        if (backslashes % 2 == 0)
            return quote;
        position = quote + 1;
    }
    return text.size();
}

} // namespace

std::string JsonDocumentResult::Describe() const
{
    return (jsonPath.empty() ? std::string("/") : jsonPath) + ": expected " + expected;
}

std::string JsonPathAt(std::string_view text, std::size_t offset)
{
    struct Level {
        bool isObject = false;
        bool isAtKey = false; // objects: the next string is a key
        std::size_t index = 0;
        std::string key;
    };
    std::vector<Level> levels;
    const std::size_t end = std::min(offset, text.size());
    for (std::size_t i = 0; i < end; ++i) {
        const char c = text[i];
        if (c == '"') {
            const std::size_t close = StringEnd(text, i);
            if (!levels.empty() && levels.back().isObject && levels.back().isAtKey)
                levels.back().key = std::string(text.substr(i + 1, std::min(close, text.size()) - i - 1));
            i = close;
        } else if (c == '{' || c == '[') {
            if (static_cast<int>(levels.size()) >= JsonLimits::MaxDepth)
                break; // the value that opens here is the first one nested too deep
            levels.push_back({ c == '{', c == '{', 0, {} });
        } else if ((c == '}' || c == ']') && !levels.empty()) {
            levels.pop_back();
        } else if (c == ',' && !levels.empty()) {
            ++levels.back().index;
            levels.back().isAtKey = levels.back().isObject;
            levels.back().key.clear();
        } else if (c == ':' && !levels.empty()) {
            levels.back().isAtKey = false;
        }
    }
    std::string path;
    for (const Level& level : levels) {
        if (level.isObject && level.key.empty())
            break;
        path += '/';
        path += level.isObject ? level.key : std::to_string(level.index);
    }
    return Abbreviate(path, 200);
}

JsonDocumentResult ParseJsonDocument(std::string_view text)
{
    JsonDocumentResult result;
    if (text.size() > JsonLimits::MaxBytes) {
        result.expected = "a text of at most " + std::to_string(JsonLimits::MaxBytes / (1024 * 1024)) + " MiB";
        return result;
    }
    Json value;
    LimitedDocumentBuilder builder(value);
    const bool isRead = Json::sax_parse(text.data(), text.data() + text.size(), &builder);
    if (isRead) {
        result.value = std::move(value);
        return result;
    }
    if (builder.IsTooDeep()) {
        result.expected = "at most " + std::to_string(JsonLimits::MaxDepth) + " levels of nested objects and arrays";
        result.jsonPath = JsonPathAt(text, text.size());
    } else {
        result.expected = builder.GetExpected().empty() ? "valid JSON" : builder.GetExpected();
        // The library counts the characters it read, the one it stopped at included.
        const std::size_t position = builder.GetErrorPosition();
        result.jsonPath = JsonPathAt(text, position > 0 ? position - 1 : 0);
    }
    return result;
}

} // namespace Engine
