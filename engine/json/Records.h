#pragma once

// Plain persisted records <-> JSON text: the one codec for everything the game stores.
//
// A record lists its members once with LB_RECORD(Type, member, ...) inside the struct (or
// LB_RECORD_NON_INTRUSIVE next to it). Members are written in declaration order. Reading fills a
// fresh record: missing members keep their defaults and unknown members are skipped. Each caller
// names how the record is read (ReadMode): strictly, where a member of the wrong type (an integer out
// of its range included) fails the whole read, or leniently, where it keeps its default. Text that is
// not valid JSON fails in both modes.
//
// Values: bool, integers, enums (as their number), floating point, std::string, Engine::LocalDateTime
// (as "YYYY-MM-DDTHH:MM:SS"), std::vector, std::optional (null when empty) and records.
//
// Records are written and read directly between text and fields (JsonWriter / JsonReader), without a
// JSON document in between, so this header does not pull in the JSON library.

#include "engine/core/Calendar.h"
#include "engine/json/JsonLimits.h"
#include "engine/json/JsonReader.h"
#include "engine/json/JsonWriter.h"
#include "engine/json/ReadMode.h"

#include <cmath>
#include <concepts>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace Engine {

// Declared ahead because these templates and the record codecs call one another: a vector of
// records goes from WriteValue to LbWriteJson and back to WriteValue.
template <class T>
void WriteValue(JsonWriter& writer, const T& value);
template <class T>
bool ReadValue(JsonReader& reader, T& value);

namespace Detail {
template <class T>
concept HasMemberRecordCodec = requires(const T& constant, T& mutableValue, JsonWriter& writer, JsonReader& reader)
{
    constant.LbWriteJson(writer);
    {
        mutableValue.LbReadJson(reader)
        } -> std::same_as<bool>;
};
template <class T>
concept HasFreeRecordCodec = requires(const T& constant, T& mutableValue, JsonWriter& writer, JsonReader& reader)
{
    LbWriteJson(writer, constant);
    {
        LbReadJson(reader, mutableValue)
        } -> std::same_as<bool>;
};
template <class T> struct IsStdVector : std::false_type {};
template <class T, class A> struct IsStdVector<std::vector<T, A>> : std::true_type {};
template <class T> struct IsStdOptional : std::false_type {};
template <class T> struct IsStdOptional<std::optional<T>> : std::true_type {};
template <class T> inline constexpr bool AlwaysFalse = false;

// A lenient integer: any JSON number, a fraction truncated toward zero, clamped to the type's range.
template <class T>
bool ReadIntegerLeniently(JsonReader& reader, T& value)
{
    if (reader.Peek() != JsonReader::Kind::Number)
        return reader.Fail();
    constexpr T Lowest = std::numeric_limits<T>::min();
    constexpr T Highest = std::numeric_limits<T>::max();
    const JsonReader::Checkpoint start = reader.Save();
    if constexpr (std::is_signed_v<T>) {
        long long whole = 0;
        if (reader.ReadInt(whole)) {
            value = whole < Lowest ? Lowest : whole > Highest ? Highest
                                                              : static_cast<T>(whole);
            return true;
        }
    } else {
        unsigned long long whole = 0;
        if (reader.ReadUnsigned(whole)) {
            value = whole > Highest ? Highest : static_cast<T>(whole);
            return true;
        }
    }
    // A fraction, an exponent, a negative number for an unsigned type or one beyond 64 bits.
    reader.Rewind(start);
    double number = 0;
    if (!reader.ReadDouble(number) || std::isnan(number))
        return reader.Fail();
    // Converting a double outside the type's range would be undefined, hence the comparisons first.
    if (number <= static_cast<double>(Lowest))
        value = Lowest;
    else if (number >= static_cast<double>(Highest))
        value = Highest;
    else
        value = static_cast<T>(number);
    return true;
}

// One member or array element. Strictly, a value that does not fit fails the read; leniently, the
// reader steps over it and the target keeps what it had (false only for text that is not JSON).
template <class T>
bool ReadOrKeep(JsonReader& reader, T& target)
{
    if (!reader.IsLenient())
        return ReadValue(reader, target);
    const JsonReader::Checkpoint start = reader.Save();
    T value = target;
    if (ReadValue(reader, value)) {
        target = std::move(value);
        return true;
    }
    reader.Rewind(start);
    return reader.SkipValue();
}
} // namespace Detail

template <class T>
void WriteValue(JsonWriter& writer, const T& value)
{
    if constexpr (std::is_same_v<T, bool>) {
        writer.Bool(value);
    } else if constexpr (std::is_enum_v<T>) {
        writer.Int(static_cast<long long>(value));
    } else if constexpr (std::is_integral_v<T> && std::is_signed_v<T>) {
        writer.Int(value);
    } else if constexpr (std::is_integral_v<T>) {
        writer.Unsigned(value);
    } else if constexpr (std::is_floating_point_v<T>) {
        writer.Double(static_cast<double>(value));
    } else if constexpr (std::is_convertible_v<const T&, std::string_view>) {
        writer.String(value);
    } else if constexpr (std::is_same_v<T, LocalDateTime>) {
        writer.String(value.ToString());
    } else if constexpr (Detail::IsStdVector<T>::value) {
        writer.BeginArray();
        for (const auto& element : value)
            WriteValue(writer, element);
        writer.EndArray();
    } else if constexpr (Detail::IsStdOptional<T>::value) {
        if (value)
            WriteValue(writer, *value);
        else
            writer.Null();
    } else if constexpr (Detail::HasMemberRecordCodec<T>) {
        value.LbWriteJson(writer);
    } else if constexpr (Detail::HasFreeRecordCodec<T>) {
        LbWriteJson(writer, value);
    } else {
        static_assert(Detail::AlwaysFalse<T>, "a stored value must be a record (LB_RECORD) or a value the codec knows");
    }
}

template <class T>
bool ReadValue(JsonReader& reader, T& value)
{
    if constexpr (std::is_same_v<T, bool>) {
        return reader.ReadBool(value);
    } else if constexpr (std::is_enum_v<T>) {
        using Underlying = std::underlying_type_t<T>;
        long long number = 0;
        if (!reader.ReadInt(number) || number < static_cast<long long>(std::numeric_limits<Underlying>::min()) ||
            number > static_cast<long long>(std::numeric_limits<Underlying>::max()))
            return reader.Fail();
        value = static_cast<T>(number);
        return true;
    } else if constexpr (std::is_integral_v<T>) {
        if (reader.IsLenient())
            return Detail::ReadIntegerLeniently(reader, value);
        if constexpr (std::is_signed_v<T>) {
            long long number = 0;
            if (!reader.ReadInt(number) || number < std::numeric_limits<T>::min() || number > std::numeric_limits<T>::max())
                return reader.Fail();
            value = static_cast<T>(number);
        } else {
            unsigned long long number = 0;
            if (!reader.ReadUnsigned(number) || number > std::numeric_limits<T>::max())
                return reader.Fail();
            value = static_cast<T>(number);
        }
        return true;
    } else if constexpr (std::is_floating_point_v<T>) {
        double number = 0;
        if (!reader.ReadDouble(number))
            return false;
        // A number the member cannot hold (1e300 for a float) is out of range like an integer that
        // does not fit: kept, it would turn into infinity, which the writer stores as null, and the
        // record would no longer read back.
        if (std::isfinite(number) && std::abs(number) > static_cast<double>(std::numeric_limits<T>::max()))
            return reader.Fail();
        value = static_cast<T>(number);
        return true;
    } else if constexpr (std::is_same_v<T, std::string>) {
        return reader.ReadString(value);
    } else if constexpr (std::is_same_v<T, LocalDateTime>) {
        std::string text;
        if (!reader.ReadString(text))
            return false;
        const std::optional<LocalDateTime> parsed = LocalDateTime::Parse(text);
        if (!parsed)
            return reader.Fail();
        value = *parsed;
        return true;
    } else if constexpr (Detail::IsStdVector<T>::value) {
        value.clear();
        if (!reader.BeginArray())
            return false;
        while (reader.NextElement()) {
            typename T::value_type element{};
            if (!Detail::ReadOrKeep(reader, element))
                return false;
            value.push_back(std::move(element));
        }
        return !reader.HasFailed();
    } else if constexpr (Detail::IsStdOptional<T>::value) {
        if (reader.Peek() == JsonReader::Kind::Null) {
            value.reset();
            return reader.ReadNull();
        }
        typename T::value_type inner{};
        if (!ReadValue(reader, inner))
            return false;
        value = std::move(inner);
        return true;
    } else if constexpr (Detail::HasMemberRecordCodec<T>) {
        return value.LbReadJson(reader);
    } else if constexpr (Detail::HasFreeRecordCodec<T>) {
        return LbReadJson(reader, value);
    } else {
        static_assert(Detail::AlwaysFalse<T>, "a stored value must be a record (LB_RECORD) or a value the codec knows");
    }
}

template <class T>
std::string ToJsonText(const T& value)
{
    std::string text;
    text.reserve(256);
    JsonWriter writer(text);
    WriteValue(writer, value);
    return text;
}

// The value stored as text, read in the given mode; nothing when the text is not valid JSON, not of
// the value's kind at the top (a record must be an object, a list an array), or, strictly, when a
// member has the wrong type; nothing too when the text is past the limits of JsonLimits.h.
template <class T>
std::optional<T> FromJsonText(std::string_view text, ReadMode mode)
{
    if (text.size() > JsonLimits::MaxBytes)
        return std::nullopt;
    JsonReader reader(text, mode);
    T value{};
    if (!ReadValue(reader, value) || !reader.IsAtEnd())
        return std::nullopt;
    return value;
}

} // namespace Engine

// LB_JSON_FOR_EACH(macro, a, b, c) expands to macro(a) macro(b) macro(c), for up to 256 members.
#define LB_JSON_PARENS ()
#define LB_JSON_EXPAND(...) LB_JSON_EXPAND4(LB_JSON_EXPAND4(LB_JSON_EXPAND4(LB_JSON_EXPAND4(__VA_ARGS__))))
#define LB_JSON_EXPAND4(...) LB_JSON_EXPAND3(LB_JSON_EXPAND3(LB_JSON_EXPAND3(LB_JSON_EXPAND3(__VA_ARGS__))))
#define LB_JSON_EXPAND3(...) LB_JSON_EXPAND2(LB_JSON_EXPAND2(LB_JSON_EXPAND2(LB_JSON_EXPAND2(__VA_ARGS__))))
#define LB_JSON_EXPAND2(...) LB_JSON_EXPAND1(LB_JSON_EXPAND1(LB_JSON_EXPAND1(LB_JSON_EXPAND1(__VA_ARGS__))))
#define LB_JSON_EXPAND1(...) __VA_ARGS__
#define LB_JSON_FOR_EACH(macro, ...) __VA_OPT__(LB_JSON_EXPAND(LB_JSON_FOR_EACH_STEP(macro, __VA_ARGS__)))
#define LB_JSON_FOR_EACH_STEP(macro, first, ...) \
    macro(first) __VA_OPT__(LB_JSON_FOR_EACH_AGAIN LB_JSON_PARENS(macro, __VA_ARGS__))
#define LB_JSON_FOR_EACH_AGAIN() LB_JSON_FOR_EACH_STEP

#define LB_JSON_WRITE_MEMBER(member) \
    writer.Key(#member);             \
    ::Engine::WriteValue(writer, record.member);
#define LB_JSON_READ_MEMBER(member)                               \
    if (key == #member) {                                         \
        if (!::Engine::Detail::ReadOrKeep(reader, record.member)) \
            return false;                                         \
        continue;                                                 \
    }

#define LB_JSON_CODEC_BODY_WRITE(...)                   \
    writer.BeginObject();                               \
    LB_JSON_FOR_EACH(LB_JSON_WRITE_MEMBER, __VA_ARGS__) \
    writer.EndObject();
#define LB_JSON_CODEC_BODY_READ(...)                       \
    if (!reader.BeginObject())                             \
        return false;                                      \
    std::string_view key;                                  \
    while (reader.NextKey(key)) {                          \
        LB_JSON_FOR_EACH(LB_JSON_READ_MEMBER, __VA_ARGS__) \
        if (!reader.SkipValue())                           \
            return false;                                  \
    }                                                      \
    return !reader.HasFailed();

#define LB_RECORD(Type, ...)                             \
    void LbWriteJson(::Engine::JsonWriter& writer) const \
    {                                                    \
        const Type& record = *this;                      \
        LB_JSON_CODEC_BODY_WRITE(__VA_ARGS__)            \
    }                                                    \
    bool LbReadJson(::Engine::JsonReader& reader)        \
    {                                                    \
        Type& record = *this;                            \
        LB_JSON_CODEC_BODY_READ(__VA_ARGS__)             \
    }

#define LB_RECORD_NON_INTRUSIVE(Type, ...)                                    \
    inline void LbWriteJson(::Engine::JsonWriter& writer, const Type& record) \
    {                                                                         \
        LB_JSON_CODEC_BODY_WRITE(__VA_ARGS__)                                 \
    }                                                                         \
    inline bool LbReadJson(::Engine::JsonReader& reader, Type& record)        \
    {                                                                         \
        LB_JSON_CODEC_BODY_READ(__VA_ARGS__)                                  \
    }
