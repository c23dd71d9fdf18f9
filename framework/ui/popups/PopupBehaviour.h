#pragma once

#include "engine/core/Ref.h"
#include "engine/events/Event.h"
#include "engine/scene/Component.h"
#include "engine/tween/Easing.h"

#include <memory>
#include <optional>
#include <string>

namespace Engine {
class SceneObject;
template <class T>
class TypeBuilder;
} // namespace Engine

namespace Framework::UI::Popups {

class PopupArgs;

// A dialog that slides in over the screen. The PopupManager clones it, calls Init, and shows it when
// its first frame raises onStartComplete; Hide slides it out and onHideComplete lets the manager
// destroy it. The wrapper is the part that slides (its Transform's world y; a RectTransform takes
// the move over); without one the popup appears and goes at once.
//
// A derived popup that overrides OnStart calls the base first, or it never slides in.
class PopupBehaviour : public Engine::Component {
public:
    std::string popupId;
    bool allowMultiple = false;
    Engine::Ref<Engine::SceneObject> wrapper;
    float showAnimationDuration = 0.8f;
    float hideAnimationDuration = 0.5f;
    Engine::Easing easeShow = Engine::Easing::OutBounce;
    Engine::Easing easeHide = Engine::Easing::InBounce;

    // Each is raised with the popup.
    Engine::Event<PopupBehaviour*> onStartComplete; // its first frame
    Engine::Event<PopupBehaviour*> onShowComplete;  // the slide-in has finished
    Engine::Event<PopupBehaviour*> onHideComplete;  // the slide-out has finished

    virtual void Init(std::shared_ptr<PopupArgs> args);
    // Slides the wrapper in from 1.2 screen heights above the popup's own height back to where it
    // was before the first slide, then raises onShowComplete.
    virtual void Show();
    // Slides the wrapper out to 2 screen heights above the popup's own height, then raises
    // onHideComplete. Calling it again while sliding out starts another slide-out to the same place.
    virtual void Hide();
    // The back key (Escape on a desktop): what dismissing this popup means, by default closing it.
    // A popup that must be answered returns false and stays.
    virtual bool Back();
    // Hide was called: the popup is sliding out (or gone).
    bool IsHiding() const { return isHiding; }

    static void Reflect(Engine::TypeBuilder<PopupBehaviour>& type);

protected:
    void OnStart() override;
    void OnDestroy() override;

private:
    // The wrapper's world y before the first slide-in. A later Show (after a Hide, or during the
    // slide) returns here too, rather than to wherever the wrapper happens to be mid-slide.
    std::optional<float> wrapperHomeY;
    bool isHiding = false;
};

} // namespace Framework::UI::Popups
