#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

#include <glm/glm.hpp>

#include <string>

namespace Engine {
class SceneObject;
template <class T>
class TypeBuilder;
} // namespace Engine

namespace Modules::Game::Tutorial::Components {

// The finger of a hint: it keeps `arrow` at a point of a control of the screen, found by the
// control's object name, so it follows the control wherever the screen lays it out. While no such
// control is shown the arrow is hidden (the hint's text still tells the player what to do).
//   {"type": "TutorialPointer", "targetName": "DreamBoardButton", "arrow": "@finger",
//    "targetAnchor": [0.5, 1], "offset": [0, 40]}
// With targetChildName the finger points at that child of the named object instead (the start
// button of one entry of a list). targetAnchor is the point of the control's rectangle (0..1 on each axis); offset moves the arrow
// from there in canvas units of the control's canvas, and the arrow bobs along it.
class TutorialPointer : public Engine::Component {
public:
    std::string targetName;
    std::string targetChildName; // a control inside the named object (a list entry's button); empty: the object itself
    Engine::Ref<Engine::SceneObject> arrow;
    glm::vec2 targetAnchor{ 0.5f, 1.0f };
    glm::vec2 offset{ 0.0f, 40.0f };
    float bobHeight = 0.25f; // share of the offset the arrow moves back and forth
    float bobSeconds = 0.8f; // one bob

    // Where the arrow points now (overlay pixels), or nothing when the control is not shown.
    bool FindTargetPoint(glm::vec2& point, glm::vec2& step) const;
    // Places the arrow on its control now, or hides it.
    void Place();

    static void Reflect(Engine::TypeBuilder<TutorialPointer>& type);

protected:
    void OnEnable() override;
    void OnLateUpdate() override;

private:
    mutable Engine::Ref<Engine::SceneObject> target;
    double startTime = 0.0;
};

} // namespace Modules::Game::Tutorial::Components
