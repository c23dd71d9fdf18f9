/*
 * Creates screens on demand from a list of prefabs and switches between them. Show looks for a
 * live screen with the id, otherwise clones the matching prefab and initialises it, then shows
 * that screen and hides the others. Ids come from a cached table of the prefabs' root components,
 * and created screens are held by references that may go null, so lookups skip the dead ones.
 */
#include "framework/ui/screens/ScreenManager.h"

#include "engine/content/Prefab.h"
#include "engine/core/Log.h"
#include "engine/reflection/FieldCodec.h"
#include "engine/scene/Scene.h"
#include "framework/ui/TemplateComponents.h"
#include "framework/ui/UiMessages.h"
#include "framework/ui/screens/ScreenArgs.h"
#include "framework/ui/screens/ScreenBehaviour.h"

namespace Modules::Framework::UI::Screens {

const std::vector<ScreenManager::Template>& ScreenManager::GetTemplates() const
{
    // The table is current only if it names the same prefabs in the same order; the check compares
    // the prefab references, not their contents.
    bool isCurrent = templates.size() == screenPrefabs.size();
    for (size_t i = 0; isCurrent && i < templates.size(); ++i)
        isCurrent = templates[i].prefab == screenPrefabs[i];
    if (!isCurrent) {
        templates.clear();
        for (const auto& prefab : screenPrefabs) {
            // Null prefabs and prefabs without a screen get an entry too. Three prefabs with one
            // null still give three entries; leaving one out would make the sizes differ and
            // rebuild the table on every call.
            Template entry{ prefab, false, {} };
            if (prefab) {
                if (auto screen = TemplateComponents::ReadRoot<ScreenBehaviour>(*prefab)) {
                    entry.isScreen = true;
                    entry.screenId = screen->screenId;
                }
            }
            templates.push_back(std::move(entry));
        }
    }
    return templates;
}

void ScreenManager::Show(const std::string& screenId, std::shared_ptr<ScreenArgs> args)
{
    // The args reach Init only when this call creates the screen; for an existing one they are
    // ignored. If creation fails, the loop below still hides the live screens.
    if (!Find(screenId))
        if (ScreenBehaviour* created = Create(screenId))
            created->Init(std::move(args));
    // Every created screen, in creation order: the one asked for shows, the others hide.
    for (ScreenBehaviour* screen : GetScreens()) {
        if (screen->screenId == screenId)
            screen->Show();
        else
            screen->Hide();
    }
}

void ScreenManager::Hide(const std::string& screenId)
{
    // An id that was never created is ignored, and no other screen is shown instead.
    if (ScreenBehaviour* screen = Find(screenId))
        screen->Hide();
}

ScreenBehaviour* ScreenManager::Find(const std::string& screenId) const
{
    // The first live match in creation order wins; a destroyed screen is passed over, so the next
    // Show creates it anew.
    for (const auto& screen : screens)
        if (ScreenBehaviour* alive = screen.Get(); alive && alive->screenId == screenId)
            return alive;
    return nullptr;
}

std::shared_ptr<const Engine::Prefab> ScreenManager::FindPrefab(const std::string& screenId) const
{
    for (const Template& entry : GetTemplates())
        if (entry.isScreen && entry.screenId == screenId)
            return entry.prefab;
    return nullptr;
}

ScreenBehaviour* ScreenManager::Create(const std::string& screenId)
{
    std::shared_ptr<const Engine::Prefab> prefab = FindPrefab(screenId);
    if (!prefab) {
        Engine::Log::Warning(UiMessages::MissingScreenPrefab(screenId));
        return nullptr;
    }
    Engine::SceneObject& clone = GetScene().Instantiate(*prefab);
    ScreenBehaviour* screen = clone.FindComponent<ScreenBehaviour>();
    if (!screen) {
        Engine::Log::Warning(UiMessages::MissingScreenBehaviour(screenId));
        // The clone is already in the scene, so it is removed again when it turns out to have no
        // screen.
        GetScene().Destroy(clone);
        return nullptr;
    }
    // Registering here lets the loop in Show reach the new screen; Init is left to the caller.
    screens.emplace_back(screen);
    return screen;
}

std::vector<ScreenBehaviour*> ScreenManager::GetScreens() const
{
    // The list is a copy, so a screen created while Show walks it does not disturb the loop.
    std::vector<ScreenBehaviour*> live;
    for (const auto& screen : screens)
        if (ScreenBehaviour* alive = screen.Get())
            live.push_back(alive);
    return live;
}

void ScreenManager::Reflect(Engine::TypeBuilder<ScreenManager>& type)
{
    type.Field("screenPrefabs", &ScreenManager::screenPrefabs)
        .Method("Show", &ScreenManager::Show)
        .Method("Hide", &ScreenManager::Hide);
}

} // namespace Modules::Framework::UI::Screens
