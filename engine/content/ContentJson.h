#pragma once

// Reading a content file as a JSON document. Include only in .cpp files: it pulls in the JSON library.

#include <nlohmann/json.hpp>

#include <string>

namespace Engine {

class ContentLibrary;

// The file's JSON, read within the input limits of engine/json/JsonLimits.h (size, nesting, number
// range). Throws LoadError naming the file, the JSON path of the fault and what was expected.
nlohmann::ordered_json ReadContentJson(ContentLibrary& library, const std::string& path);

} // namespace Engine
