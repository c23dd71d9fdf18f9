#include "game/decoration/manager/DecorationManager.h"

#include "engine/content/Prefab.h"
#include "engine/core/Log.h"
#include "engine/reflection/FieldCodec.h"
#include "engine/scene/Scene.h"
#include "engine/store/PreferenceStore.h"
#include "game/decoration/components/DecorationAsset.h"
#include "game/decoration/data_objects/DecorationAssetCollection.h"
#include "game/decoration/data_objects/DecorationJournalJson.h"

#include <string>
#include <unordered_map>
#include <vector>

namespace Modules::Game::DecorationSystem::Manager {

using Components::DecorationAsset;
using DataObjects::DecorationJournal;
using DataObjects::DecorationJournalItem;
using DataObjects::DecorationOperationType;

namespace {

// A decoration whose object (or an ancestor) is to be destroyed at the end of the frame is gone for
// the game, although it still sits in the scene until then.
bool IsBeingRemoved(const Engine::SceneObject& object)
{
    for (const Engine::SceneObject* current = &object; current; current = current->GetParent())
        if (current->IsDestroyRequested())
            return true;
    return false;
}

bool IsLive(const DecorationAsset& asset) { return !asset.IsDestroyRequested() && !IsBeingRemoved(asset.GetSceneObject()); }

DecorationJournalItem MakeItem(const DecorationAsset& asset, DecorationOperationType operation)
{
    const glm::vec2 position = asset.GetPosition();
    return DecorationJournalItem{ asset.decorationId, asset.decorationAssetId, operation, asset.GetVariantId(),
                                  { position.x, position.y }, {} };
}

// The live decorations by instance id, in the order FindById would meet them. Built once per replay
// instead of searching the whole map for every item: a clone joins the scene's top level after
// everything else, so it goes to the end of its id's list, and a destroyed one is skipped from then on.
class ReplayIndex {
public:
    explicit ReplayIndex(const Engine::Scene& scene)
    {
        for (DecorationAsset* asset : scene.FindAll<DecorationAsset>())
            Add(*asset);
    }

    void Add(DecorationAsset& asset) { byId[asset.decorationId].emplace_back(&asset); }

    DecorationAsset* Find(const std::string& decorationId) const
    {
        const auto found = byId.find(decorationId);
        if (found == byId.end())
            return nullptr;
        for (const Engine::Ref<DecorationAsset>& entry : found->second)
            if (DecorationAsset* asset = entry.Get(); asset && IsLive(*asset))
                return asset;
        return nullptr;
    }

private:
    std::unordered_map<std::string, std::vector<Engine::Ref<DecorationAsset>>> byId;
};

void Restyle(DecorationAsset& asset, const DecorationJournalItem& item)
{
    asset.SetPosition({ item.position.x, item.position.y });
    asset.SetVariantId(item.variantId);
    asset.UpdateVariant();
}

} // namespace

void DecorationManager::TrackSpawnAsset(const DecorationAsset& decorationAsset)
{
    DecorationJournalItem item = MakeItem(decorationAsset, DecorationOperationType::Spawn);
    item.objectName = decorationAsset.GetSceneObject().GetName();
    journal.Add(std::move(item));
}

void DecorationManager::TrackChangeAsset(const DecorationAsset& decorationAsset)
{
    journal.Add(MakeItem(decorationAsset, DecorationOperationType::Change));
}

void DecorationManager::TrackDestroyAsset(const DecorationAsset& decorationAsset)
{
    journal.Add(MakeItem(decorationAsset, DecorationOperationType::Destroy));
}

DecorationAsset* DecorationManager::FindById(std::string_view decorationId) const
{
    for (DecorationAsset* asset : GetScene().FindAll<DecorationAsset>())
        if (asset->decorationId == decorationId && IsLive(*asset))
            return asset;
    return nullptr;
}

void DecorationManager::RestoreAssets()
{
    Engine::Scene& scene = GetScene();
    ReplayIndex index(scene);
    for (const DecorationJournalItem& item : journal) {
        switch (item.operationType) {
        case DecorationOperationType::Change:
            if (DecorationAsset* asset = index.Find(item.decorationId))
                Restyle(*asset, item);
            break;
        case DecorationOperationType::Destroy:
            if (DecorationAsset* asset = index.Find(item.decorationId))
                scene.Destroy(asset->GetSceneObject());
            break;
        case DecorationOperationType::Spawn: {
            std::shared_ptr<const Engine::Prefab> prefab =
                decorationAssetCollection ? decorationAssetCollection->FindById(item.decorationAssetId) : nullptr;
            if (!prefab) {
                Engine::Log::Warning("<color=orange>Missing decoration asset: " + item.decorationAssetId + "</color>");
                break;
            }
            Engine::SceneObject& clone = scene.Instantiate(*prefab);
            DecorationAsset* asset = clone.FindComponent<DecorationAsset>();
            if (!asset) // the collection only answers templates whose root carries one
                break;
            if (!item.objectName.empty())
                clone.SetName(item.objectName);
            asset->decorationId = item.decorationId;
            Restyle(*asset, item);
            index.Add(*asset);
            break;
        }
        default:
            // An operation this game does not know (a damaged or newer save): skipped and kept.
            break;
        }
    }
}

void DecorationManager::LoadGameState()
{
    Engine::PreferenceStore& store = Engine::PreferenceStore::Current();
    std::optional<DecorationJournal> loaded;
    if (const auto text = store.FindString(PrefsKey)) {
        Engine::Log::Info("<color=orange>" + *text + "</color>");
        loaded = Engine::FromJsonText<DecorationJournal>(*text, Engine::ReadMode::Strict);
        if (!loaded)
            Engine::Log::Warning(std::string("Failed to deserialize ") + PrefsKey);
    }
    journal = loaded ? std::move(*loaded) : DecorationJournal{};
    RestoreAssets();
}

void DecorationManager::SaveGameState()
{
    const std::string text = Engine::ToJsonText(journal);
    Engine::PreferenceStore& store = Engine::PreferenceStore::Current();
    store.SetString(PrefsKey, text);
    store.Save();
    Engine::Log::Warning(text);
}

void DecorationManager::Reflect(Engine::TypeBuilder<DecorationManager>& type)
{
    type.Field("decorationAssetCollection", &DecorationManager::decorationAssetCollection)
        .Method("RestoreAssets", &DecorationManager::RestoreAssets)
        .Method("LoadGameState", &DecorationManager::LoadGameState)
        .Method("SaveGameState", &DecorationManager::SaveGameState);
}

} // namespace Modules::Game::DecorationSystem::Manager
