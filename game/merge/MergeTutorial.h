#pragma once

#include "engine/core/Ref.h"
#include "engine/events/Subscription.h"
#include "engine/render/Rect.h"
#include "engine/routines/Routine.h"
#include "engine/scene/Component.h"
#include "game/merge/ResourceData.h"

#include <functional>
#include <string>

namespace Engine {
class BoxCollider2D;
class Button;
class SceneObject;
class SpriteMask;
class SpriteRenderer;
class Tween;
template <class T>
class TypeBuilder;
} // namespace Engine

namespace Modules::Framework::Localization {
class LocalizationManager;
}
namespace Modules::Framework::UI::Widgets::TypeWriter {
class TypeWriter;
}

namespace Modules::Game::Merge {

class MergeGameManager;
class MergeQuestManager;
class Resource;
class Supply;
class TileManager;

// The guided first visits to the board. A dark overlay covers the screen except for one hole; only
// presses inside the hole reach the board and its controls (BoardSpace::CanBeClicked). A typed text
// box talks the player through each step, a hand or an arrow points, and items are switched off
// and on so that only the move being taught is possible.
//
// The first half (start to chapter 7) teaches a merge, an order and the way home; the second half
// (chapters 8 to 13 and the final one), on the next visit, teaches shadowed items and the supply.
// Progress is the board record's tutorialStage: 0 first half, 1 second half, 2 done.
//
// Every hole spot is measured from the live merge screen (the tiles, the first order card, the home
// and supply buttons) each frame the hole is not travelling, so the hole sits on its target at any
// aspect ratio and follows the layout when the window changes.
class MergeTutorial : public Engine::Component {
public:
    // Where the hole can sit.
    enum class HoleSpot { None,
                          FirstMerge,
                          OrderSlot,
                          WideOpen,
                          HomeButton,
                          ShadowedItem,
                          SupplyButton };

    // The tiles the chapters teach on: the starter pair and the shadowed item.
    static constexpr int FirstMergeTileA = 24;
    static constexpr int FirstMergeTileB = 25;
    static constexpr int ShadowedItemTile = 12;
    // Chapter numbers as GetChapter reports them; the start chapter is 0.
    static constexpr int FinalChapterNumber = 14;

    // Section: authored.
    // The hole in the overlay; its child carries the hole's hit shape (layer "Tutorial Hole Mask") and
    // the mask that cuts the hole, both one unit square: the hole's scale is its size.
    Engine::Ref<Engine::SceneObject> holeMask;
    Engine::Ref<Engine::SceneObject> hand;  // shows a drag
    Engine::Ref<Engine::SceneObject> arrow; // points at a control; drawn pointing right when unturned
    Engine::Ref<Framework::UI::Widgets::TypeWriter::TypeWriter> textBoxWriter;
    Engine::Ref<Engine::SceneObject> tapToContinueText; // carries the hint's label
    Engine::Ref<Engine::Button> tapToContinueButton;
    Engine::Ref<Engine::SceneObject> Chapter1TextBoxPosition;
    Engine::Ref<Engine::SceneObject> Chapter3TextBoxPosition;
    Engine::Ref<Engine::SceneObject> Chapter8TextBoxPosition;
    Engine::Ref<Engine::SceneObject> homeButton; // the board's way home, a hole spot
    float textBoxScale = 1.0f;                   // the text box's scale while shown
    float pointerScale = 1.0f;                   // the hand's and the arrow's scale while shown
    float holePadding = 6.0f;                    // world units of room around a target inside the hole
    float pointerGap = 14.0f;                    // world units between a target's edge and the arrow
    float pointerBob = 40.0f;                    // world units the arrow pokes back and forth

    // Section: the chapters.
    void StartTutorial();
    void Chapter1();
    void Chapter2();
    void Chapter3(Resource* created);
    void Chapter4();
    void Chapter5(Resource* created);
    void Chapter6();
    void Chapter7();
    void Chapter8();
    void Chapter9();
    void Chapter10();
    void Chapter11(Resource* created);
    void Chapter12();
    void Chapter13();
    void FinalChapter();

    // Replaces what runs when the text box has typed its last character.
    void UpdateWriterCallback(std::function<void()> action);
    // Replaces what the continue control does; logs the name of the operation bound.
    void UpdateContinueButtonCallback(const std::string& operationName, std::function<void()> action);
    // Gives the hole's hit shape the hole's full size again, centred.
    void SetHoleMaskCollider();

    // Section: the pointer motions; each repeats until the pointer's tweens are killed.
    void MoveHandMerge();
    void MoveArrowQuest();
    void MoveArrowHome();
    void MoveArrowShadowObject();
    void MoveArrowSupplyButton();

    // Section: what the tutorial shows, for the screen's tests and tools.
    // -1 before the tutorial started, then 0 (start) to 13 and FinalChapterNumber.
    int GetChapter() const { return chapter; }
    HoleSpot GetHoleSpot() const { return holeSpot; }
    // True while the guided visit holds the board: begun and not yet at its final chapter, when the
    // board is handed to the player.
    bool IsGuiding() const;
    // The target's rectangle in world x and y (the board camera looks along z), padding included;
    // empty when the target is missing.
    Engine::Rect GetSpotRect(HoleSpot spot) const;
    // The hole as it is cut now, in world x and y.
    Engine::Rect GetHoleRect() const;
    bool IsHoleMoving() const;

    static void Reflect(Engine::TypeBuilder<MergeTutorial>& type);

protected:
    void OnCreate() override;
    void OnLateUpdate() override;

private:
    void FindParts();
    // Stops whatever an earlier run left going: sequences, tweens, listeners and bound actions.
    void ResetRun();
    void SetStage(int stage);

    // Section: hole.
    void PlaceHole(HoleSpot spot, float scaleFactor);
    Engine::Tween* MoveHole(HoleSpot spot, double seconds, float fromScaleFactor = -1.0f);
    void FitHoleToSpot();

    // Section: text box and continue hint.
    void WriteLocalized(const std::string& locaKey);
    void ShowTextBox(std::function<void()> onShown = {});
    void HideTextBox(bool isOutSine, std::function<void()> onHidden = {});
    void ClearTextBox();
    void MoveTextBoxTo(const Engine::Ref<Engine::SceneObject>& place);
    void ShowContinueHint(bool isShown);
    void SetContinueHintText(const std::string& locaKey);

    // Section: items.
    void SwitchItems(const std::function<bool(const Resource&)>& isOn);
    bool HasFirstMergePair() const;
    // Another mergeable pair of the board for the first merge, when the starter pair is gone.
    void FindOtherMergePair();
    bool CanMergeOntoShadowedItem() const;

    // Section: pointers.
    void StopPointer(const Engine::Ref<Engine::SceneObject>& pointer);
    void ShrinkArrow(double seconds, bool isOutSine, std::function<void()> onShrunk);
    void SetPointerPose(Engine::SceneObject& pointer, glm::vec2 at, float turnDegrees, bool isFlipped);

    // Section: sequences.
    Engine::Routine Chapter3Sequence();
    Engine::Routine Chapter4Sequence();
    Engine::Routine Chapter5Sequence();
    Engine::Routine Chapter7Sequence();
    Engine::Routine Chapter8Sequence();
    Engine::Routine Chapter11Sequence();
    Engine::Routine Chapter12Sequence();

    Engine::Ref<MergeGameManager> mergeManager;
    Engine::Ref<TileManager> tileManager;
    Engine::Ref<MergeQuestManager> questManager;
    Engine::Ref<Framework::Localization::LocalizationManager> localizationManager;
    Engine::Ref<Supply> supplyButton;
    Engine::Ref<Engine::BoxCollider2D> holeMaskCollider;
    Engine::Ref<Engine::SpriteMask> holeMaskSprite;

    int chapter = -1;
    HoleSpot holeSpot = HoleSpot::None;
    // The tiles the first merge is taught on: the starter pair, or another pair when a restarted
    // first half finds the starter pair merged already.
    int firstMergeTileA = FirstMergeTileA;
    int firstMergeTileB = FirstMergeTileB;
    ResourceData shadowedItemIdentity; // the item on the shadowed tile when chapter 10 began
    Engine::RoutineHandle chapter5;
    bool isChapter5Running = false;
    Engine::Ref<Engine::Tween> holeTween;
    Engine::Ref<Engine::Tween> textBoxTween;

    Engine::Subscription writerFinished;  // the text box's finished action
    Engine::Subscription continuePressed; // the continue control's action
    Engine::Subscription itemCreated;     // chapters 2, 4, 10 and 11
    Engine::Subscription orderFulfilled;  // chapter 5
    Engine::Subscription supplyThrown;    // chapter 11
};

} // namespace Modules::Game::Merge
