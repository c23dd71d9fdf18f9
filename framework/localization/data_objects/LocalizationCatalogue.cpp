#include "framework/localization/data_objects/LocalizationCatalogue.h"

#include "engine/core/Log.h"
#include "engine/reflection/FieldCodec.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <set>

namespace Modules::Framework::Localization::DataObjects {

namespace {

// One warning per file, listing every key that appears more than once.
void WarnAboutRepeatedKeys(const Engine::Json& items, const std::string& file)
{
    std::set<std::string> seen;
    std::vector<std::string> repeated;
    for (const Engine::Json& item : items) {
        const auto key = item.find("locaKey");
        if (key == item.end() || !key->is_string())
            continue;
        const std::string text = key->get<std::string>();
        if (!seen.insert(text).second && std::find(repeated.begin(), repeated.end(), text) == repeated.end())
            repeated.push_back(text);
    }
    if (repeated.empty())
        return;
    std::string list;
    for (const std::string& key : repeated)
        list += (list.empty() ? "" : ", ") + key;
    Engine::Log::Warning("Repeated loca keys in " + file + " (the first text of each is kept): " + list);
}

} // namespace

const LocalizationItem* LocalizationCatalogue::Find(std::string_view locaKey) const
{
    for (const LocalizationItem& item : items)
        if (item.locaKey == locaKey)
            return &item;
    return nullptr;
}

bool LocalizationCatalogue::Add(LocalizationItem item)
{
    if (Find(item.locaKey))
        return false;
    items.push_back(std::move(item));
    return true;
}

void LocalizationCatalogue::Reflect(Engine::TypeBuilder<LocalizationCatalogue>& type)
{
    type.Field("language", &LocalizationCatalogue::language);

    // The item list is read as any list field is, and checked for repeated keys while the file is
    // loaded: content is loaded once, so the warning comes once, not at every lookup.
    Engine::FieldInfo itemsField;
    itemsField.name = "items";
    itemsField.compile = [](const Engine::Json& value, Engine::LoadContext& context,
                            const std::string& path) -> Engine::FieldApply {
        auto produce = Engine::CompileValue<std::vector<LocalizationItem>>(value, context, path);
        WarnAboutRepeatedKeys(value, context.GetFile());
        return [produce = std::move(produce)](void* instance, Engine::InstantiateContext& live) {
            static_cast<LocalizationCatalogue*>(static_cast<Engine::Asset*>(instance))->items = produce(live);
        };
    };
    type.GetInfo().fields.push_back(std::move(itemsField));
}

} // namespace Modules::Framework::Localization::DataObjects
