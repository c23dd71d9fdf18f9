#pragma once

#include "engine/core/Ref.h"
#include "engine/events/Event.h"
#include "engine/routines/Routine.h"
#include "engine/scene/Component.h"
#include "game/merge/ResourceData.h"

#include <string>
#include <vector>

namespace Engine {
class Animator;
class Button;
class Image;
class Label;
template <class T>
class TypeBuilder;
} // namespace Engine

namespace Modules::Game::Merge {

class MergeGameManager;
class TileManager;

// The supply button: slowly fills with basic items and throws one onto a random free tile at each
// press. It belongs to the merge screen, so its recharge pauses while the screen is hidden; the
// catch-up at the next start of the board makes up for the time away.
class Supply : public Engine::Component {
public:
    float rechargeRate = 30.0f;         // authored: seconds for one new item
    int maxItemCap = 5;                 // authored: most items held
    Engine::Ref<Engine::Button> button; // authored: its press calls ThrowOutItem
    Engine::Ref<Engine::Image> buttonImage;
    std::string normalButton;                    // sprite while items wait
    std::string greyedButton;                    // sprite while empty
    Engine::Ref<Engine::Label> storageCountText; // number waiting
    Engine::Ref<Engine::Animator> animator;      // the button's: trigger "OnClicked" on each press that counts

    // Raised after each item thrown out (the merge tutorial listens).
    Engine::Event<> onThrowOut;
    // Raised whenever the number waiting or the button's pressable state changes (the screen shows it).
    Engine::Event<> onChanged;

    void Initialize();
    void ThrowOutItem();

    const std::vector<ResourceData>& GetBasicItems() const { return basicItems; }
    int GetStorageCount() const { return static_cast<int>(resourcesInHold.size()); }
    bool IsPressable() const { return isPressable; }

    static void Reflect(Engine::TypeBuilder<Supply>& type);

protected:
    void OnCreate() override;
    void OnEnable() override;

private:
    Engine::Routine ProduceItems();
    void AddRandomBasicItem();
    void ShowCount();
    void SetPressable(bool value);

    std::vector<ResourceData> basicItems;
    std::vector<ResourceData> resourcesInHold;
    bool isPressable = false;
    Engine::Ref<MergeGameManager> mergeManager;
    Engine::Ref<TileManager> tileManager;
    Engine::RoutineHandle recharge;
};

} // namespace Modules::Game::Merge
