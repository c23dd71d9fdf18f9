#include "game/decoration/manager/DecorationManager.h"

#include "engine/content/Prefab.h"
#include "engine/core/Log.h"
#include "engine/reflection/FieldCodec.h"
#include "engine/scene/Scene.h"
#include "engine/store/PreferenceStore.h"
#include "engine/store/UnreadableValues.h"
#include "framework/game_state/GameStateMessages.h"
#include "game/decoration/DecorationMessages.h"
#include "game/decoration/components/DecorationAsset.h"
#include "game/decoration/data_objects/DecorationAssetCollection.h"
#include "game/decoration/data_objects/DecorationJournalJson.h"

#include <cmath>
#include <string>
#include <unordered_map>
#include <unordered_set>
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
    // A coordinate that is not a number would be stored as null and make the whole journal unreadable
    // on the next start; such a decoration is recorded at the origin instead.
    const glm::vec2 position = asset.GetPosition();
    const auto finite = [](float value) { return std::isfinite(value) ? value : 0.0f; };
    return DecorationJournalItem{ asset.decorationId, asset.decorationAssetId, operation, asset.GetVariantId(), { finite(position.x), finite(position.y) }, {} };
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

// The decorations a replay moved or restyled. A decoration's looks are switched and its details
// sorted once, after the last item: a long journal restyles the same decoration hundreds of times,
// and only where it ends up can be seen (nothing is drawn or animated during the replay).
class PendingRestyles {
public:
    void Restyle(DecorationAsset& asset, const DecorationJournalItem& item)
    {
        Engine::Transform& transform = asset.GetTransform();
        // A stored position out of every sensible range must not carry the decoration to infinity.
        if (std::isfinite(item.position.x) && std::isfinite(item.position.y))
            transform.SetPosition({ item.position.x, item.position.y, transform.GetPosition().z });
        asset.SetVariantId(item.variantId);
        if (touched.insert(&asset).second)
            order.emplace_back(&asset);
    }

    void Finish()
    {
        for (const Engine::Ref<DecorationAsset>& entry : order)
            if (DecorationAsset* asset = entry.Get(); asset && IsLive(*asset)) {
                asset->UpdateVariant();
                asset->SortDetailDepths();
            }
    }

private:
    std::unordered_set<const DecorationAsset*> touched; // nothing is freed during a replay
    std::vector<Engine::Ref<DecorationAsset>> order;
};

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
    PendingRestyles restyles;
    for (const DecorationJournalItem& item : journal) {
        switch (item.operationType) {
        case DecorationOperationType::Change:
            if (DecorationAsset* asset = index.Find(item.decorationId))
                restyles.Restyle(*asset, item);
            break;
        case DecorationOperationType::Destroy:
            if (DecorationAsset* asset = index.Find(item.decorationId))
                scene.Destroy(asset->GetSceneObject());
            break;
        case DecorationOperationType::Spawn: {
            std::shared_ptr<const Engine::Prefab> prefab =
                decorationAssetCollection ? decorationAssetCollection->FindById(item.decorationAssetId) : nullptr;
            if (!prefab) {
                Engine::Log::Warning(DecorationMessages::MissingDecorationAsset(item.decorationAssetId));
                break;
            }
            Engine::SceneObject& clone = scene.Instantiate(*prefab);
            DecorationAsset* asset = clone.FindComponent<DecorationAsset>();
            if (!asset) // the collection only answers templates whose root carries one
                break;
            if (!item.objectName.empty())
                clone.SetName(item.objectName);
            asset->decorationId = item.decorationId;
            restyles.Restyle(*asset, item);
            index.Add(*asset);
            break;
        }
        default:
            // An operation this game does not know (a damaged or newer save): skipped and kept.
            break;
        }
    }
    restyles.Finish();
}

void DecorationManager::LoadGameState()
{
    Engine::PreferenceStore& store = Engine::PreferenceStore::Current();
    std::optional<DecorationJournal> loaded;
    if (const auto text = Engine::FindStoredText(store, PrefsKey)) {
        Engine::Log::Info(DecorationMessages::LoadedJournal(*text));
        loaded = Engine::FromJsonText<DecorationJournal>(*text, Engine::ReadMode::Strict);
        if (!loaded) {
            Engine::Log::Warning(Framework::GameState::GameStateMessages::FailedToDeserialize(PrefsKey));
            Engine::KeepUnreadableValue(store, PrefsKey, "not a readable decoration journal");
        }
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
