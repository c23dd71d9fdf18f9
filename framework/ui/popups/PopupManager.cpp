/*
 * Turns popup ids into live popups and follows them until they have slid out. Show finds the
 * template by id, clones it, passes the arguments to Init and subscribes to the popup's events:
 * its first frame triggers PopupBehaviour::Show, and the end of its slide-out triggers Remove,
 * which drops the list entry and destroys the object. The list of live popups is in order of
 * showing, and the queries and hide calls work from it. Template data is cached separately, so
 * looking up an id clones nothing.
 */
#include "framework/ui/popups/PopupManager.h"

#include "engine/content/Prefab.h"
#include "engine/core/Log.h"
#include "engine/reflection/FieldCodec.h"
#include "engine/scene/Scene.h"
#include "framework/ui/TemplateComponents.h"
#include "framework/ui/UiMessages.h"
#include "framework/ui/popups/PopupArgs.h"
#include "framework/ui/popups/PopupBehaviour.h"

#include <algorithm>

namespace Framework::UI::Popups {

const std::vector<PopupManager::Template>& PopupManager::GetTemplates() const
{
    // The cache is compared with popupPrefabs by length and then pointer by pointer, so an added,
    // removed, replaced or reordered prefab causes a rebuild. With three cached entries and a
    // fourth prefab added, the sizes 3 and 4 differ and everything is read again.
    bool isCurrent = templates.size() == popupPrefabs.size();
    for (size_t i = 0; isCurrent && i < templates.size(); ++i)
        isCurrent = templates[i].prefab == popupPrefabs[i];
    if (!isCurrent) {
        templates.clear();
        for (const auto& prefab : popupPrefabs) {
            // A null prefab or one without a popup at its root still gets an entry. Leaving it out
            // would make the two lengths differ and rebuild the cache on every call.
            Template entry{ prefab, false, {}, false };
            if (prefab) {
                if (auto popup = Modules::Framework::UI::TemplateComponents::ReadRoot<PopupBehaviour>(*prefab)) {
                    entry.isPopup = true;
                    entry.popupId = popup->popupId;
                    entry.allowMultiple = popup->allowMultiple;
                }
            }
            templates.push_back(std::move(entry));
        }
    }
    return templates;
}

// The result points into the cache, and a later rebuild invalidates it, so use it at once and do
// not keep it. When two templates share an id, the first in the list wins.
const PopupManager::Template* PopupManager::FindTemplate(const std::string& popupId) const
{
    // The isPopup test keeps entries without a popup, whose id stays empty, from matching an empty
    // id.
    for (const Template& entry : GetTemplates())
        if (entry.isPopup && entry.popupId == popupId)
            return &entry;
    return nullptr;
}

std::shared_ptr<const Engine::Prefab> PopupManager::FindPrefab(const std::string& popupId) const
{
    const Template* entry = FindTemplate(popupId);
    return entry ? entry->prefab : nullptr;
}

bool PopupManager::AllowMultiple(const std::string& popupId) const
{
    const Template* entry = FindTemplate(popupId);
    return entry && entry->allowMultiple;
}

void PopupManager::Show(const std::string& popupId, std::shared_ptr<PopupArgs> args)
{
    std::shared_ptr<const Engine::Prefab> prefab = FindPrefab(popupId);
    if (!prefab) {
        Engine::Log::Warning(Modules::Framework::UI::UiMessages::PopupPrefabNotFound(popupId));
        return;
    }
    Engine::Log::Info("Popup prefab found: " + popupId + " (" + prefab->GetPath() + ")");
    // Find also returns a popup that is still sliding out, so a single-copy popup cannot be shown
    // again until its slide-out has finished and Remove has run.
    if (!AllowMultiple(popupId) && Find(popupId)) {
        Engine::Log::Warning(Modules::Framework::UI::UiMessages::AllowMultiplePopupsFalse(popupId));
        return;
    }

    Engine::SceneObject& clone = GetScene().Instantiate(*prefab);
    PopupBehaviour* popup = clone.FindComponent<PopupBehaviour>();
    if (!popup) {
        Engine::Log::Warning(Modules::Framework::UI::UiMessages::MissingPopupBehaviour(popupId));
        GetScene().Destroy(clone);
        return;
    }
    // Init runs before the popup is in the list and before its first frame, so Find does not see
    // this popup yet and OnStart can rely on the arguments.
    popup->Init(std::move(args));

    // The popup may outlive the manager (a scene torn down in any order), so the reactions hold
    // references that read null once either is gone.
    Engine::Ref<PopupManager> self(this);
    LivePopup live{ Engine::Ref<PopupBehaviour>(popup), {}, {} };
    // Showing waits for the popup's first frame instead of happening here, so the slide begins
    // after OnStart has been reached.
    live.startSubscription = popup->onStartComplete.Subscribe([self](PopupBehaviour* const& started) {
        if (self && started)
            started->Show();
    });
    live.hideSubscription = popup->onHideComplete.Subscribe([self](PopupBehaviour* const& hidden) {
        if (PopupManager* manager = self.Get(); manager && hidden)
            manager->Remove(*hidden);
    });
    popups.push_back(std::move(live));
    onShowPopup.Invoke(Events::ShowPopupEvent(popupId));
}

void PopupManager::Remove(PopupBehaviour& popup)
{
    // Dropping the entry also ends its two subscriptions. The popup itself is destroyed
    // afterwards, as the comparison needs it alive.
    std::erase_if(popups, [&popup](const LivePopup& entry) { return entry.popup.Get() == &popup; });
    GetScene().Destroy(popup.GetSceneObject());
}

void PopupManager::Hide(const std::string& popupId)
{
    if (PopupBehaviour* popup = Find(popupId))
        popup->Hide();
}

void PopupManager::HideAll()
{
    // A copy: a popup without a wrapper leaves the list during its own Hide.
    for (PopupBehaviour* popup : GetPopups())
        popup->Hide();
}

PopupBehaviour* PopupManager::Find(const std::string& popupId) const
{
    // A popup destroyed by other means than Remove leaves an entry whose reference reads null;
    // such entries are skipped here and in the other queries.
    for (const LivePopup& entry : popups)
        if (PopupBehaviour* alive = entry.popup.Get(); alive && alive->popupId == popupId)
            return alive;
    return nullptr;
}

bool PopupManager::IsVisible(const std::string& popupId) const { return Find(popupId) != nullptr; }

PopupBehaviour* PopupManager::FindTopPopup() const
{
    // Goes from newest to oldest. If A and then B were shown and B is sliding out, the result is
    // A.
    for (auto entry = popups.rbegin(); entry != popups.rend(); ++entry)
        if (PopupBehaviour* alive = entry->popup.Get(); alive && !alive->IsHiding())
            return alive;
    return nullptr;
}

bool PopupManager::IsAnyPopupVisible() const
{
    // Counts popups that are sliding out too, so this can be true while FindTopPopup returns null.
    return std::any_of(popups.begin(), popups.end(), [](const LivePopup& entry) { return !entry.popup.IsNull(); });
}

std::vector<PopupBehaviour*> PopupManager::GetPopups() const
{
    std::vector<PopupBehaviour*> live;
    for (const LivePopup& entry : popups)
        if (PopupBehaviour* alive = entry.popup.Get())
            live.push_back(alive);
    return live;
}

void PopupManager::OnDestroy() { onShowPopup.RemoveAllListeners(); }

void PopupManager::Reflect(Engine::TypeBuilder<PopupManager>& type)
{
    type.Field("popupPrefabs", &PopupManager::popupPrefabs)
        .Field("onShowPopup", &PopupManager::onShowPopup)
        .Method("Show", &PopupManager::Show)
        .Method("Hide", &PopupManager::Hide)
        .Method("HideAll", &PopupManager::HideAll);
}

} // namespace Framework::UI::Popups
