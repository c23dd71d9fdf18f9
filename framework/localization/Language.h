#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace Engine {
template <class E>
struct EnumName;
}

namespace Modules::Framework::Localization {

// The languages the game ships, numbered as the platform numbers its system languages.
enum class Language { English = 10,
                      German = 15,
                      Spanish = 34 };

// Names for content ("English", "German", "Spanish").
std::span<const Engine::EnumName<Language>> EnumNames(Language);

// The stored setting's code: "en", "de" or "es", compared exactly; anything else is no language.
std::optional<Language> FindLanguageByCode(std::string_view code);
std::string GetLanguageCode(Language language);

} // namespace Modules::Framework::Localization
