#pragma once

#include "engine/content/Asset.h"
#include "framework/localization/Language.h"

#include <memory>
#include <string_view>
#include <vector>

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Modules::Framework::Localization::DataObjects {

class LocalizationCatalogue;
struct LocalizationItem;

// The catalogues of one language. Find asks them in list order: the first catalogue with the key wins.
class LocalizationCollection : public Engine::Asset {
public:
    Language language = Language::English;
    std::vector<std::shared_ptr<const LocalizationCatalogue>> catalogues;

    const LocalizationItem* Find(std::string_view locaKey) const;

    static void Reflect(Engine::TypeBuilder<LocalizationCollection>& type);
};

} // namespace Modules::Framework::Localization::DataObjects
