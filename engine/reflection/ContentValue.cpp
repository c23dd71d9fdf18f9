/*
 * Turns parsed JSON values into typed C++ values, with two ways of handling a mismatch. The Read
 * functions check the kind and range first and report a misfit through the load context, with the
 * path of the value and a text saying what was expected. They rely on Fail not returning: several
 * end in it without a return value, and the others convert right after the check. CheckArgument
 * instead hands the complaint back to its caller, and the Argument functions then fetch the value
 * with a neutral fallback.
 */
#include "engine/reflection/ContentValue.h"

#include "engine/content/LoadContext.h"
#include "engine/core/Abbreviate.h"

#include <nlohmann/json.hpp>

#include <limits>

namespace Engine::ContentValue {

// Gives the kind in words that fit after "not" in a message, as in "a boolean, not an integer".
// Both integer storage forms read the same, since the difference means nothing to an author of
// content.
std::string Describe(const Json& value)
{
    switch (value.type()) {
    case Json::value_t::null: return "null";
    case Json::value_t::boolean: return "a boolean";
    case Json::value_t::string: return "a string";
    case Json::value_t::array: return "an array";
    case Json::value_t::object: return "an object";
    case Json::value_t::number_float: return "a number with a fraction";
    case Json::value_t::number_integer:
    case Json::value_t::number_unsigned: return "an integer";
    default: return "another kind of value";
    }
}

bool IsNull(const Json& value) { return value.is_null(); }

bool IsObject(const Json& value) { return value.is_object(); }

bool ReadBool(const Json& value, LoadContext& context, const std::string& path)
{
    if (!value.is_boolean())
        context.Fail(path, "a boolean, not " + Describe(value));
    return value.get<bool>();
}

namespace {

// Whether an integer value lies within [lowest, highest], whatever the sign of its stored form.
bool IsWithin(const Json& value, long long lowest, unsigned long long highest)
{
    // An integer stored as unsigned is compared as unsigned: 18446744073709551615 read as a long
    // long would turn into -1 and could pass as a small number.
    if (value.is_number_unsigned())
        return value.get<unsigned long long>() <= highest;
    const long long number = value.get<long long>();
    // A negative number is settled by the lower limit alone. Without the sign test, -1 in a range
    // of -128 to 127 would be cast to a huge unsigned value and refused.
    return number >= lowest && (number < 0 || static_cast<unsigned long long>(number) <= highest);
}

} // namespace

long long ReadSigned(const Json& value, long long lowest, long long highest, LoadContext& context, const std::string& path)
{
    // True for signed and unsigned storage alike, but not for 1.0, which is stored as a
    // floating-point number and so is refused.
    if (!value.is_number_integer())
        context.Fail(path, "an integer, not " + Describe(value));
    if (!IsWithin(value, lowest, static_cast<unsigned long long>(highest)))
        context.Fail(path, "an integer in range");
    return value.get<long long>();
}

unsigned long long ReadUnsigned(const Json& value, unsigned long long highest, LoadContext& context,
                                const std::string& path)
{
    if (!value.is_number_integer())
        context.Fail(path, "an integer, not " + Describe(value));
    // The lower limit of 0 stops negative numbers here, before the conversion below would wrap
    // them to large positive ones.
    if (!IsWithin(value, 0, highest))
        context.Fail(path, "an integer in range");
    return value.get<unsigned long long>();
}

double ReadNumber(const Json& value, double limit, LoadContext& context, const std::string& path)
{
    if (!value.is_number())
        context.Fail(path, "a number, not " + Describe(value));
    // A double beyond the field's range has no value of the field's type.
    const double number = value.get<double>();
    // Written as the negation of the accepted range so that NaN, which fails every comparison, is
    // refused too.
    if (!(number <= limit && number >= -limit))
        context.Fail(path, "a number in range");
    return number;
}

std::string ReadString(const Json& value, LoadContext& context, const std::string& path)
{
    if (!value.is_string())
        context.Fail(path, "a string, not " + Describe(value));
    return value.get<std::string>();
}

long long ReadEnum(const Json& value, long long lowest, long long highest, std::span<const EnumEntry> names,
                   LoadContext& context, const std::string& path)
{
    // A number is checked against the range only; it need not belong to one of the listed names.
    if (value.is_number_integer()) {
        if (!IsWithin(value, lowest, static_cast<unsigned long long>(highest)))
            context.Fail(path, "an enumeration value in range");
        return value.get<long long>();
    }
    // Without a name list, a text falls through to the last Fail, whose message does not offer
    // names.
    if (!names.empty() && value.is_string()) {
        const std::string text = value.get<std::string>();
        std::string known;
        // The names passed over are collected during the search, so that a miss can list them all:
        // with entries A and B, the text C gives "one of A, B, not "C"".
        for (const EnumEntry& entry : names) {
            if (text == entry.name)
                return entry.value;
            known += known.empty() ? entry.name : std::string(", ") + entry.name;
        }
        context.Fail(path, "one of " + known + ", not \"" + Abbreviate(text) + "\"");
    }
    context.Fail(path, "an enumeration value, not " + Describe(value));
}

size_t ReadArray(const Json& value, LoadContext& context, const std::string& path)
{
    if (!value.is_array())
        context.Fail(path, "an array, not " + Describe(value));
    return value.size();
}

// A wrong kind and a wrong length share one message, so the caller words the whole expectation.
void ReadFixedArray(const Json& value, size_t size, const std::string& expected, LoadContext& context,
                    const std::string& path)
{
    if (!value.is_array() || value.size() != size)
        context.Fail(path, expected);
}

// The index is not checked, so it must be below the size that ReadArray returned or ReadFixedArray
// confirmed.
const Json& Element(const Json& array, size_t index) { return array[index]; }

void RequireNumber(const Json& value, LoadContext& context, const std::string& path)
{
    if (!value.is_number())
        context.Fail(path, "a number");
}

// Keys are copied, but the pointers lead into the given value: they hold only while that value
// lives and is not modified.
std::vector<std::pair<std::string, const Json*>> ReadObject(const Json& value, LoadContext& context,
                                                            const std::string& path)
{
    if (!value.is_object())
        context.Fail(path, "an object, not " + Describe(value));
    std::vector<std::pair<std::string, const Json*>> members;
    members.reserve(value.size());
    for (auto it = value.begin(); it != value.end(); ++it)
        members.emplace_back(it.key(), &it.value());
    return members;
}

Color ReadColor(const Json& value, LoadContext& context, const std::string& path)
{
    // A text that is no colour and an array of another length both drop to the Fail at the end,
    // which names every accepted form.
    if (value.is_string()) {
        if (auto color = Color::FromHex(value.get<std::string>()))
            return *color;
    } else if (value.is_array() && (value.size() == 3 || value.size() == 4)) {
        // Alpha starts at 1 for arrays of three: [1, 0, 0] becomes 1, 0, 0, 1.
        float c[4] = { 1, 1, 1, 1 };
        for (size_t i = 0; i < value.size(); ++i) {
            // The index joins the path so that the message points at the faulty component, such as
            // "/1" for the second.
            const std::string elementPath = path + "/" + std::to_string(i);
            RequireNumber(value[i], context, elementPath);
            // The limit is applied to the double before narrowing, because casting a value beyond
            // float's range is undefined.
            c[i] = static_cast<float>(ReadNumber(value[i], std::numeric_limits<float>::max(), context, elementPath));
        }
        return Color{ c[0], c[1], c[2], c[3] };
    }
    context.Fail(path, "a colour \"#RRGGBB\", \"#RRGGBBAA\" or [r, g, b(, a)]");
}

std::string ReadReferenceId(const Json& value, LoadContext& context, const std::string& path)
{
    // The kind is tested first, since fetching a string from another kind throws.
    if (!value.is_string() || !value.get<std::string>().starts_with('@'))
        context.Fail(path, "a reference \"@localId\" or null");
    // Drops the marker: "@door" gives "door".
    return value.get<std::string>().substr(1);
}

std::shared_ptr<const Asset> ReadAsset(const Json& value, LoadContext& context, const std::string& path)
{
    // Null is a valid value meaning no asset, so it gives an empty pointer instead of a failure.
    if (value.is_null())
        return nullptr;
    // A definition may also be written in place: {"type": "QuestStepDelay", "delay": 1}.
    if (value.is_object())
        return context.LoadInlineAsset(value, path);
    if (!value.is_string())
        context.Fail(path, "an asset path or a definition {\"type\": ...}, not " + Describe(value));
    return context.LoadAsset(value.get<std::string>(), path);
}

// Expects a value ReadAsset has loaded, thus an object or a string. For a definition written in
// place the path is extended to its "type" member, the part that decides the kind.
void FailAssetKind(const Json& value, LoadContext& context, const std::string& path)
{
    if (value.is_object())
        context.Fail(path + "/type",
                     "a definition of another kind (\"" + value.value("type", std::string()) + "\" does not fit)");
    context.Fail(path, "an asset of another kind (\"" + value.get<std::string>() + "\" does not fit)");
}

// Returns nothing when the argument fits, otherwise the expectation as text. The limits are long
// double so that one pair can serve signed, unsigned and fractional parameters.
std::optional<std::string> CheckArgument(const Json& argument, ArgumentKind kind, long double lowest,
                                         long double highest)
{
    switch (kind) {
    case ArgumentKind::Bool:
        if (!argument.is_boolean())
            return "a boolean, not " + Describe(argument);
        return std::nullopt;
    case ArgumentKind::Integer: {
        if (!argument.is_number_integer())
            return "an integer, not " + Describe(argument);
        // Fetched in the signedness it is stored in, so that neither a negative number nor one
        // above the long long maximum wraps before the comparison.
        const long double number = argument.is_number_unsigned()
                                       ? static_cast<long double>(argument.get<unsigned long long>())
                                       : static_cast<long double>(argument.get<long long>());
        if (number < lowest || number > highest)
            return "an integer in range";
        return std::nullopt;
    }
    case ArgumentKind::Number: {
        if (!argument.is_number())
            return "a number, not " + Describe(argument);
        const long double number = argument.get<double>();
        if (number < lowest || number > highest)
            return "a number in range";
        return std::nullopt;
    }
    case ArgumentKind::String:
        if (!argument.is_string())
            return "a string, not " + Describe(argument);
        return std::nullopt;
    }
    return std::nullopt;
}

// These getters do not report a mismatch: a wrong kind gives false, zero or an empty text. Testing
// the kind first also avoids the exception that get throws on a mismatch.
bool ArgumentBool(const Json& argument) { return argument.is_boolean() && argument.get<bool>(); }

// Takes any number, so a fraction would be cut off, 2.7 to 2; CheckArgument refuses fractions for
// the Integer kind.
long long ArgumentSigned(const Json& argument) { return argument.is_number() ? argument.get<long long>() : 0; }

unsigned long long ArgumentUnsigned(const Json& argument)
{
    return argument.is_number() ? argument.get<unsigned long long>() : 0;
}

double ArgumentNumber(const Json& argument) { return argument.is_number() ? argument.get<double>() : 0.0; }

std::string ArgumentString(const Json& argument)
{
    return argument.is_string() ? argument.get<std::string>() : std::string();
}

} // namespace Engine::ContentValue
