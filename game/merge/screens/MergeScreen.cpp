/*
 * Opens the merge board and fits it to the display. OnCreate remembers the tile holder's authored
 * placement; Show activates the screen, runs ApplyLayout and then starts or resumes the game.
 * OnUpdate repeats ApplyLayout when the screen size or safe area differs from the recorded values.
 * The layout works from the outside in: camera, background and HUD, then the board inside the
 * HUD's board space, then items and trash can, since each step measures what the one before it
 * placed.
 */
#include "game/merge/screens/MergeScreen.h"

#include "engine/platform/Screen.h"
#include "engine/reflection/FieldCodec.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/merge/MergeGameCamera.h"
#include "game/merge/MergeGameManager.h"
#include "game/merge/MergeQuestManager.h"
#include "game/merge/MergeQuestSlot.h"
#include "game/merge/Resource.h"
#include "game/merge/Tile.h"
#include "game/merge/TileManager.h"
#include "game/merge/screens/MergeScreenLayout.h"

#include <algorithm>
#include <limits>

namespace Modules::Game::UI::Screens::Merge {
namespace {

// Grows a box of projected (x, y) points.
struct Bounds {
    // Starts inside out, with min above max, so the first point added sets both corners and an
    // untouched box reads as empty.
    glm::vec2 min{ std::numeric_limits<float>::max() };
    glm::vec2 max{ std::numeric_limits<float>::lowest() };

    void Add(const glm::vec3& point)
    {
        min = glm::min(min, glm::vec2(point));
        max = glm::max(max, glm::vec2(point));
    }
    bool IsEmpty() const { return min.x > max.x; }
    Engine::Rect ToRect() const { return IsEmpty() ? Engine::Rect{} : Engine::Rect::FromMinMax(min, max); }
};

// The tile's sprite corners as the orthographic board camera sees them (x and y of the world).
void AddTileCorners(const Game::Merge::Tile& tile, Bounds& bounds)
{
    const Engine::SpriteRenderer* sprite = tile.GetSceneObject().FindComponent<Engine::SpriteRenderer>();
    // A tile without a sprite counts as a 1 by 1 square around its origin.
    const Engine::Rect local = sprite ? sprite->GetLocalBounds() : Engine::Rect::FromCenter({ 0.0f, 0.0f }, { 1.0f, 1.0f });
    const Engine::Transform& transform = tile.GetTransform();
    // All four corners are transformed because a rotated tile's extremes can come from any of
    // them; two opposite corners would not be enough.
    for (const glm::vec2 corner : { local.Min(), glm::vec2(local.XMax(), local.y), local.Max(), glm::vec2(local.x, local.YMax()) })
        bounds.Add(transform.TransformPoint(glm::vec3(corner, 0.0f)));
}

Engine::Rect WorldRectOf(Engine::RectTransform& rect)
{
    Bounds bounds;
    for (const glm::vec3& corner : rect.GetWorldCorners())
        bounds.Add(corner);
    return bounds.ToRect();
}

} // namespace

// The wider limit is tested first because such displays pass the second test too. For example,
// 2400x1080 (2.22) takes the first placement, 1920x1080 (1.78) the second, and 1024x768 (1.33)
// gets none.
std::optional<MergeScreen::Placement> MergeScreen::FindPlacementForAspect(float aspect)
{
    if (aspect >= 2.0f)
        return Placement{ { -801.8f, -423.1f }, { 61.85f, -1.3f, 45.0f } };
    if (aspect >= 1.5f)
        return Placement{ { -801.0f, -423.0f }, { 61.8f, -2.8f, 44.03f } };
    return std::nullopt;
}

void MergeScreen::OnCreate()
{
    mergeManager = GetScene().FindFirst<Game::Merge::MergeGameManager>();
    isFirstLaunch = true;
    // Read before PlaceTilesHolder below can overwrite it; this is the only record of the authored
    // placement.
    if (Engine::SceneObject* holder = tilesHolder.Get()) {
        const auto* rect = holder->FindComponent<Engine::RectTransform>();
        authoredPlacement = Placement{ rect ? rect->GetAnchoredPosition() : glm::vec2(holder->GetTransform().GetLocalPosition()),
                                       holder->GetTransform().GetLocalEulerAngles() };
    }
    const Engine::Camera* camera = FindBoardCamera();
    PlaceTilesHolder(camera ? camera->GetAspect() : Engine::Screen::GetAspect());
}

void MergeScreen::OnUpdate()
{
    // A desktop window can be resized at any moment; the screen follows at the next frame.
    if (laidOutScreenSize != glm::ivec2(Engine::Screen::GetWidth(), Engine::Screen::GetHeight()) ||
        laidOutSafeArea != Engine::Screen::GetSafeAreaInsets())
        ApplyLayout();
}

Engine::Camera* MergeScreen::FindBoardCamera() const
{
    // The camera marked with MergeGameCamera is preferred; the main camera serves when there is no
    // marker or its object has no camera.
    if (auto* marker = GetScene().FindFirst<Game::Merge::MergeGameCamera>())
        if (auto* camera = marker->GetSceneObject().FindComponent<Engine::Camera>())
            return camera;
    return Engine::Camera::FindMain();
}

void MergeScreen::PlaceTilesHolder(float aspect)
{
    Engine::SceneObject* holder = tilesHolder.Get();
    if (!holder)
        return;
    const std::optional<Placement> placement = FindPlacementForAspect(aspect);
    // Falling back to the authored placement also undoes a wide placement when a window is made
    // narrower than 1.5.
    const std::optional<Placement>& chosen = placement ? placement : authoredPlacement;
    if (!chosen)
        return;
    // A holder without a RectTransform keeps its position and only gets the rotation.
    if (auto* rect = holder->FindComponent<Engine::RectTransform>()) {
        rect->SetAnchoredPosition(chosen->anchoredPosition);
        rect->ForceUpdate();
    }
    holder->GetTransform().SetLocalEulerAngles(chosen->eulerAngles);
}

void MergeScreen::ApplyLayout()
{
    // Recorded before the early return, so a missing camera does not make OnUpdate repeat the
    // layout on every frame.
    laidOutScreenSize = glm::ivec2(Engine::Screen::GetWidth(), Engine::Screen::GetHeight());
    laidOutSafeArea = Engine::Screen::GetSafeAreaInsets();
    Engine::Camera* camera = FindBoardCamera();
    if (!camera)
        return;
    const float aspect = camera->GetAspect();
    // Read only once, because the next step overwrites the camera's size. Reading it again would
    // take a fitted size for the authored one, and the view could not shrink back after a narrow
    // window.
    if (authoredOrthographicSize <= 0.0f)
        authoredOrthographicSize = camera->GetOrthographicSize();
    camera->SetOrthographicSize(MergeScreenLayout::FitOrthographicSize(aspect, authoredOrthographicSize, designSize));
    // Must be read after the new orthographic size is set, as the background and HUD are sized
    // from it.
    const glm::vec2 view = camera->GetViewSize();
    const glm::vec3 cameraPosition = camera->GetTransform().GetPosition();

    if (Engine::SpriteRenderer* backdrop = background.Get()) {
        backdrop->SetSize(view);
        const glm::vec3 at = backdrop->GetTransform().GetPosition();
        backdrop->GetTransform().SetPosition({ cameraPosition.x, cameraPosition.y, at.z });
    }
    if (Engine::RectTransform* root = hud.Get()) {
        // The HUD fills the view less the screen's safe area, so its anchored parts stay clear of
        // notches and rounded corners.
        const glm::vec4 insets = Engine::Screen::GetSafeAreaInsets() * (view.y / static_cast<float>(Engine::Screen::GetHeight()));
        // The insets are scaled from pixels to world units: with a view 7.2 high on 720 pixels, a
        // 40 pixel inset is 0.4. A left inset (x) of 0.4 alone narrows the HUD by 0.4 and moves
        // its centre 0.2 to the right, leaving the right edge in place.
        root->SetSizeDelta(view - glm::vec2(insets.x + insets.z, insets.y + insets.w));
        const glm::vec3 at = root->GetTransform().GetPosition();
        root->GetTransform().SetPosition(
            { cameraPosition.x + 0.5f * (insets.x - insets.z), cameraPosition.y + 0.5f * (insets.w - insets.y), at.z });
        // The board space and the trash can spot are anchored inside the HUD, so its layout is
        // updated before their corners are read below.
        if (auto* canvas = root->GetSceneObject().FindComponent<Engine::Canvas>())
            canvas->UpdateLayout();
    }

    // Comes before the measuring, because the holder's rotation and position decide where the tile
    // corners fall.
    PlaceTilesHolder(aspect);
    Engine::SceneObject* frame = boardFrame.Get();
    Engine::RectTransform* space = boardSpace.Get();
    Game::Merge::MergeGameManager* manager = mergeManager.Get();
    Game::Merge::TileManager* tiles = manager ? manager->GetTileManager() : GetScene().FindFirst<Game::Merge::TileManager>();
    if (frame && space && tiles && tiles->GetTileCount() > 0) {
        // Measure the diamond with the frame at the origin and scale 1, then fit it.
        const float frameZ = frame->GetTransform().GetLocalPosition().z;
        // Clearing the last fit keeps repeated layouts from building on each other, and FitBoard's
        // position only holds for bounds taken about the origin.
        frame->GetTransform().SetLocalScale(glm::vec3(1.0f));
        frame->GetTransform().SetPosition(glm::vec3(0.0f, 0.0f, frameZ));
        Bounds board;
        for (int index = 0; index < tiles->GetTileCount(); ++index)
            if (const Game::Merge::Tile* tile = tiles->FindTile(index))
                AddTileCorners(*tile, board);
        Bounds oneTile;
        if (const Game::Merge::Tile* first = tiles->FindTile(0))
            AddTileCorners(*first, oneTile);
        const MergeScreenLayout::BoardFit fit = MergeScreenLayout::FitBoard(board.ToRect(), WorldRectOf(*space));
        frame->GetTransform().SetLocalScale(glm::vec3(fit.scale, fit.scale, 1.0f));
        frame->GetTransform().SetPosition(glm::vec3(fit.position, frameZ));
        boardScale = fit.scale;
        // The tile was measured at frame scale 1, so its size is multiplied by the new scale
        // first.
        itemSize = MergeScreenLayout::FitItemSize(oneTile.ToRect().Size() * fit.scale, itemFillOfTileHeight);
    }
    if (manager) {
        // The checks avoid a division by zero and keep the items from being scaled to nothing
        // before a board was measured. An item size of 27 with a 54 sprite gives scale 0.5.
        if (Engine::SceneObject* items = manager->resourceHolder.Get(); items && itemSize > 0.0f && itemSpriteSize > 0.0f)
            items->GetTransform().SetLocalScale(glm::vec3(itemSize / itemSpriteSize, itemSize / itemSpriteSize, 1.0f));
        if (Engine::SceneObject* trash = manager->trashCan.Get())
            if (Engine::RectTransform* spot = trashCanSpot.Get()) {
                const glm::vec2 at = WorldRectOf(*spot).Center();
                trash->GetTransform().SetPosition(glm::vec3(at, trash->GetTransform().GetPosition().z));
            }
    }
    // Runs last, when the tiles have their final positions.
    PlaceItemsOnTiles();
}

void MergeScreen::PlaceItemsOnTiles()
{
    // Items resting on their tiles follow the tiles; moving and held ones find their way themselves.
    Game::Merge::MergeGameManager* manager = mergeManager.Get();
    Game::Merge::TileManager* tiles = manager ? manager->GetTileManager() : nullptr;
    if (!tiles)
        return;
    const Game::Merge::Resource* held = manager->GetHeldResource();
    for (int index = 0; index < tiles->GetTileCount(); ++index) {
        const Game::Merge::Tile* tile = tiles->FindTile(index);
        Game::Merge::Resource* item = tile ? tile->GetResourceHeld() : nullptr;
        if (!item || item == held || item->IsGliding())
            continue;
        const glm::vec3 at = tile->GetTransform().GetPosition();
        // Only x and y follow the tile; the item keeps its own z.
        item->GetTransform().SetPosition(glm::vec3(at.x, at.y, item->GetTransform().GetPosition().z));
    }
}

void MergeScreen::Show()
{
    // The board's parts are live once the screen's object is active, so the board starts after,
    // on a screen already fitted to the display (items are created at their tiles' positions).
    ScreenBehaviour::Show();
    ApplyLayout();
    // Looks again in case OnCreate found no manager.
    if (!mergeManager)
        mergeManager = GetScene().FindFirst<Game::Merge::MergeGameManager>();
    if (Game::Merge::MergeGameManager* manager = mergeManager.Get()) {
        manager->StartGame(isFirstLaunch);
        if (!isFirstLaunch)
            manager->ResumeAfterHidden();
        // The cards show the goals the board was loaded with in the very frame the screen opens,
        // not the authored stand-in until their first frame.
        if (Game::Merge::MergeQuestManager* quests = manager->GetQuestManager())
            for (const Engine::Ref<Game::Merge::MergeQuestSlot>& entry : quests->slots)
                if (Game::Merge::MergeQuestSlot* slot = entry.Get(); slot && slot->isActive)
                    slot->UpdateSlotUI();
    }
    // Cleared last, because StartGame and the resume check above both depend on it.
    isFirstLaunch = false;
}

void MergeScreen::Reflect(Engine::TypeBuilder<MergeScreen>& type)
{
    type.Base<Framework::UI::Screens::ScreenBehaviour>()
        .Field("tilesHolder", &MergeScreen::tilesHolder)
        .Field("boardFrame", &MergeScreen::boardFrame)
        .Field("hud", &MergeScreen::hud)
        .Field("boardSpace", &MergeScreen::boardSpace)
        .Field("trashCanSpot", &MergeScreen::trashCanSpot)
        .Field("background", &MergeScreen::background)
        .Field("designSize", &MergeScreen::designSize)
        .Field("itemSpriteSize", &MergeScreen::itemSpriteSize)
        .Field("itemFillOfTileHeight", &MergeScreen::itemFillOfTileHeight);
}

} // namespace Modules::Game::UI::Screens::Merge
