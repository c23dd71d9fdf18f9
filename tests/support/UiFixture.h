#pragma once

#include "support/RuntimeFixture.h"

#include "engine/input/Input.h"
#include "engine/platform/Screen.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

#include <string>

namespace Testing {

// A 1280 x 720 screen with an overlay canvas at the design size and an event system, fed by the
// input queue. Screen points are pixels from the top left, y down, as Input takes them.
class UiFixture : public RuntimeFixture {
protected:
    UiFixture()
    {
        Engine::Screen::SetSize(1280, 720);
        Engine::Input::Install(GetRuntime());
        canvasObject = &GetScene().CreateObject("Canvas");
        canvas = &canvasObject->AddComponent<Engine::Canvas>();
        eventSystem = &GetScene().CreateObject("EventSystem").AddComponent<Engine::EventSystem>();
    }
    ~UiFixture() override
    {
        Engine::Input::Reset();
        Engine::Screen::SetSize(1280, 720);
    }

    // A box of the given size whose centre sits at a screen point (pixels, y down), under `parent`
    // (the canvas when null).
    Engine::Image& AddBox(const std::string& name, glm::vec2 screenCentre, glm::vec2 size,
                          Engine::SceneObject* parent = nullptr)
    {
        Engine::SceneObject& object = GetScene().CreateObject(name, parent ? parent : canvasObject);
        auto& rect = object.AddComponent<Engine::RectTransform>();
        rect.SetSizeDelta(size);
        if (!parent) {
            // The canvas is the screen: its centre is (640, 360) on the screen, y flipped.
            rect.SetAnchoredPosition({ screenCentre.x - 640.0f, 360.0f - screenCentre.y });
        }
        return object.AddComponent<Engine::Image>();
    }

    void Tap(glm::vec2 point) { Tap(point, point); }
    // Presses at one point and releases at another, one frame each.
    void Tap(glm::vec2 down, glm::vec2 up)
    {
        Engine::Input::PointerDown(down.x, down.y);
        Step();
        Engine::Input::PointerUp(up.x, up.y);
        Step();
    }

    Engine::SceneObject* canvasObject = nullptr;
    Engine::Canvas* canvas = nullptr;
    Engine::EventSystem* eventSystem = nullptr;
};

} // namespace Testing
