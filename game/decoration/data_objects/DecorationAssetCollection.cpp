/*
 * Finds a decoration template by the kind id stored on its root. The ids are read from the
 * templates into a cache, which each lookup first compares with the public assets list, so direct
 * edits to that list are noticed without any notification.
 */
#include "game/decoration/data_objects/DecorationAssetCollection.h"

#include "engine/content/Prefab.h"
#include "engine/reflection/FieldCodec.h"
#include "framework/ui/TemplateComponents.h"
#include "game/decoration/components/DecorationAsset.h"

namespace Modules::Game::DecorationSystem::DataObjects {

const std::vector<DecorationAssetCollection::Entry>& DecorationAssetCollection::GetEntries() const
{
    // Compares size and then each pointer in order, so a swapped or reordered template also
    // triggers a rebuild. Entries own their prefabs, so a new template cannot reuse a cached one's
    // address.
    bool isCurrent = entries.size() == assets.size();
    for (size_t i = 0; isCurrent && i < entries.size(); ++i)
        isCurrent = entries[i].prefab == assets[i];
    if (!isCurrent) {
        entries.clear();
        for (const auto& prefab : assets) {
            Entry entry{ prefab, false, {} };
            if (prefab)
                if (auto asset = Framework::UI::TemplateComponents::ReadRoot<Components::DecorationAsset>(*prefab)) {
                    entry.hasAsset = true;
                    entry.decorationAssetId = asset->decorationAssetId;
                }
            // Null and unsuitable templates get an entry too; without it the sizes would differ
            // and every lookup would rebuild.
            entries.push_back(std::move(entry));
        }
    }
    return entries;
}

std::shared_ptr<const Engine::Prefab> DecorationAssetCollection::FindById(std::string_view decorationAssetId) const
{
    for (const Entry& entry : GetEntries())
        if (entry.hasAsset && entry.decorationAssetId == decorationAssetId)
            return entry.prefab;
    return nullptr;
}

void DecorationAssetCollection::Reflect(Engine::TypeBuilder<DecorationAssetCollection>& type)
{
    type.Field("assets", &DecorationAssetCollection::assets);
}

} // namespace Modules::Game::DecorationSystem::DataObjects
