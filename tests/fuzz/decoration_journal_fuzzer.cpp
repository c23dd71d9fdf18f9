// Feeds arbitrary text to the decoration manager as if it were the stored journal, loads a small
// village from it and checks what comes out: every decoration shows exactly the look its variant id
// names, within its looks, at a finite place; an authored decoration that no entry removes is still
// there; and the journal the manager saves reads back as the same journal.

#include "support/DecorationTestContent.h"

#include "app/RegisterTypes.h"
#include "engine/content/ContentLibrary.h"
#include "engine/content/Prefab.h"
#include "engine/core/Log.h"
#include "engine/json/Records.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/Scene.h"
#include "engine/store/PreferenceStore.h"
#include "game/decoration/components/DecorationAsset.h"
#include "game/decoration/components/DecorationComponent.h"
#include "game/decoration/data_objects/DecorationJournalJson.h"
#include "game/decoration/manager/DecorationManager.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <unistd.h>

namespace {

using Modules::Game::DecorationSystem::Components::DecorationAsset;
using Modules::Game::DecorationSystem::DataObjects::DecorationJournal;
using Modules::Game::DecorationSystem::DataObjects::DecorationOperationType;
using Modules::Game::DecorationSystem::Manager::DecorationManager;
using Testing::Decoration::DecorationRecipe;
using Testing::Decoration::VariantRecipe;

void Require(bool condition, const char* what)
{
    if (!condition) {
        std::fprintf(stderr, "decoration invariant broken: %s\n", what);
        std::abort();
    }
}

void Write(const std::filesystem::path& path, const std::string& text)
{
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path) << text;
}

// The authored decorations of the village: ids the journal may name.
const std::set<std::string> AuthoredIds = { "bench", "well", "bare" };

struct Fixture {
    std::filesystem::path contentRoot;
    std::unique_ptr<Engine::PreferenceStore> store;
    std::unique_ptr<Engine::ContentLibrary> content;
    std::unique_ptr<Engine::Runtime> runtime;
    Engine::Scene* scene = nullptr;
    std::shared_ptr<const Engine::Prefab> village;

    Fixture()
    {
        Engine::Log::SetStderrEnabled(false);
        Lanternbrook::RegisterAllTypes();
        contentRoot = std::filesystem::temp_directory_path() / ("lanternbrook-deco-fuzz-" + std::to_string(::getpid()));
        DecorationRecipe bed;
        bed.objectName = "FlowerBed";
        bed.decorationId = "";
        bed.decorationAssetId = "FlowerBed";
        Write(contentRoot / "decorations/FlowerBed.prefab.json", Testing::Decoration::DecorationPrefab(bed));
        DecorationRecipe empty = bed;
        empty.objectName = "Nothing";
        empty.decorationAssetId = "Nothing";
        empty.variants.clear();
        Write(contentRoot / "decorations/Nothing.prefab.json", Testing::Decoration::DecorationPrefab(empty));
        Write(contentRoot / "decorations/Collection.json", R"({"type": "DecorationAssetCollection",
            "assets": ["decorations/FlowerBed.prefab.json", "decorations/Nothing.prefab.json"]})");
        DecorationRecipe bench;
        DecorationRecipe well;
        well.objectName = "Well";
        well.decorationId = "well";
        well.variants = { VariantRecipe{ 2 }, VariantRecipe{ 0, false } };
        DecorationRecipe bare = empty;
        bare.objectName = "Bare";
        bare.decorationId = "bare";
        Write(contentRoot / "village.prefab.json",
              R"({"root": {"name": "MapRoot", "children": [)" + Testing::Decoration::DecorationObject(bench) + ", " +
                  Testing::Decoration::DecorationObject(well) + ", " + Testing::Decoration::DecorationObject(bare) +
                  R"(, {"name": "Decorations", "components": [{"type": "DecorationManager",
                       "decorationAssetCollection": "decorations/Collection.json"}]}]}})");

        store = Engine::OpenPreferenceStore(":memory:").store;
        Engine::PreferenceStore::SetCurrent(store.get());
        content = std::make_unique<Engine::ContentLibrary>(contentRoot);
        Engine::ContentLibrary::SetCurrent(content.get());
        runtime = std::make_unique<Engine::Runtime>();
        scene = &runtime->CreateScene("fuzz");
        village = content->Load<Engine::Prefab>("village.prefab.json");
        // Everything is read (the village refers to the collection and its templates): the folder
        // can go at once, as the fixture itself lives until the process ends.
        std::error_code error;
        std::filesystem::remove_all(contentRoot, error);
    }

    // A fresh start of the game: nothing but the authored village, then the load.
    DecorationManager& Start()
    {
        for (Engine::SceneObject* root : scene->GetRoots())
            scene->Destroy(*root);
        runtime->StepFrame();
        scene->Instantiate(*village);
        DecorationManager* manager = scene->FindFirst<DecorationManager>();
        Require(manager != nullptr, "the manager is there");
        manager->LoadGameState();
        runtime->StepFrame(); // removals take effect, clones run their first frame
        return *manager;
    }
};

void CheckVillage(const Fixture& fixture, const DecorationJournal& journal)
{
    std::set<std::string> removed;
    for (const auto& item : journal)
        if (item.operationType == DecorationOperationType::Destroy)
            removed.insert(item.decorationId);
    std::set<std::string> present;
    for (DecorationAsset* asset : fixture.scene->FindAll<DecorationAsset>()) {
        present.insert(asset->decorationId);
        const int count = static_cast<int>(asset->decorationVariants.size());
        Require(asset->GetVariantId() >= 0 && asset->GetVariantId() <= std::max(count - 1, 0), "variant id in range");
        for (int i = 0; i < count; ++i)
            Require(asset->decorationVariants[static_cast<size_t>(i)]->GetSceneObject().IsActiveSelf() ==
                        (i == asset->GetVariantId()),
                    "exactly the look of the variant id is shown");
        const glm::vec3 position = asset->GetTransform().GetPosition();
        Require(std::isfinite(position.x) && std::isfinite(position.y) && std::isfinite(position.z), "a finite place");
    }
    for (const std::string& id : AuthoredIds)
        if (!removed.count(id))
            Require(present.count(id) == 1, "an authored decoration nothing removes stays");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // Never destroyed: at exit the engine's object table may already be gone, and tearing the scene
    // down then would read freed memory.
    static Fixture& fixture = *new Fixture;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    fixture.store->SetString(DecorationManager::PrefsKey, text);

    const std::optional<DecorationJournal> parsed = Engine::FromJsonText<DecorationJournal>(text, Engine::ReadMode::Strict);
    DecorationManager& manager = fixture.Start();
    Require(manager.journal.Count() == (parsed ? parsed->Count() : 0), "the journal is the stored one or empty");
    CheckVillage(fixture, manager.journal);

    // What the manager saves reads back as the same journal, and loading it again builds the same
    // village without complaint about the journal itself.
    manager.SaveGameState();
    const std::string saved = *fixture.store->FindString(DecorationManager::PrefsKey);
    const std::optional<DecorationJournal> reread = Engine::FromJsonText<DecorationJournal>(saved, Engine::ReadMode::Strict);
    Require(reread && reread->Count() == manager.journal.Count(), "a saved journal reads back whole");
    Require(Engine::ToJsonText(*reread) == saved, "a saved journal reads back unchanged");
    DecorationManager& again = fixture.Start();
    Require(again.journal.Count() == reread->Count(), "the saved journal loads");
    CheckVillage(fixture, again.journal);
    return 0;
}
