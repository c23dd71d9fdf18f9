#pragma once

// Plain persisted records <-> JSON text.
//
// A record lists its members once with LB_RECORD(Type, member, ...) inside the struct (or
// LB_RECORD_NON_INTRUSIVE next to it). Members are written in declaration order; reading fills a fresh
// record: missing members keep their defaults, unknown members are skipped, and text that is not
// valid JSON, is not an object, or holds a member of the wrong type (an integer out of its range
// included) fails the read as a whole.
//
// Records are written and read directly between text and fields (JsonWriter / JsonReader), which is
// several times faster than going through a JSON document. The macros also define the JSON library's
// to_json/from_json for the order-keeping document type (through the same codec), for code that works
// on documents.

#include "engine/json/JsonDocument.h"
#include "engine/json/JsonLimits.h"
#include "engine/json/JsonReader.h"
#include "engine/json/JsonWriter.h"

#include <nlohmann/json.hpp>

#include <concepts>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace Engine {

using Json = nlohmann::ordered_json;

template <class T>
void WriteValue(JsonWriter& writer, const T& value);
template <class T>
bool ReadValue(JsonReader& reader, T& value);

namespace Detail {
template <class T>
concept HasMemberRecordCodec = requires(const T& constant, T& mutableValue, JsonWriter& writer, JsonReader& reader) {
    constant.LbWriteJson(writer);
    { mutableValue.LbReadJson(reader) } -> std::same_as<bool>;
};
template <class T>
concept HasFreeRecordCodec = requires(const T& constant, T& mutableValue, JsonWriter& writer, JsonReader& reader) {
    LbWriteJson(writer, constant);
    { LbReadJson(reader, mutableValue) } -> std::same_as<bool>;
};
template <class T> struct IsStdVector : std::false_type {};
template <class T, class A> struct IsStdVector<std::vector<T, A>> : std::true_type {};
template <class T> struct IsStdOptional : std::false_type {};
template <class T> struct IsStdOptional<std::optional<T>> : std::true_type {};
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
        writer.Raw(Json(value).dump());
    }
}

template <class T>
bool ReadValue(JsonReader& reader, T& value)
{
    if constexpr (std::is_same_v<T, bool>) {
        return reader.ReadBool(value);
    } else if constexpr (std::is_enum_v<T>) {
        long long number = 0;
        using Underlying = std::underlying_type_t<T>;
        if (!reader.ReadInt(number) || number < static_cast<long long>(std::numeric_limits<Underlying>::min()) ||
            number > static_cast<long long>(std::numeric_limits<Underlying>::max()))
            return reader.Fail();
        value = static_cast<T>(number);
        return true;
    } else if constexpr (std::is_integral_v<T> && std::is_signed_v<T>) {
        long long number = 0;
        if (!reader.ReadInt(number) || number < std::numeric_limits<T>::min() || number > std::numeric_limits<T>::max())
            return reader.Fail();
        value = static_cast<T>(number);
        return true;
    } else if constexpr (std::is_integral_v<T>) {
        unsigned long long number = 0;
        if (!reader.ReadUnsigned(number) || number > std::numeric_limits<T>::max())
            return reader.Fail();
        value = static_cast<T>(number);
        return true;
    } else if constexpr (std::is_floating_point_v<T>) {
        double number = 0;
        if (!reader.ReadDouble(number))
            return false;
        // A double beyond the field's range has no value of the field's type (and converting it
        // would be undefined): such a number fails the read like any other out-of-range number.
        if (number > static_cast<double>(std::numeric_limits<T>::max()) ||
            number < -static_cast<double>(std::numeric_limits<T>::max()))
            return reader.Fail();
        value = static_cast<T>(number);
        return true;
    } else if constexpr (std::is_same_v<T, std::string>) {
        return reader.ReadString(value);
    } else if constexpr (Detail::IsStdVector<T>::value) {
        value.clear();
        if (!reader.BeginArray())
            return false;
        while (reader.NextElement()) {
            typename T::value_type element{};
            if (!ReadValue(reader, element))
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
        std::string_view raw;
        if (!reader.CaptureValue(raw))
            return false;
        JsonDocumentResult parsed = ParseJsonDocument(raw);
        if (!parsed.IsOk())
            return reader.Fail();
        try {
            from_json(parsed.value, value);
            return true;
        } catch (const nlohmann::json::exception&) {
            return reader.Fail();
        }
    }
}

template <class T>
std::string ToJsonText(const T& record)
{
    std::string text;
    text.reserve(256);
    JsonWriter writer(text);
    WriteValue(writer, record);
    return text;
}

// The record, or nothing when the text is not valid JSON, is not an object, or a member has the wrong
// type, or the text is past the limits of JsonLimits.h.
template <class T>
std::optional<T> FromJsonText(std::string_view text)
{
    if (text.size() > JsonLimits::MaxBytes)
        return std::nullopt;
    JsonReader reader(text);
    if (reader.Peek() != JsonReader::Kind::Object)
        return std::nullopt;
    T record{};
    if (!ReadValue(reader, record) || !reader.IsAtEnd())
        return std::nullopt;
    return record;
}

} // namespace Engine

#define LB_JSON_WRITE_MEMBER(member)                                                                          \
    writer.Key(#member);                                                                                      \
    ::Engine::WriteValue(writer, record.member);
#define LB_JSON_READ_MEMBER(member)                                                                           \
    if (key == #member) {                                                                                     \
        if (!::Engine::ReadValue(reader, record.member))                                                      \
            return false;                                                                                     \
        continue;                                                                                             \
    }

#define LB_JSON_CODEC_BODY_WRITE(...)                                                                         \
    writer.BeginObject();                                                                                     \
    NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(LB_JSON_WRITE_MEMBER, __VA_ARGS__))                              \
    writer.EndObject();
#define LB_JSON_CODEC_BODY_READ(...)                                                                          \
    if (!reader.BeginObject())                                                                                \
        return false;                                                                                         \
    std::string_view key;                                                                                     \
    while (reader.NextKey(key)) {                                                                             \
        NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(LB_JSON_READ_MEMBER, __VA_ARGS__))                           \
        if (!reader.SkipValue())                                                                              \
            return false;                                                                                     \
    }                                                                                                         \
    return !reader.HasFailed();

// Code that works on JSON documents gets the same field mapping through the record codec.
#define LB_JSON_DOCUMENT_BRIDGE(prefix, Type)                                                                 \
    prefix void to_json(nlohmann::ordered_json& json, const Type& value)                                     \
    {                                                                                                         \
        json = nlohmann::ordered_json::parse(::Engine::ToJsonText(value));                                    \
    }                                                                                                         \
    prefix void from_json(const nlohmann::ordered_json& json, Type& value)                                   \
    {                                                                                                         \
        auto parsed = ::Engine::FromJsonText<Type>(json.dump());                                              \
        if (!parsed)                                                                                          \
            throw nlohmann::ordered_json::type_error::create(302, "the value does not fit " #Type, &json);   \
        value = std::move(*parsed);                                                                           \
    }

#define LB_RECORD(Type, ...)                                                                                  \
    void LbWriteJson(::Engine::JsonWriter& writer) const                                                      \
    {                                                                                                         \
        const Type& record = *this;                                                                           \
        LB_JSON_CODEC_BODY_WRITE(__VA_ARGS__)                                                                 \
    }                                                                                                         \
    bool LbReadJson(::Engine::JsonReader& reader)                                                             \
    {                                                                                                         \
        Type& record = *this;                                                                                 \
        LB_JSON_CODEC_BODY_READ(__VA_ARGS__)                                                                  \
    }                                                                                                         \
    LB_JSON_DOCUMENT_BRIDGE(friend, Type)

#define LB_RECORD_NON_INTRUSIVE(Type, ...)                                                                    \
    inline void LbWriteJson(::Engine::JsonWriter& writer, const Type& record)                                 \
    {                                                                                                         \
        LB_JSON_CODEC_BODY_WRITE(__VA_ARGS__)                                                                 \
    }                                                                                                         \
    inline bool LbReadJson(::Engine::JsonReader& reader, Type& record)                                        \
    {                                                                                                         \
        LB_JSON_CODEC_BODY_READ(__VA_ARGS__)                                                                  \
    }                                                                                                         \
    LB_JSON_DOCUMENT_BRIDGE(inline, Type)
