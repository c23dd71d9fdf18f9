#pragma once

// Reading one authored JSON value of a content file, each reader failing the load (LoadContext::Fail,
// with the value's JSON path and what was expected) when the value does not fit. The value codecs of
// engine/reflection/ValueCodec.h are built on these, so the JSON library itself is compiled only
// here, not in every file that reflects a type.

#include "engine/core/Color.h"

#include <nlohmann/json_fwd.hpp>

#include <cstddef>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Engine {

class Asset;
class LoadContext;
using Json = nlohmann::ordered_json;

namespace ContentValue {

// "a boolean", "an integer", "a string", ... for messages.
std::string Describe(const Json& value);

bool IsNull(const Json& value);
bool IsObject(const Json& value);

bool ReadBool(const Json& value, LoadContext& context, const std::string& path);
// A whole number within [lowest, highest] ("an integer, not ...", "an integer in range").
long long ReadSigned(const Json& value, long long lowest, long long highest, LoadContext& context, const std::string& path);
unsigned long long ReadUnsigned(const Json& value, unsigned long long highest, LoadContext& context,
                                const std::string& path);
// Any number within [-limit, limit] ("a number, not ...", "a number in range").
double ReadNumber(const Json& value, double limit, LoadContext& context, const std::string& path);
std::string ReadString(const Json& value, LoadContext& context, const std::string& path);

// An enumeration: its number within [lowest, highest], or one of its names.
struct EnumEntry {
    long long value;
    const char* name;
};
long long ReadEnum(const Json& value, long long lowest, long long highest, std::span<const EnumEntry> names,
                   LoadContext& context, const std::string& path);

// An array; with an exact size, one of that size ("an array of N numbers" names it).
size_t ReadArray(const Json& value, LoadContext& context, const std::string& path);
void ReadFixedArray(const Json& value, size_t size, const std::string& expected, LoadContext& context,
                    const std::string& path);
const Json& Element(const Json& array, size_t index);
// Fails unless the value is a number ("a number"): elements of vectors and colours.
void RequireNumber(const Json& value, LoadContext& context, const std::string& path);

// The members of an object in file order ("an object, not ...").
std::vector<std::pair<std::string, const Json*>> ReadObject(const Json& value, LoadContext& context,
                                                            const std::string& path);

Color ReadColor(const Json& value, LoadContext& context, const std::string& path);

// "@localId" without the "@" ("a reference \"@localId\" or null").
std::string ReadReferenceId(const Json& value, LoadContext& context, const std::string& path);

// The asset named by a content path, or the definition written in place ({"type": ...}); null for
// null. FailAssetKind reports an asset that is not of the kind the field holds.
std::shared_ptr<const Asset> ReadAsset(const Json& value, LoadContext& context, const std::string& path);
[[noreturn]] void FailAssetKind(const Json& value, LoadContext& context, const std::string& path);

// An authored listener argument for a method parameter: whether it fits, and its value.
enum class ArgumentKind { Bool,
                          Integer,
                          Number,
                          String };
// What was expected when the argument does not fit the parameter; nothing when it does.
std::optional<std::string> CheckArgument(const Json& argument, ArgumentKind kind, long double lowest,
                                         long double highest);
bool ArgumentBool(const Json& argument);
long long ArgumentSigned(const Json& argument);
unsigned long long ArgumentUnsigned(const Json& argument);
double ArgumentNumber(const Json& argument);
std::string ArgumentString(const Json& argument);

} // namespace ContentValue
} // namespace Engine
