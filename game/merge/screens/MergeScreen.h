#pragma once

#include "engine/core/Ref.h"
#include "framework/ui/screens/ScreenBehaviour.h"

#include <glm/glm.hpp>

#include <optional>

namespace Engine {
class Camera;
class RectTransform;
class SceneObject;
class SpriteRenderer;
template <class T>
class TypeBuilder;
} // namespace Engine

namespace Modules::Game::Merge {
class MergeGameManager;
}

namespace Modules::Game::UI::Screens::Merge {

// The merge screen: carries the whole board. Showing it starts the board (the first show after the
// app starts loads it); every later show resumes what stopped while it was hidden.
//
// It also fits itself to the display, on every show and whenever the screen changes size: the board
// camera keeps the whole design area in view, the background covers the view, the HUD covers it
// less the screen's safe area (the HUD's parts are anchored to its edges), the board is scaled to
// fill the HUD's board space and centred in it, and the items are sized to sit inside their tiles.
class MergeScreen : public Framework::UI::Screens::ScreenBehaviour {
public:
    // The parent of the board's tiles; its 3D rotation draws the board as a diamond. Its
    // RectTransform places it in `boardFrame` by the placement for the display's aspect.
    Engine::Ref<Engine::SceneObject> tilesHolder;
    // The parent of the tile holder: scaled and moved so the diamond fills `boardSpace`.
    Engine::Ref<Engine::SceneObject> boardFrame;
    // The HUD's root (a world-space canvas), sized to the camera's view.
    Engine::Ref<Engine::RectTransform> hud;
    // The room the board may take inside the HUD (left of the orders, below the top bar).
    Engine::Ref<Engine::RectTransform> boardSpace;
    // Where the trash can stands, anchored inside the HUD.
    Engine::Ref<Engine::RectTransform> trashCanSpot;
    // The backdrop, sized to cover the view.
    Engine::Ref<Engine::SpriteRenderer> background;
    glm::vec2 designSize{ 1280.0f, 720.0f };
    float itemSpriteSize = 54.0f;      // the item template's sprite size at scale 1
    float itemFillOfTileHeight = 0.9f; // how much of a projected tile's height an item takes

    void Show() override;

    bool IsFirstLaunch() const { return isFirstLaunch; }

    // Where the tile holder goes on a wide display (aspect = width / height); nothing below 1.5,
    // where the authored placement stays.
    struct Placement {
        glm::vec2 anchoredPosition;
        glm::vec3 eulerAngles;
    };
    static std::optional<Placement> FindPlacementForAspect(float aspect);

    // Fits the screen to the display now (the screen does it by itself when shown and on resizes).
    void ApplyLayout();
    // The scale the board frame got at the last layout, and the items' side in world units.
    float GetBoardScale() const { return boardScale; }
    float GetItemSize() const { return itemSize; }

    static void Reflect(Engine::TypeBuilder<MergeScreen>& type);

protected:
    void OnCreate() override;
    void OnUpdate() override;

private:
    Engine::Camera* FindBoardCamera() const;
    void PlaceTilesHolder(float aspect);
    void PlaceItemsOnTiles();

    Engine::Ref<Game::Merge::MergeGameManager> mergeManager;
    bool isFirstLaunch = true;
    std::optional<Placement> authoredPlacement; // the tile holder as authored, for narrow displays
    float authoredOrthographicSize = 0.0f;      // 0 = not read yet
    glm::ivec2 laidOutScreenSize{ 0 };
    glm::vec4 laidOutSafeArea{ 0.0f };
    float boardScale = 1.0f;
    float itemSize = 0.0f;
};

} // namespace Modules::Game::UI::Screens::Merge
