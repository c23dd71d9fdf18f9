/*
 * Maps languages to their content names and to their stored codes through two separate tables. A
 * new language needs a row in both.
 */
#include "framework/localization/Language.h"

#include "engine/reflection/FieldCodec.h"

namespace Modules::Framework::Localization {

namespace {

struct LanguageCode {
    Language language;
    const char* code;
};

constexpr LanguageCode Codes[] = {
    { Language::English, "en" },
    { Language::German, "de" },
    { Language::Spanish, "es" },
};

} // namespace

std::span<const Engine::EnumName<Language>> EnumNames(Language)
{
    // Static because the returned span only points at the array, which has to outlive the call.
    static const Engine::EnumName<Language> names[] = {
        { Language::English, "English" },
        { Language::German, "German" },
        { Language::Spanish, "Spanish" },
    };
    return names;
}

// The match is exact, so "de" gives German while "DE" and "de-DE" give nothing.
std::optional<Language> FindLanguageByCode(std::string_view code)
{
    for (const LanguageCode& entry : Codes)
        if (code == entry.code)
            return entry.language;
    return std::nullopt;
}

std::string GetLanguageCode(Language language)
{
    for (const LanguageCode& entry : Codes)
        if (entry.language == language)
            return entry.code;
    // A value outside the table, such as a number cast to Language, gives an empty code.
    return {};
}

} // namespace Modules::Framework::Localization
