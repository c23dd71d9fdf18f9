/*
 * Keeps an arrow bobbing at a named control of the screen. Each placement finds the control, turns
 * its world corners into a target point and a scaled offset, and moves the arrow along that offset
 * by a cosine of the time since enabling. When no point is found the arrow is switched off, and
 * later placements go on looking.
 */
#include "game/tutorial/components/TutorialPointer.h"

#include "engine/core/Time.h"
#include "engine/reflection/FieldCodec.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransform.h"

#include <cmath>
#include <numbers>

namespace Modules::Game::Tutorial::Components {

void TutorialPointer::OnEnable()
{
    // Restarts the bob, so the arrow begins at its full offset each time the pointer is enabled.
    startTime = Engine::Time::GameTime();
    Place();
}

void TutorialPointer::OnLateUpdate() { Place(); }

bool TutorialPointer::FindTargetPoint(glm::vec2& point, glm::vec2& step) const
{
    Engine::SceneObject* control = target.Get();
    // The cached control is used while it is active in the hierarchy. Otherwise the names are
    // searched again, so an object that takes over the name is picked up.
    if (!control || !control->IsActiveInHierarchy()) {
        control = targetName.empty() ? nullptr : GetScene().FindObjectByName(targetName);
        if (control && !targetChildName.empty())
            control = control->FindChild(targetChildName);
        // A null result is stored too, which makes the next call search again.
        target = control;
    }
    if (!control || !control->IsActiveInHierarchy())
        return false;
    auto* rect = control->FindComponent<Engine::RectTransform>();
    if (!rect)
        return false;
    const auto corners = rect->GetWorldCorners(); // lower left, upper left, upper right, lower right
    const glm::vec2 lowerLeft(corners[0]);
    const glm::vec2 right = glm::vec2(corners[3]) - lowerLeft;
    const glm::vec2 up = glm::vec2(corners[1]) - lowerLeft;
    // The control's canvas units in overlay pixels, so the offset keeps its look at any screen size.
    const glm::vec2 size = rect->GetSize();
    // A control 200 units wide that spans 300 pixels gives 1.5, so an offset of (0, 40) becomes
    // (0, 60). A width of zero falls back to 1 and avoids the division.
    const float scale = size.x > 0.0f ? glm::length(right) / size.x : 1.0f;
    // The anchor runs along the control's own edges: (0.5, 1) is the middle of its upper edge.
    point = lowerLeft + right * targetAnchor.x + up * targetAnchor.y;
    step = offset * scale;
    return true;
}

void TutorialPointer::Place()
{
    Engine::SceneObject* finger = arrow.Get();
    if (!finger)
        return;
    glm::vec2 point, step;
    const bool isShown = FindTargetPoint(point, step);
    if (finger->IsActiveSelf() != isShown)
        finger->SetActive(isShown);
    // point and step are only set when FindTargetPoint returns true, so nothing below may run
    // without it.
    if (!isShown)
        return;
    // A zero or negative duration becomes one second, as the next line divides by it.
    const double seconds = bobSeconds > 0.0f ? bobSeconds : 1.0f;
    const double phase = std::fmod(Engine::Time::GameTime() - startTime, seconds) / seconds;
    // Runs from 0 up to bobHeight and back. With the defaults, 0.4 seconds is phase 0.5, the
    // cosine is -1 and bob is 0.25, so a step of 60 pixels shrinks to 45.
    const float bob = bobHeight * 0.5f * (1.0f - static_cast<float>(std::cos(phase * 2.0 * std::numbers::pi)));
    Engine::Transform& transform = finger->GetTransform();
    const glm::vec3 at = transform.GetPosition();
    // Only x and y follow the control; the arrow keeps its depth.
    transform.SetPosition(glm::vec3(point + step * (1.0f - bob), at.z));
}

void TutorialPointer::Reflect(Engine::TypeBuilder<TutorialPointer>& type)
{
    type.Field("targetName", &TutorialPointer::targetName)
        .Field("targetChildName", &TutorialPointer::targetChildName)
        .Field("arrow", &TutorialPointer::arrow)
        .Field("targetAnchor", &TutorialPointer::targetAnchor)
        .Field("offset", &TutorialPointer::offset)
        .Field("bobHeight", &TutorialPointer::bobHeight)
        .Field("bobSeconds", &TutorialPointer::bobSeconds);
}

} // namespace Modules::Game::Tutorial::Components
