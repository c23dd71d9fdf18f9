#pragma once

// Reading a whole JSON text into a document of the JSON library, within the limits of JsonLimits.h.
// Include only in .cpp files: it pulls in the JSON library.

#include <nlohmann/json.hpp>

#include <string>
#include <string_view>

namespace Engine {

struct JsonDocumentResult {
    nlohmann::ordered_json value; // null when the text was refused
    // Empty when the text was read; otherwise what the text should have been ("valid JSON (...)",
    // "at most 256 levels of nesting", "a finite number, not 1e999"), ready for a content error.
    std::string expected;
    // Where the text went wrong, as a JSON path ("/objects/3/children"); "" for the whole text.
    std::string jsonPath;

    bool IsOk() const { return expected.empty(); }
    // "/objects/3: expected ..." in one line, for errors that are not content errors.
    std::string Describe() const;
};

// Parses the text. Nesting deeper than the limit, a number out of the double's range, a text larger
// than the limit and every syntax error are refused with the JSON path of the place; nothing throws.
JsonDocumentResult ParseJsonDocument(std::string_view text);

// The JSON path of the value at a byte offset of a text (the offset in the text as far as it is
// valid JSON). Offsets past the nesting limit give the path of the first value nested too deep.
std::string JsonPathAt(std::string_view text, std::size_t offset);

} // namespace Engine
