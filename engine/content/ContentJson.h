#pragma once

// Reading a content file as a JSON document. Include only in .cpp files: it pulls in the JSON library.

#include "engine/reflection/TypeRegistry.h"

#include <nlohmann/json.hpp>

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class ContentLibrary;
class LoadContext;

// The file's JSON, read within the input limits of engine/json/JsonLimits.h (size, nesting, number
// range). Throws LoadError naming the file, the JSON path of the fault and what was expected.
nlohmann::ordered_json ReadContentJson(ContentLibrary& library, const std::string& path);

// Compiles the members of an authored object as fields of the type (all but the reserved ones, which
// the caller reads itself); an unknown member fails the load with its JSON path.
void CompileFields(const TypeInfo& type, const nlohmann::ordered_json& value, LoadContext& context,
                   const std::string& path, std::vector<FieldApply>& fields,
                   std::initializer_list<std::string_view> reserved);

} // namespace Engine
