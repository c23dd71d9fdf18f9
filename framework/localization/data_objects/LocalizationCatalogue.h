#pragma once

#include "engine/content/Asset.h"
#include "framework/localization/Language.h"
#include "framework/localization/data_objects/LocalizationItem.h"

#include <string>
#include <string_view>
#include <vector>

namespace Modules::Framework::Localization::DataObjects {

// One authored table of texts. Lookups answer the first item with the key, so when a key is written
// twice the first text counts; loading such a file warns once, naming the repeated keys.
class LocalizationCatalogue : public Engine::Asset {
public:
    Language language = Language::English; // documents the table; lookups go by the collection

    const LocalizationItem* Find(std::string_view locaKey) const;
    // For authoring tools: appends unless the key is present; Clear empties the table.
    bool Add(LocalizationItem item);
    void Clear() { items.clear(); }

    auto begin() const { return items.begin(); }
    auto end() const { return items.end(); }
    size_t Size() const { return items.size(); }

    static void Reflect(Engine::TypeBuilder<LocalizationCatalogue>& type);

private:
    std::vector<LocalizationItem> items;
};

} // namespace Modules::Framework::Localization::DataObjects
