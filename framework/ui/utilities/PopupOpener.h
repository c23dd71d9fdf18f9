#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

#include <string>

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Framework::UI::Popups {
class PopupManager;
}

namespace Modules::Framework::UI::Utilities {

// Shows a popup through the scene's popup manager. A popup template cannot name the manager (it
// lives in the scene, outside the template), so a button inside a popup that opens the next popup
// calls this instead:
//   {"type": "PopupOpener", "id": "opener", "popupId": "gallery_note"}
//   "onClick": [{"target": "@opener", "method": "Open"}]
class PopupOpener : public Engine::Component {
public:
    static void Reflect(Engine::TypeBuilder<PopupOpener>& type);

    std::string popupId;

    // Shows popupId; warns when the scene has no popup manager.
    void Open();
    void OpenPopup(const std::string& id);

protected:
    void OnCreate() override;

private:
    Engine::Ref<::Framework::UI::Popups::PopupManager> popupManager;
};

} // namespace Modules::Framework::UI::Utilities
