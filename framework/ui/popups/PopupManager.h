#pragma once

#include "engine/core/Ref.h"
#include "engine/events/Event.h"
#include "engine/scene/Component.h"
#include "framework/ui/popups/events/ShowPopupEvent.h"

#include <memory>
#include <string>
#include <vector>

namespace Engine {
class Prefab;
template <class T>
class TypeBuilder;
} // namespace Engine

namespace Framework::UI::Popups {

class PopupArgs;
class PopupBehaviour;

// Creates popups from their templates by id and keeps the list of live ones, from Show until their
// slide-out has finished.
//   {"type": "PopupManager", "popupPrefabs": ["ui/popups/settings.prefab.json", ...]}
class PopupManager : public Engine::Component {
public:
    Engine::Event<Events::ShowPopupEvent> onShowPopup; // after a popup was created

    // Clones one more popup at the top level of the scene and calls its Init at once; it slides in
    // from its first frame on. Warns and does nothing for an unknown id, or for a second copy of a
    // popup that does not allow multiples.
    void Show(const std::string& popupId, std::shared_ptr<PopupArgs> args = nullptr);
    // Calls Hide on the first live popup with the id, if any.
    void Hide(const std::string& popupId);
    // Calls Hide on every popup live at the time of the call.
    void HideAll();
    PopupBehaviour* Find(const std::string& popupId) const;
    bool IsVisible(const std::string& popupId) const;
    // The popup shown last that is not sliding out yet (the one the player sees on top), or null.
    PopupBehaviour* FindTopPopup() const;
    // The map camera ignores drags while this is true.
    bool IsAnyPopupVisible() const;
    // False when no template has the id, else the template's allowMultiple.
    bool AllowMultiple(const std::string& popupId) const;
    std::shared_ptr<const Engine::Prefab> FindPrefab(const std::string& popupId) const;
    // The live popups in order of showing.
    std::vector<PopupBehaviour*> GetPopups() const;

    static void Reflect(Engine::TypeBuilder<PopupManager>& type);

protected:
    void OnDestroy() override;

private:
    struct Template {
        std::shared_ptr<const Engine::Prefab> prefab;
        bool isPopup = false; // the root carries a PopupBehaviour
        std::string popupId;
        bool allowMultiple = false;
    };
    const Template* FindTemplate(const std::string& popupId) const;
    const std::vector<Template>& GetTemplates() const;
    void Remove(PopupBehaviour& popup);

    std::vector<std::shared_ptr<const Engine::Prefab>> popupPrefabs;
    // A live popup with the manager's reactions to its start and its slide-out; they end with the entry.
    struct LivePopup {
        Engine::Ref<PopupBehaviour> popup;
        Engine::Subscription startSubscription;
        Engine::Subscription hideSubscription;
    };
    std::vector<LivePopup> popups;
    // What popupPrefabs say about their popups, read once; rebuilt if the list changes.
    mutable std::vector<Template> templates;
};

} // namespace Framework::UI::Popups
