/*
 * Turns digit keys into the choose-option popup while the runtime has developer keys enabled.
 * OnUpdate matches a pressed digit to a name in targetNames and passes it to OpenChooseOption,
 * which finds the decoration and gives the popup its asset and two callbacks. Both managers are
 * looked up once at start and checked again at each use.
 */
#include "game/decoration/DecorationDeveloperKeys.h"

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/reflection/FieldCodec.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/Scene.h"
#include "framework/game_state/GameStateManager.h"
#include "framework/ui/popups/PopupManager.h"
#include "game/decoration/DecorationMessages.h"
#include "game/decoration/components/DecorationAsset.h"
#include "game/decoration/ui/popups/deco_choose_option/DecoChooseOptionPopupArgs.h"

#include <algorithm>
#include <memory>

namespace Modules::Game::DecorationSystem {

namespace {

constexpr const char* PopupId = "deco_choose_option";

} // namespace

void DecorationDeveloperKeys::OnStart()
{
    popupManager = GetScene().FindFirst<::Framework::UI::Popups::PopupManager>();
    gameStateManager = GetScene().FindFirst<Framework::GameState::Managers::GameStateManager>();
}

void DecorationDeveloperKeys::OnUpdate()
{
    const Engine::Runtime* runtime = Engine::Runtime::FindCurrent();
    if (!runtime || !runtime->AreDeveloperKeysEnabled())
        return;
    // With 12 names only the first 9 get a key; with none the loop does not run.
    const size_t count = std::min<size_t>(targetNames.size(), 9);
    for (size_t i = 0; i < count; ++i) {
        // Relies on the digit keys having consecutive values: i = 2 gives Digit1 + 2, the key 3,
        // and opens targetNames[2].
        const auto key = static_cast<Engine::Key>(static_cast<int>(Engine::Key::Digit1) + static_cast<int>(i));
        if (Engine::Input::WasKeyPressedThisFrame(key))
            OpenChooseOption(targetNames[i]);
    }
}

bool DecorationDeveloperKeys::OpenChooseOption(const std::string& targetName)
{
    ::Framework::UI::Popups::PopupManager* popups = popupManager.Get();
    if (!popups || popups->IsVisible(PopupId))
        return false;
    Engine::SceneObject* target = GetScene().FindObjectByName(targetName);
    Components::DecorationAsset* asset = target ? target->FindComponent<Components::DecorationAsset>() : nullptr;
    if (!asset) {
        Engine::Log::Warning(DecorationMessages::TargetMissingDecoAsset(targetName));
        return false;
    }
    auto args = std::make_shared<UI::Popups::DecoChooseOption::DecoChooseOptionPopupArgs>();
    args->decorationAsset = asset;
    // The callbacks can run long after this call returns, so they hold a reference they can test
    // instead of a bare this pointer.
    Engine::Ref<DecorationDeveloperKeys> self(this);
    args->onSubmit = [self] {
        DecorationDeveloperKeys* keys = self.Get();
        if (!keys)
            return;
        if (auto* popups = keys->popupManager.Get())
            popups->Hide(PopupId);
        // Checked apart from the popup manager, so the state is saved even when there is no popup
        // left to hide.
        if (auto* state = keys->gameStateManager.Get())
            state->Save();
    };
    // Hides the popup and does not save.
    args->onCancel = [self] {
        if (DecorationDeveloperKeys* keys = self.Get())
            if (auto* popups = keys->popupManager.Get())
                popups->Hide(PopupId);
    };
    popups->Show(PopupId, std::move(args));
    // Asks the manager what is visible, so a popup that did not open is reported as false.
    return popups->IsVisible(PopupId);
}

void DecorationDeveloperKeys::Reflect(Engine::TypeBuilder<DecorationDeveloperKeys>& type)
{
    type.Field("targetNames", &DecorationDeveloperKeys::targetNames)
        .Method("OpenChooseOption", &DecorationDeveloperKeys::OpenChooseOption);
}

} // namespace Modules::Game::DecorationSystem
