/*
 * Slides a popup's wrapper in and out and reports each stage through events. The first frame
 * raises onStartComplete, whose listener is expected to call Show; Show and Hide each start a
 * tween, and its completion raises onShowComplete or onHideComplete. Without a wrapper both events
 * are raised inside the call itself, so callers must be ready for either timing.
 */
#include "framework/ui/popups/PopupBehaviour.h"

#include "engine/platform/Screen.h"
#include "engine/reflection/FieldCodec.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tweens.h"
#include "framework/ui/popups/PopupArgs.h"

namespace Framework::UI::Popups {
namespace {

// How far above the popup the wrapper starts its slide in, and where it slides out to, in screen
// heights: far enough to be off the screen at any resolution, as UI world positions are pixels.
constexpr float ShowStartHeights = 1.2f;
constexpr float HideEndHeights = 2.0f;

} // namespace

// Ignores its arguments, so a popup that takes none need not override it.
void PopupBehaviour::Init(std::shared_ptr<PopupArgs>) {}

void PopupBehaviour::OnStart() { onStartComplete.Invoke(this); }

void PopupBehaviour::OnDestroy()
{
    onStartComplete.RemoveAllListeners();
    onShowComplete.RemoveAllListeners();
    onHideComplete.RemoveAllListeners();
}

void PopupBehaviour::Show()
{
    // Cleared first, so a popup shown again after a Hide counts once more in
    // PopupManager::FindTopPopup.
    isHiding = false;
    Engine::SceneObject* slider = wrapper.Get();
    if (!slider) {
        onShowComplete.Invoke(this);
        return;
    }
    const float y = GetTransform().GetPosition().y;
    const float screenHeight = static_cast<float>(Engine::Screen::GetHeight());
    Engine::Transform& transform = slider->GetTransform();
    // Must be read before the wrapper is moved below, and just once: on a later Show the wrapper
    // may be off the screen or in mid-slide.
    if (!wrapperHomeY)
        wrapperHomeY = transform.GetPosition().y;
    const float home = *wrapperHomeY;
    glm::vec3 start = transform.GetPosition();
    // With a screen 1000 pixels high and the popup at y 500, the slide starts at 500 + 1.2 * 1000
    // = 1700.
    start.y = y + ShowStartHeights * screenHeight;
    transform.SetPosition(start);
    // The popup may be destroyed before the tween ends; the reference then reads null and no event
    // is raised.
    Engine::Ref<PopupBehaviour> self(this);
    Engine::Tweens::MoveY(*slider, home, showAnimationDuration).SetEasing(easeShow).OnComplete([self] {
        if (PopupBehaviour* popup = self.Get())
            popup->onShowComplete.Invoke(popup);
    });
}

bool PopupBehaviour::Back()
{
    Hide();
    return true;
}

void PopupBehaviour::Hide()
{
    isHiding = true;
    Engine::SceneObject* slider = wrapper.Get();
    if (!slider) {
        // The manager's listener removes the popup during this call, so nothing after it may use
        // the popup.
        onHideComplete.Invoke(this);
        return;
    }
    const float y = GetTransform().GetPosition().y;
    const float screenHeight = static_cast<float>(Engine::Screen::GetHeight());
    Engine::Ref<PopupBehaviour> self(this);
    // Starts from wherever the wrapper is now, so a Hide during the slide-in is allowed.
    Engine::Tweens::MoveY(*slider, y + HideEndHeights * screenHeight, hideAnimationDuration)
        .SetEasing(easeHide)
        .OnComplete([self] {
            if (PopupBehaviour* popup = self.Get())
                popup->onHideComplete.Invoke(popup);
        });
}

void PopupBehaviour::Reflect(Engine::TypeBuilder<PopupBehaviour>& type)
{
    type.Field("popupId", &PopupBehaviour::popupId)
        .Field("allowMultiple", &PopupBehaviour::allowMultiple)
        .Field("wrapper", &PopupBehaviour::wrapper)
        .Field("showAnimationDuration", &PopupBehaviour::showAnimationDuration)
        .Field("hideAnimationDuration", &PopupBehaviour::hideAnimationDuration)
        .Field("easeShow", &PopupBehaviour::easeShow)
        .Field("easeHide", &PopupBehaviour::easeHide)
        .Field("onStartComplete", &PopupBehaviour::onStartComplete)
        .Field("onShowComplete", &PopupBehaviour::onShowComplete)
        .Field("onHideComplete", &PopupBehaviour::onHideComplete)
        .Method("Show", &PopupBehaviour::Show)
        .Method("Hide", &PopupBehaviour::Hide);
}

} // namespace Framework::UI::Popups
