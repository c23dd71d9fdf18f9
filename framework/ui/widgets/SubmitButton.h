#pragma once

#include "engine/core/Ref.h"
#include "framework/ui/widgets/BaseButton.h"

#include <string>

namespace Engine {
class Label;
}

namespace Modules::Framework::UI::Widgets::SubmitButton {

// A BaseButton with a caption label ("Play", "Continue").
//   {"type": "SubmitButton", "button": "@button", "textLabel": "@caption"}
class SubmitButton : public BaseButton::BaseButton {
public:
    static void Reflect(Engine::TypeBuilder<SubmitButton>& type);

    Engine::Ref<Engine::Label> textLabel;

    // Sets the caption, if there is a label.
    void SetText(const std::string& text);
};

} // namespace Modules::Framework::UI::Widgets::SubmitButton
