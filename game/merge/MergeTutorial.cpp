/*
 * Guides a new player through the merge board in two halves, as a chain of chapters that each set
 * up a scene and name the event that leads to the next. StartTutorial opens the first half and
 * Chapter8 the second; both go through ResetRun, so either can start over at any point. Chapters
 * advance on a tap, a finished text, a created item, a fulfilled order or a supply throw, each
 * held in a subscription that is dropped or replaced on the way. A hole in a mask, a text box and
 * two pointers are animated by tweens, while item switching limits what can be used.
 */
#include "game/merge/MergeTutorial.h"

#include "engine/core/Log.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/reflection/FieldCodec.h"
#include "engine/render/SpriteMask.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "framework/localization/LocalizationManager.h"
#include "framework/ui/widgets/TypeWriter.h"
#include "game/GameTextKeys.h"
#include "game/merge/BoardMessages.h"
#include "game/merge/MergeGameManager.h"
#include "game/merge/MergeQuest.h"
#include "game/merge/MergeQuestManager.h"
#include "game/merge/MergeQuestSlot.h"
#include "game/merge/Resource.h"
#include "game/merge/ResourceClass.h"
#include "game/merge/Supply.h"
#include "game/merge/Tile.h"
#include "game/merge/TileManager.h"

#include <algorithm>
#include <limits>

namespace Modules::Game::Merge {
namespace {

using Framework::UI::Widgets::TypeWriter::TypeWriter;

// Grows a box of world points seen along z.
struct Bounds {
    // The box starts inside out, so the first point added becomes both corners. After (2, 3) and
    // (5, 1) the corners are (2, 1) and (5, 3).
    glm::vec2 min{ std::numeric_limits<float>::max() };
    glm::vec2 max{ std::numeric_limits<float>::lowest() };

    void Add(const glm::vec3& point)
    {
        min = glm::min(min, glm::vec2(point));
        max = glm::max(max, glm::vec2(point));
    }
    void Add(const Engine::Rect& rect)
    {
        // An empty rectangle stands for a missing tile or control. Adding its corners would
        // stretch the box to a place where nothing is drawn.
        if (rect.IsEmpty())
            return;
        Add(glm::vec3(rect.Min(), 0.0f));
        Add(glm::vec3(rect.Max(), 0.0f));
    }
    // If min is still greater than max, no point was added and the result is an empty rectangle,
    // which callers test for with IsEmpty.
    Engine::Rect ToRect() const { return min.x > max.x ? Engine::Rect{} : Engine::Rect::FromMinMax(min, max); }
};

// A tile as drawn: the corners of its sprite through its (tilted) transform.
Engine::Rect TileRect(const Tile* tile)
{
    if (!tile)
        return {};
    const Engine::SpriteRenderer* sprite = tile->GetSceneObject().FindComponent<Engine::SpriteRenderer>();
    // A tile without a sprite counts as a square of one unit around its origin, so it still yields
    // a usable area.
    const Engine::Rect local = sprite ? sprite->GetLocalBounds() : Engine::Rect::FromCenter({ 0.0f, 0.0f }, { 1.0f, 1.0f });
    Bounds bounds;
    const Engine::Transform& transform = tile->GetTransform();
    // All four corners are needed: once the transform turns or tilts the sprite, two opposite
    // corners no longer span its full extent.
    for (const glm::vec2 corner : { local.Min(), glm::vec2(local.XMax(), local.y), local.Max(), glm::vec2(local.x, local.YMax()) })
        bounds.Add(transform.TransformPoint(glm::vec3(corner, 0.0f)));
    return bounds.ToRect();
}

// A control of the HUD: its rectangle's corners (a world-space canvas, so world units).
Engine::Rect ControlRect(const Engine::SceneObject* control)
{
    // A hidden control yields an empty rectangle, just like a missing one, so a spot made of it
    // alone has no area.
    if (!control || !control->IsActiveInHierarchy())
        return {};
    auto* rect = control->FindComponent<Engine::RectTransform>();
    if (!rect)
        return {};
    Bounds bounds;
    for (const glm::vec3& corner : rect->GetWorldCorners())
        bounds.Add(corner);
    return bounds.ToRect();
}

// Classes are compared by name, so two separate objects of the same class still match. Data
// without a class matches nothing, not even other data without a class, which lets an unset goal
// or target be passed in without a null check.
bool IsSameIdentity(const ResourceData& a, const ResourceData& b)
{
    return a.resourceClass && b.resourceClass && a.resourceClass->name == b.resourceClass->name && a.level == b.level;
}

} // namespace

// Fills the references once at creation; ResetRun looks again at the start of each half, when more
// of the scene may be shown.
void MergeTutorial::OnCreate() { FindParts(); }

void MergeTutorial::FindParts()
{
    // Lookups see only what is shown; a tutorial started on a hidden board keeps what it found before.
    Engine::Scene& scene = GetScene();
    if (MergeGameManager* manager = scene.FindFirst<MergeGameManager>())
        mergeManager = manager;
    if (TileManager* tiles = scene.FindFirst<TileManager>())
        tileManager = tiles;
    if (MergeQuestManager* quests = scene.FindFirst<MergeQuestManager>())
        questManager = quests;
    if (auto* loca = scene.FindFirst<Framework::Localization::LocalizationManager>())
        localizationManager = loca;
    if (Supply* supply = scene.FindFirst<Supply>())
        supplyButton = supply;
    if (Engine::SceneObject* hole = holeMask.Get()) {
        holeMaskCollider = hole->FindComponentInChildren<Engine::BoxCollider2D>(true);
        holeMaskSprite = hole->FindComponentInChildren<Engine::SpriteMask>(true);
    }
}

// Brings the tutorial back to a neutral state before either half begins. Routines, tweens and
// subscriptions of an earlier run are all ended here, because one left over would move the hole,
// write a text or start a chapter in the middle of the new run.
void MergeTutorial::ResetRun()
{
    FindParts();
    StopAllRoutines();
    // Chapter6 uses this flag to decide whether the chapter 5 handle still refers to a running
    // routine, so it is cleared together with the handle once all routines are stopped.
    isChapter5Running = false;
    chapter5 = {};
    Engine::TweenManager& tweens = Engine::TweenManager::Current();
    for (const Engine::Ref<Engine::SceneObject>& part : { holeMask, hand, arrow })
        if (Engine::SceneObject* object = part.Get())
            tweens.KillAll(*object);
    if (TypeWriter* writer = textBoxWriter.Get())
        tweens.KillAll(writer->GetSceneObject());
    if (Engine::Tween* tween = holeTween.Get())
        tween->Kill();
    if (Engine::Tween* tween = textBoxTween.Get())
        tween->Kill();
    writerFinished.Reset();
    continuePressed.Reset();
    itemCreated.Reset();
    orderFulfilled.Reset();
    supplyThrown.Reset();
    // An earlier run may have replaced the pair through FindOtherMergePair. Going back to the
    // default tiles makes StartTutorial test those first.
    firstMergeTileA = FirstMergeTileA;
    firstMergeTileB = FirstMergeTileB;
    ShowContinueHint(false);
    ClearTextBox();
    if (Engine::SceneObject* pointer = hand.Get())
        pointer->SetActive(false);
    if (Engine::SceneObject* pointer = arrow.Get())
        pointer->SetActive(false);
}

// Stores progress in the board record: 1 once chapter 7 begins to show the way home, 2 when the
// final chapter starts. Without a manager nothing is stored.
void MergeTutorial::SetStage(int stage)
{
    if (MergeGameManager* manager = mergeManager.Get())
        manager->GetBoardRecord().SetTutorialStage(stage);
}

// Section: listeners and actions.

void MergeTutorial::UpdateWriterCallback(std::function<void()> action)
{
    // At most one action is bound to the end of a text. An empty action just removes the old one,
    // which is how a chapter says that its text leads to nothing by itself. Call this before
    // WriteLocalized, so that the action bound is the one meant for the new text.
    writerFinished.Reset();
    TypeWriter* writer = textBoxWriter.Get();
    if (!writer || !action)
        return;
    writerFinished = writer->onFinished.Subscribe(std::move(action));
}

// Replaces the action of the continue button, so one tap leads to one chapter and not to those
// bound earlier as well. The operation name is only logged.
void MergeTutorial::UpdateContinueButtonCallback(const std::string& operationName, std::function<void()> action)
{
    Engine::Log::Info(operationName);
    continuePressed.Reset();
    if (Engine::Button* button = tapToContinueButton.Get())
        continuePressed = button->onClick.Subscribe(std::move(action));
}

void MergeTutorial::SetHoleMaskCollider()
{
    Engine::BoxCollider2D* collider = holeMaskCollider.Get();
    if (!collider)
        return;
    const Engine::SpriteMask* mask = holeMaskSprite.Get();
    // A missing mask, or one that reports a size of 0 by 0, gives a collider of 1 by 1 in place of
    // one without area.
    const glm::vec2 maskSize = mask && mask->GetSize() != glm::vec2(0.0f) ? mask->GetSize() : glm::vec2(1.0f);
    collider->size = maskSize;
    collider->offset = glm::vec2(0.0f);
}

// Turns false as soon as FinalChapter sets the chapter number, even though the object lives on
// until the text box has shrunk away.
bool MergeTutorial::IsGuiding() const
{
    return chapter >= 0 && chapter < FinalChapterNumber && GetSceneObject().IsActiveInHierarchy();
}

// Section: the chapters.

void MergeTutorial::StartTutorial()
{
    GetSceneObject().SetActive(true);
    ResetRun();
    Engine::Log::Info(BoardMessages::TutorialStarted);
    chapter = 0;
    MoveTextBoxTo(Chapter1TextBoxPosition);
    if (TypeWriter* writer = textBoxWriter.Get())
        writer->GetTransform().SetLocalScale(glm::vec3(textBoxScale, textBoxScale, 1.0f));
    // All items are off during the opening; Chapter2 switches on the two that the lesson needs.
    SwitchItems([](const Resource&) { return false; });
    // A first half that starts over after the pair was merged teaches the merge on another pair.
    if (!HasFirstMergePair())
        FindOtherMergePair();
    // The completion action holds a reference that can turn empty, not a bare pointer, because the
    // tutorial may be destroyed while the hole is still growing.
    Engine::Ref<MergeTutorial> self(this);
    // A start factor of 0 puts the hole on the pair at zero size and lets it grow for half a
    // second. MoveHole returns null when there is no hole; no completion would come then, so
    // Chapter1 is called directly.
    if (Engine::Tween* grow = MoveHole(HoleSpot::FirstMerge, 0.5, 0.0f))
        grow->OnComplete([self] {
            if (MergeTutorial* tutorial = self.Get())
                tutorial->Chapter1();
        });
    else
        Chapter1();
}

// The hint appears only when the welcome text is complete, and the tap on it leads to Chapter2.
// Both actions are bound before the text starts.
void MergeTutorial::Chapter1()
{
    chapter = 1;
    SetHoleMaskCollider();
    SetContinueHintText(GameTextKeys::TapToContinue);
    UpdateWriterCallback([this] { ShowContinueHint(true); });
    UpdateContinueButtonCallback("Chapter2", [this] { Chapter2(); });
    WriteLocalized(GameTextKeys::TutorialWelcome);
}

// This chapter waits for a merge and not for a tap, so the writer gets no action and the continue
// hint stays hidden.
void MergeTutorial::Chapter2()
{
    chapter = 2;
    ShowContinueHint(false);
    UpdateWriterCallback({});
    WriteLocalized(GameTextKeys::TutorialPullToMerge);
    // StartTutorial has already looked for a replacement pair, so false here means that none was
    // found at that time.
    const bool hasPair = HasFirstMergePair();
    SwitchItems([this](const Resource& item) {
        return item.holderTileIndex == firstMergeTileA || item.holderTileIndex == firstMergeTileB;
    });
    if (!hasPair) {
        // Nothing on the board can merge any more: the lesson has nothing to show, so it goes on.
        Chapter3(nullptr);
        return;
    }
    if (Engine::SceneObject* pointer = hand.Get()) {
        pointer->SetActive(true);
        MoveHandMerge();
    }
    // The first item reported as created ends the lesson, whichever it is. With only the items of
    // the two chosen tiles switched on, that is expected to be the product of their merge.
    if (MergeGameManager* manager = mergeManager.Get())
        itemCreated = manager->onInstantiation.Subscribe([this](Resource* created) { Chapter3(created); });
}

// Reached from the creation event, or with null from Chapter2 when there is no pair to merge. The
// argument is not needed for what follows.
void MergeTutorial::Chapter3(Resource* created)
{
    (void)created;
    chapter = 3;
    StopPointer(hand);
    if (Engine::SceneObject* pointer = hand.Get())
        pointer->SetActive(false);
    // Without this, the next item created on the board would start the chapter a second time.
    itemCreated.Reset();
    StartRoutine(Chapter3Sequence());
}

// Praises the merge, then moves hole and text box to the first order slot. The waits match the
// tweens: the hole takes 1.0 second and the box shrinks in 0.5, so the box is at zero size when it
// is emptied and moved, and the jump is not seen. It then grows for 0.5 seconds before the new
// text starts.
Engine::Routine MergeTutorial::Chapter3Sequence()
{
    ShowContinueHint(false);
    WriteLocalized(GameTextKeys::GreatExclamation);
    co_await Engine::WaitSeconds{ 1.0 };
    MoveHole(HoleSpot::OrderSlot, 1.0);
    HideTextBox(true);
    co_await Engine::WaitSeconds{ 1.0 };
    SetHoleMaskCollider();
    ClearTextBox();
    MoveTextBoxTo(Chapter3TextBoxPosition);
    ShowTextBox();
    co_await Engine::WaitSeconds{ 0.5 };
    UpdateWriterCallback([this] { ShowContinueHint(true); });
    UpdateContinueButtonCallback("Chapter4", [this] { Chapter4(); });
    WriteLocalized(GameTextKeys::TutorialQuestIntroduction);
    if (Engine::SceneObject* pointer = arrow.Get()) {
        pointer->SetActive(true);
        MoveArrowQuest();
    }
}

// Entered by a tap. The arrow's endless movement has to be stopped explicitly, as hiding the
// object alone does not remove its tweens.
void MergeTutorial::Chapter4()
{
    chapter = 4;
    StopPointer(arrow);
    if (Engine::SceneObject* pointer = arrow.Get())
        pointer->SetActive(false);
    ShowContinueHint(false);
    StartRoutine(Chapter4Sequence());
}

// Opens the hole over the whole board first, then swaps the text box while it is shrunk, and
// finally limits the items to those that serve the first order.
Engine::Routine MergeTutorial::Chapter4Sequence()
{
    MoveHole(HoleSpot::WideOpen, 1.0);
    co_await Engine::WaitSeconds{ 1.0 };
    SetHoleMaskCollider();
    HideTextBox(false);
    co_await Engine::WaitSeconds{ 1.0 };
    ClearTextBox();
    MoveTextBoxTo(Chapter1TextBoxPosition);
    ShowTextBox();
    co_await Engine::WaitSeconds{ 0.5 };
    UpdateWriterCallback({});
    WriteLocalized(GameTextKeys::TutorialCreateToFulfillQuest);
    const MergeQuestSlot* slot = nullptr;
    if (const MergeQuestManager* quests = questManager.Get(); quests && !quests->slots.empty())
        slot = quests->slots.front().Get();
    // The goal is copied here, so the rest of the chapter works with the order as it stood at this
    // moment, even if the slot moves on to another goal.
    const ResourceData goal = slot && slot->HasGoals() ? slot->GetRequiredItemData() : ResourceData(false);
    const std::string goalClass = goal.resourceClass ? goal.resourceClass->name : std::string();
    // Items of the goal's class stay usable at any level, since lower ones have to be merged up to
    // it: for a goal of level 3, items of level 1 and 2 are on as well. Capturing the name by
    // reference is fine because SwitchItems has finished with the function before it returns.
    SwitchItems([&goalClass](const Resource& item) {
        return !item.isShadowed && item.resourceClass && !goalClass.empty() && item.resourceClass->name == goalClass;
    });
    // The goal is captured by value, as this subscription outlives the routine. Products on the
    // way, such as a level 2 item when level 3 is wanted, are ignored and the wait goes on.
    if (MergeGameManager* manager = mergeManager.Get())
        itemCreated = manager->onInstantiation.Subscribe([this, goal](Resource* created) {
            if (created && IsSameIdentity(created->GetResourceData(), goal))
                Chapter5(created);
        });
}

void MergeTutorial::Chapter5(Resource* created)
{
    (void)created;
    chapter = 5;
    itemCreated.Reset();
    ClearTextBox();
    UpdateWriterCallback({});
    // Subscribed before the sequence starts, because the player may hand in the item while the
    // hole is still on its way to the order slot.
    if (MergeQuestManager* quests = questManager.Get())
        orderFulfilled = quests->onQuestCompleted.Subscribe([this] { Chapter6(); });
    // Set before the routine starts and cleared in its last line, so it is true exactly while
    // there is something for Chapter6 to stop.
    isChapter5Running = true;
    chapter5 = StartRoutine(Chapter5Sequence());
}

// Moves the hole back to the order slot and asks the player to fulfil the order. It takes about
// 1.5 seconds until the text starts, and Chapter6 may cut it short at either wait.
Engine::Routine MergeTutorial::Chapter5Sequence()
{
    Engine::Log::Info(BoardMessages::TutorialOrderChapter);
    MoveHole(HoleSpot::OrderSlot, 1.0);
    HideTextBox(false);
    co_await Engine::WaitSeconds{ 1.0 };
    SetHoleMaskCollider();
    ShowContinueHint(false);
    ShowTextBox();
    co_await Engine::WaitSeconds{ 0.5 };
    if (Engine::SceneObject* pointer = arrow.Get()) {
        pointer->SetActive(true);
        MoveArrowQuest();
    }
    Engine::Log::Info(BoardMessages::TutorialOrderAdvice);
    WriteLocalized(GameTextKeys::TutorialClickOnQuest);
    isChapter5Running = false;
}

// Runs when an order is completed, possibly while chapter 5 is still setting up its scene.
void MergeTutorial::Chapter6()
{
    chapter = 6;
    orderFulfilled.Reset();
    // Left running, the chapter 5 routine would bring the arrow back and write its request over
    // the text about the completed order.
    if (isChapter5Running) {
        StopRoutine(chapter5);
        isChapter5Running = false;
        Engine::Log::Info(BoardMessages::TutorialOrderChapterStopped);
    }
    // This must come before the shrinking below: StopPointer kills all tweens of the arrow, so in
    // the other order it would end the shrinking too, and the arrow would not be hidden.
    StopPointer(arrow);
    ShrinkArrow(0.5, false, {});
    ShowContinueHint(false);
    // The box may still be shrinking from chapter 5. ShowTextBox replaces that tween, and the text
    // is written only after the box has its full size again.
    ShowTextBox([this] {
        UpdateWriterCallback([this] { ShowContinueHint(true); });
        UpdateContinueButtonCallback("Chapter7", [this] { Chapter7(); });
        WriteLocalized(GameTextKeys::TutorialQuestCompleted);
    });
}

void MergeTutorial::Chapter7()
{
    chapter = 7;
    ShowContinueHint(false);
    StartRoutine(Chapter7Sequence());
}

// Ends the first half by pointing at the home button. No later chapter is started from here; the
// second half has its own entry in Chapter8.
Engine::Routine MergeTutorial::Chapter7Sequence()
{
    // The first half is over once the way home is shown: the next visit begins with the second.
    SetStage(1);
    HideTextBox(false);
    co_await Engine::WaitSeconds{ 0.5 };
    ShowContinueHint(false);
    ClearTextBox();
    MoveTextBoxTo(Chapter1TextBoxPosition);
    MoveHole(HoleSpot::HomeButton, 1.0);
    if (Engine::SceneObject* pointer = arrow.Get()) {
        StopPointer(arrow);
        // GetSpotRect measures the target itself and not the moving hole, so the arrow can take
        // its final place while the hole is still under way.
        const Engine::Rect home = GetSpotRect(HoleSpot::HomeButton);
        SetPointerPose(*pointer, { home.Center().x, home.y - pointerGap }, 90.0f, false);
        // The arrow grows from nothing over one second, the same time as the wait below, after
        // which MoveArrowHome sets the full scale and starts the endless movement.
        pointer->GetTransform().SetLocalScale(glm::vec3(0.0f, 0.0f, 1.0f));
        pointer->SetActive(true);
        Engine::Tweens::Scale(*pointer, glm::vec3(pointerScale, pointerScale, 1.0f), 1.0);
    }
    ShowTextBox();
    co_await Engine::WaitSeconds{ 1.0 };
    SetHoleMaskCollider();
    MoveArrowHome();
    UpdateWriterCallback({});
    WriteLocalized(GameTextKeys::TutorialGoBackToCastle);
}

// Entry of the second half. It activates and resets like StartTutorial, since it may begin without
// the first half having run in this scene.
void MergeTutorial::Chapter8()
{
    GetSceneObject().SetActive(true);
    ResetRun();
    chapter = 8;
    StartRoutine(Chapter8Sequence());
}

// The hole is placed at full size at once, not moved, because there is no earlier spot to come
// from. The text box is set to zero scale so that ShowTextBox has something to grow from.
Engine::Routine MergeTutorial::Chapter8Sequence()
{
    if (Engine::SceneObject* pointer = arrow.Get()) {
        pointer->SetActive(true);
        const Engine::Rect item = GetSpotRect(HoleSpot::ShadowedItem);
        SetPointerPose(*pointer, { item.XMax() + pointerGap, item.Center().y }, 0.0f, true);
        pointer->GetTransform().SetLocalScale(glm::vec3(pointerScale, pointerScale, 1.0f));
    }
    PlaceHole(HoleSpot::ShadowedItem, 1.0f);
    MoveTextBoxTo(Chapter8TextBoxPosition);
    ClearTextBox();
    if (TypeWriter* writer = textBoxWriter.Get())
        writer->GetTransform().SetLocalScale(glm::vec3(0.0f, 0.0f, 1.0f));
    ShowTextBox();
    co_await Engine::WaitSeconds{ 0.5 };
    SetHoleMaskCollider();
    UpdateWriterCallback([this] { ShowContinueHint(true); });
    UpdateContinueButtonCallback("Chapter9", [this] { Chapter9(); });
    WriteLocalized(GameTextKeys::TutorialShadowIntroduction1);
    MoveArrowShadowObject();
}

// No tap is needed here: when this text is out, Chapter10 follows by itself.
void MergeTutorial::Chapter9()
{
    chapter = 9;
    ShowContinueHint(false);
    UpdateWriterCallback([this] { Chapter10(); });
    WriteLocalized(GameTextKeys::TutorialShadowIntroduction2);
}

// Lets the player merge onto the shadowed item. Its class and level are remembered first, because
// the item held by the tile will be a different one after the merge.
void MergeTutorial::Chapter10()
{
    chapter = 10;
    UpdateWriterCallback({});
    MoveHole(HoleSpot::WideOpen, 1.0);
    SetHoleMaskCollider();
    const Tile* tile = tileManager ? tileManager->FindTile(ShadowedItemTile) : nullptr;
    const Resource* target = tile ? tile->GetResourceHeld() : nullptr;
    shadowedItemIdentity = target ? target->GetResourceData() : ResourceData(false);
    const ResourceData identity = shadowedItemIdentity;
    // Shadowed items and unshadowed ones that equal the target are on, so the two sides of the
    // merge can be used while the rest of the board stays locked.
    SwitchItems([identity](const Resource& item) {
        return item.isShadowed || IsSameIdentity(item.GetResourceData(), identity);
    });
    if (!CanMergeOntoShadowedItem()) {
        // A second half that starts over after the shadowed item was merged has nothing to show here.
        itemCreated.Reset();
        StartRoutine(Chapter11Sequence());
        return;
    }
    if (MergeGameManager* manager = mergeManager.Get())
        itemCreated = manager->onInstantiation.Subscribe([this](Resource* created) { Chapter11(created); });
}

// Called for each item created during the chapter. One on the shadowed item's tile means the merge
// has happened and ends the wait. One that equals the target but lies on another tile is switched
// off, and the wait continues.
void MergeTutorial::Chapter11(Resource* created)
{
    if (!created)
        return;
    if (created->holderTileIndex == ShadowedItemTile) {
        itemCreated.Reset();
        StartRoutine(Chapter11Sequence());
    } else if (IsSameIdentity(created->GetResourceData(), shadowedItemIdentity)) {
        created->isActive = false;
    }
}

Engine::Routine MergeTutorial::Chapter11Sequence()
{
    chapter = 11;
    StopPointer(arrow);
    Engine::Ref<MergeTutorial> self(this);
    ShrinkArrow(0.5, true, [self] {
        MergeTutorial* tutorial = self.Get();
        Engine::SceneObject* pointer = tutorial ? tutorial->arrow.Get() : nullptr;
        if (!pointer)
            return;
        const Engine::Rect supply = tutorial->GetSpotRect(HoleSpot::SupplyButton);
        tutorial->SetPointerPose(*pointer, { supply.Center().x, supply.YMax() + tutorial->pointerGap }, -90.0f, false);
        // ShrinkArrow has switched the arrow off just before calling this action, so it must be
        // switched on again to be seen growing.
        pointer->SetActive(true);
        Engine::Tweens::Scale(*pointer, glm::vec3(tutorial->pointerScale, tutorial->pointerScale, 1.0f), 0.5)
            .SetEasing(Engine::Easing::OutSine)
            .OnComplete([self] {
                if (MergeTutorial* owner = self.Get())
                    owner->MoveArrowSupplyButton();
            });
    });
    HideTextBox(true, [self] {
        if (MergeTutorial* tutorial = self.Get()) {
            tutorial->ClearTextBox();
            tutorial->MoveTextBoxTo(tutorial->Chapter1TextBoxPosition);
            tutorial->ShowTextBox();
        }
    });
    MoveHole(HoleSpot::SupplyButton, 1.0);
    co_await Engine::WaitSeconds{ 1.0 };
    SetHoleMaskCollider();
    UpdateWriterCallback({});
    WriteLocalized(GameTextKeys::TutorialSupplyIntroduction);
    // Only a throw from the supply leads on; neither the end of the text nor a tap does.
    if (Supply* supply = supplyButton.Get())
        supplyThrown = supply->onThrowOut.Subscribe([this] { Chapter12(); });
}

// The subscription is dropped at the first throw, so that throwing again does not start the
// sequence anew.
void MergeTutorial::Chapter12()
{
    chapter = 12;
    supplyThrown.Reset();
    StartRoutine(Chapter12Sequence());
}

// The hole stays on the supply button for a second after the throw, then opens over the board for
// another second before the closing text is written.
Engine::Routine MergeTutorial::Chapter12Sequence()
{
    co_await Engine::WaitSeconds{ 1.0 };
    MoveHole(HoleSpot::WideOpen, 1.0);
    co_await Engine::WaitSeconds{ 1.0 };
    SetHoleMaskCollider();
    StopPointer(arrow);
    ShrinkArrow(0.5, false, {});
    UpdateWriterCallback([this] { ShowContinueHint(true); });
    UpdateContinueButtonCallback("Chapter13", [this] { Chapter13(); });
    WriteLocalized(GameTextKeys::TutorialEnd1);
}

void MergeTutorial::Chapter13()
{
    chapter = 13;
    ShowContinueHint(false);
    // The text box keeps chapter 12's finished action, so the continue hint comes back when the
    // text is out, now saying how the tutorial ends.
    WriteLocalized(GameTextKeys::TutorialEnd2);
    // The hint is hidden at this point, so its wording changes unseen before it comes back at the
    // end of the text.
    SetContinueHintText(GameTextKeys::TutorialEnd3);
    UpdateContinueButtonCallback("FinalChapter", [this] { FinalChapter(); });
}

void MergeTutorial::FinalChapter()
{
    chapter = FinalChapterNumber;
    // Stored before the closing animation, so leaving the board while the text box shrinks does
    // not lose the finished state.
    SetStage(2);
    continuePressed.Reset();
    writerFinished.Reset();
    ShowContinueHint(false);
    Engine::Ref<MergeTutorial> self(this);
    HideTextBox(false, [self] {
        MergeTutorial* tutorial = self.Get();
        if (!tutorial)
            return;
        // Earlier chapters left some items switched off, and after the tutorial object is
        // destroyed it can no longer release them. All are therefore switched on first.
        tutorial->SwitchItems([](const Resource&) { return true; });
        tutorial->GetScene().Destroy(tutorial->GetSceneObject());
    });
}

// Section: the hole.

Engine::Rect MergeTutorial::GetSpotRect(HoleSpot spot) const
{
    // Measures a spot from the live scene in world units at each call, so results follow layout
    // changes. The parts of a spot are joined into one box: two tiles that are apart also include
    // what lies between them.
    Bounds bounds;
    const TileManager* tiles = tileManager.Get();
    switch (spot) {
    case HoleSpot::None:
        return {};
    case HoleSpot::FirstMerge:
        if (tiles) {
            bounds.Add(TileRect(tiles->FindTile(firstMergeTileA)));
            bounds.Add(TileRect(tiles->FindTile(firstMergeTileB)));
        }
        break;
    // The tutorial deals with the first slot only, the same one from which Chapter4Sequence reads
    // the goal.
    case HoleSpot::OrderSlot:
        if (const MergeQuestManager* quests = questManager.Get(); quests && !quests->slots.empty())
            if (const MergeQuestSlot* slot = quests->slots.front().Get())
                bounds.Add(ControlRect(&slot->GetSceneObject()));
        break;
    case HoleSpot::WideOpen:
        if (tiles)
            for (int i = 0; i < tiles->GetTileCount(); ++i)
                bounds.Add(TileRect(tiles->FindTile(i)));
        break;
    case HoleSpot::HomeButton:
        bounds.Add(ControlRect(homeButton.Get()));
        break;
    case HoleSpot::ShadowedItem:
        if (tiles)
            bounds.Add(TileRect(tiles->FindTile(ShadowedItemTile)));
        break;
    case HoleSpot::SupplyButton:
        if (const Supply* supply = supplyButton.Get())
            bounds.Add(ControlRect(&supply->GetSceneObject()));
        break;
    }
    const Engine::Rect rect = bounds.ToRect();
    // Padding goes on each side: a box from x 0 to 2 with a padding of 0.2 becomes -0.2 to 2.2. An
    // empty box stays empty, or a missing target would get a small hole of its own.
    return rect.IsEmpty() ? rect : rect.Expanded(holePadding, holePadding, holePadding, holePadding);
}

// Measures the hole as it is drawn right now, through the mask's own transform. While it moves,
// this differs from GetSpotRect, which gives the place it is heading for.
Engine::Rect MergeTutorial::GetHoleRect() const
{
    const Engine::SceneObject* hole = holeMask.Get();
    const Engine::SpriteMask* mask = holeMaskSprite.Get();
    if (!hole || !mask)
        return {};
    const Engine::Rect local = mask->GetLocalRect();
    Bounds bounds;
    const Engine::Transform& transform = mask->GetTransform();
    for (const glm::vec2 corner : { local.Min(), glm::vec2(local.XMax(), local.y), local.Max(), glm::vec2(local.x, local.YMax()) })
        bounds.Add(transform.TransformPoint(glm::vec3(corner, 0.0f)));
    return bounds.ToRect();
}

// Relies on the reference turning empty once the tween is gone; FitHoleToSpot takes over from then
// on.
bool MergeTutorial::IsHoleMoving() const { return holeTween.Get() != nullptr; }

// Jumps to the spot without a tween. The local scale is set to the world size of the spot, which
// fits only if the mask measures one unit at scale 1 and no parent scales it. A spot 3 by 2 in
// size with factor 1 gives the scale (3, 2).
void MergeTutorial::PlaceHole(HoleSpot spot, float scaleFactor)
{
    if (Engine::Tween* tween = holeTween.Get())
        tween->Kill();
    holeSpot = spot;
    Engine::SceneObject* hole = holeMask.Get();
    if (!hole)
        return;
    const Engine::Rect rect = GetSpotRect(spot);
    const glm::vec3 at = hole->GetTransform().GetPosition();
    hole->GetTransform().SetPosition(glm::vec3(rect.Center(), at.z));
    hole->GetTransform().SetLocalScale(glm::vec3(rect.Size() * scaleFactor, 1.0f));
}

// Moves the hole to a spot and returns the tween so that a caller can chain onto it, or null when
// there is no hole. A negative start factor begins from the hole's present place and size; 0 or
// more puts it on the spot first, at that share of its size.
Engine::Tween* MergeTutorial::MoveHole(HoleSpot spot, double seconds, float fromScaleFactor)
{
    Engine::SceneObject* hole = holeMask.Get();
    if (Engine::Tween* tween = holeTween.Get())
        tween->Kill();
    // Recorded at the start of the move, so that FitHoleToSpot holds the hole on the new spot once
    // the tween has ended.
    holeSpot = spot;
    if (!hole)
        return nullptr;
    if (fromScaleFactor >= 0.0f) {
        const Engine::Rect rect = GetSpotRect(spot);
        const glm::vec3 at = hole->GetTransform().GetPosition();
        hole->GetTransform().SetPosition(glm::vec3(rect.Center(), at.z));
        hole->GetTransform().SetLocalScale(glm::vec3(rect.Size() * fromScaleFactor, 1.0f));
    }
    const glm::vec3 startPosition = hole->GetTransform().GetPosition();
    const glm::vec3 startScale = hole->GetTransform().GetLocalScale();
    Engine::Ref<MergeTutorial> self(this);
    // The end is measured again every frame, so a hole under way still lands on its target when
    // the screen is laid out anew meanwhile.
    Engine::Tween& tween = Engine::Tweens::Value(0.0f, 1.0f, seconds, [self, spot, startPosition, startScale](float t) {
        MergeTutorial* tutorial = self.Get();
        Engine::SceneObject* object = tutorial ? tutorial->holeMask.Get() : nullptr;
        if (!object)
            return;
        const Engine::Rect rect = tutorial->GetSpotRect(spot);
        const glm::vec2 position = glm::mix(glm::vec2(startPosition), rect.Center(), t);
        // Only the start is fixed; the end is the rectangle just measured. From a width of 4
        // toward 10, half way gives 7, and if the target widens to 12 meanwhile, the same moment
        // gives 8.
        const glm::vec2 scale = glm::mix(glm::vec2(startScale), rect.Size(), t);
        object->GetTransform().SetPosition(glm::vec3(position, startPosition.z));
        object->GetTransform().SetLocalScale(glm::vec3(scale, 1.0f));
    });
    // Ties the tween to the hole object, so that KillAll in ResetRun reaches it.
    tween.SetTarget(*hole);
    holeTween = &tween;
    return &tween;
}

// Keeps a resting hole on its spot each frame, so it follows when the layout changes. It does
// nothing during a move, where it would override the tween and make the hole jump to the end.
void MergeTutorial::FitHoleToSpot()
{
    if (holeSpot == HoleSpot::None || IsHoleMoving())
        return;
    Engine::SceneObject* hole = holeMask.Get();
    if (!hole)
        return;
    const Engine::Rect rect = GetSpotRect(holeSpot);
    const glm::vec3 at = hole->GetTransform().GetPosition();
    hole->GetTransform().SetPosition(glm::vec3(rect.Center(), at.z));
    hole->GetTransform().SetLocalScale(glm::vec3(rect.Size(), 1.0f));
}

void MergeTutorial::OnLateUpdate() { FitHoleToSpot(); }

// Section: text box and continue hint.

void MergeTutorial::WriteLocalized(const std::string& locaKey)
{
    TypeWriter* writer = textBoxWriter.Get();
    if (!writer)
        return;
    const Framework::Localization::LocalizationManager* loca = localizationManager.Get();
    // Without a localization manager the key itself is written, so the chapter still shows a text
    // and the writer still runs.
    writer->WriteText(loca ? loca->GetLoca(locaKey) : locaKey);
}

void MergeTutorial::ShowTextBox(std::function<void()> onShown)
{
    TypeWriter* writer = textBoxWriter.Get();
    if (!writer)
        return;
    // Showing and hiding share one tween slot. Ending the earlier tween keeps two of them from
    // pulling the scale in opposite directions.
    if (Engine::Tween* tween = textBoxTween.Get())
        tween->Kill();
    Engine::Tween& tween = Engine::Tweens::Scale(writer->GetSceneObject(), glm::vec3(textBoxScale, textBoxScale, 1.0f), 0.5)
                               .SetEasing(Engine::Easing::OutSine);
    if (onShown)
        tween.OnComplete(std::move(onShown));
    textBoxTween = &tween;
}

void MergeTutorial::HideTextBox(bool isOutSine, std::function<void()> onHidden)
{
    TypeWriter* writer = textBoxWriter.Get();
    if (!writer)
        return;
    if (Engine::Tween* tween = textBoxTween.Get())
        tween->Kill();
    // Hiding only shrinks the box to nothing: the object stays active and keeps its text, which is
    // why chapters call ClearTextBox before showing it again.
    Engine::Tween& tween = Engine::Tweens::Scale(writer->GetSceneObject(), glm::vec3(0.0f, 0.0f, 1.0f), 0.5);
    if (isOutSine)
        tween.SetEasing(Engine::Easing::OutSine);
    if (onHidden)
        tween.OnComplete(std::move(onHidden));
    textBoxTween = &tween;
}

void MergeTutorial::ClearTextBox()
{
    TypeWriter* writer = textBoxWriter.Get();
    if (!writer)
        return;
    // A text still being typed stops without raising its finished action (switching the writer
    // off and on stops its sequence), so an action bound for it never runs late.
    if (writer->IsWriting()) {
        writer->SetEnabled(false);
        writer->SetEnabled(true);
    }
    if (Engine::Label* label = writer->textWidget.Get())
        label->SetText("");
}

// Places the box on a marker but keeps its own depth, so its drawing order along z does not
// change. If the box or the marker is missing, it stays where it is.
void MergeTutorial::MoveTextBoxTo(const Engine::Ref<Engine::SceneObject>& place)
{
    TypeWriter* writer = textBoxWriter.Get();
    const Engine::SceneObject* marker = place.Get();
    if (!writer || !marker)
        return;
    glm::vec3 target = marker->GetTransform().GetPosition();
    if (auto* rect = marker->FindComponent<Engine::RectTransform>()) {
        const auto corners = rect->GetWorldCorners();
        // A rectangle's position is its pivot, which need not be the middle, so the centre is
        // taken from two opposite corners: (1, 1) and (5, 3) give (3, 2).
        target = (corners[0] + corners[2]) * 0.5f;
    }
    Engine::Transform& transform = writer->GetTransform();
    transform.SetPosition(glm::vec3(target.x, target.y, transform.GetPosition().z));
}

// Text and button are switched together, so a tap can count only while the hint is shown.
void MergeTutorial::ShowContinueHint(bool isShown)
{
    if (Engine::SceneObject* text = tapToContinueText.Get())
        text->SetActive(isShown);
    if (Engine::Button* button = tapToContinueButton.Get())
        button->GetSceneObject().SetActive(isShown);
}

void MergeTutorial::SetContinueHintText(const std::string& locaKey)
{
    Engine::SceneObject* text = tapToContinueText.Get();
    Engine::Label* label = text ? text->FindComponentInChildren<Engine::Label>(true) : nullptr;
    if (!label)
        return;
    const Framework::Localization::LocalizationManager* loca = localizationManager.Get();
    label->SetText(loca ? loca->GetLoca(locaKey) : locaKey);
}

// Section: items.

void MergeTutorial::SwitchItems(const std::function<bool(const Resource&)>& isOn)
{
    // Each call decides anew for all items under the holder and does not add to earlier choices.
    // An item the function refuses is switched off even if the previous chapter had it on. Items
    // already marked for destruction are left alone.
    const MergeGameManager* manager = mergeManager.Get();
    Engine::SceneObject* holder = manager ? manager->resourceHolder.Get() : nullptr;
    if (!holder)
        return;
    for (Resource* item : holder->FindComponentsInChildren<Resource>(true))
        if (!item->IsDestroyRequested())
            item->isActive = isOn(*item);
}

// True when the two chosen tiles hold items that can merge: both unshadowed, same class, same
// level, and below the top level, since there is nothing above it to merge into. With a top level
// of 5, two items of level 4 qualify and two of level 5 do not.
bool MergeTutorial::HasFirstMergePair() const
{
    const TileManager* tiles = tileManager.Get();
    const Tile* a = tiles ? tiles->FindTile(firstMergeTileA) : nullptr;
    const Tile* b = tiles ? tiles->FindTile(firstMergeTileB) : nullptr;
    const Resource* first = a ? a->GetResourceHeld() : nullptr;
    const Resource* second = b ? b->GetResourceHeld() : nullptr;
    return first && second && !first->isShadowed && !second->isShadowed && first->resourceClass == second->resourceClass &&
           first->level == second->level && first->resourceClass &&
           first->level < first->resourceClass->GetTopLevel();
}

// Takes the first mergeable pair in tile order. If there is none, the chosen tiles stay as they
// were, so HasFirstMergePair remains false and Chapter2 skips the lesson.
void MergeTutorial::FindOtherMergePair()
{
    const TileManager* tiles = tileManager.Get();
    if (!tiles)
        return;
    std::vector<const Resource*> candidates;
    for (int i = 0; i < tiles->GetTileCount(); ++i)
        if (const Tile* tile = tiles->FindTile(i))
            if (const Resource* item = tile->GetResourceHeld(); item && !item->isShadowed && item->resourceClass &&
                                                                item->level < item->resourceClass->GetTopLevel())
                candidates.push_back(item);
    for (size_t a = 0; a < candidates.size(); ++a)
        for (size_t b = a + 1; b < candidates.size(); ++b)
            if (candidates[a]->resourceClass == candidates[b]->resourceClass && candidates[a]->level == candidates[b]->level) {
                firstMergeTileA = candidates[a]->holderTileIndex;
                firstMergeTileB = candidates[b]->holderTileIndex;
                return;
            }
}

// The target must still be shadowed and below its top level, and an unshadowed item of the same
// class and level must lie on some other tile. Chapter10 would otherwise wait for a merge that the
// board does not offer.
bool MergeTutorial::CanMergeOntoShadowedItem() const
{
    const TileManager* tiles = tileManager.Get();
    const Tile* tile = tiles ? tiles->FindTile(ShadowedItemTile) : nullptr;
    const Resource* target = tile ? tile->GetResourceHeld() : nullptr;
    if (!target || !target->isShadowed || !target->resourceClass || target->level >= target->resourceClass->GetTopLevel())
        return false;
    // The tile manager needs no further check here, because a target can only have been found
    // through it.
    for (int i = 0; i < tiles->GetTileCount(); ++i)
        if (const Tile* other = tiles->FindTile(i); other && i != ShadowedItemTile)
            if (const Resource* item = other->GetResourceHeld())
                if (!item->isShadowed && IsSameIdentity(item->GetResourceData(), target->GetResourceData()))
                    return true;
    return false;
}

// Section: pointers.

void MergeTutorial::StopPointer(const Engine::Ref<Engine::SceneObject>& pointer)
{
    // Ends all tweens of the pointer, those of its scale as well as its movement. Call it before
    // starting a new animation on the same pointer, not after.
    if (Engine::SceneObject* object = pointer.Get())
        Engine::TweenManager::Current().KillAll(*object);
}

// Shrinks the arrow to nothing, switches it off and only then runs the given action, so that
// action may switch it on again elsewhere. Without an arrow the action is not run.
void MergeTutorial::ShrinkArrow(double seconds, bool isOutSine, std::function<void()> onShrunk)
{
    Engine::SceneObject* pointer = arrow.Get();
    if (!pointer)
        return;
    Engine::Ref<Engine::SceneObject> shrinking(pointer);
    Engine::Tween& tween = Engine::Tweens::Scale(*pointer, glm::vec3(0.0f, 0.0f, 1.0f), seconds);
    if (isOutSine)
        tween.SetEasing(Engine::Easing::OutSine);
    tween.OnComplete([shrinking, onShrunk = std::move(onShrunk)] {
        if (Engine::SceneObject* object = shrinking.Get())
            object->SetActive(false);
        if (onShrunk)
            onShrunk();
    });
}

// At 0 degrees the arrow points right; 90 turns it up and -90 down. To point left it is mirrored
// instead of turned. The depth of the pointer is kept.
void MergeTutorial::SetPointerPose(Engine::SceneObject& pointer, glm::vec2 at, float turnDegrees, bool isFlipped)
{
    Engine::Transform& transform = pointer.GetTransform();
    transform.SetPosition(glm::vec3(at, transform.GetPosition().z));
    transform.SetLocalEulerAngles(glm::vec3(0.0f, 0.0f, turnDegrees));
    if (auto* sprite = pointer.FindComponent<Engine::SpriteRenderer>())
        sprite->SetFlipX(isFlipped);
}

void MergeTutorial::MoveHandMerge()
{
    Engine::SceneObject* pointer = hand.Get();
    const TileManager* tiles = tileManager.Get();
    if (!pointer || !tiles)
        return;
    StopPointer(hand);
    const Engine::Rect from = TileRect(tiles->FindTile(firstMergeTileA));
    const Engine::Rect to = TileRect(tiles->FindTile(firstMergeTileB));
    // The fingertip is at the top of the hand: the hand hangs below the item it drags.
    const float drop = from.height * 0.35f;
    // Both ends are lowered by the same amount, taken from the first tile: a tile 2 units high
    // gives a drop of 0.7.
    const glm::vec2 start(from.Center().x, from.Center().y - drop);
    const glm::vec2 end(to.Center().x, to.Center().y - drop);
    SetPointerPose(*pointer, start, 0.0f, false);
    pointer->GetTransform().SetLocalScale(glm::vec3(pointerScale, pointerScale, 1.0f));
    const float z = pointer->GetTransform().GetPosition().z;
    // The drag is shown from the first tile to the second and starts over without a way back,
    // until StopPointer ends it.
    Engine::Tweens::Move(*pointer, glm::vec3(end, z), 1.0).SetLoops(-1, Engine::LoopType::Restart);
}

namespace {

// Pokes a pointer toward its target and back, for ever: out over `away` seconds, in over `back`.
void Poke(Engine::SceneObject& pointer, const glm::vec3& rest, const glm::vec3& out, double away, double back)
{
    // The pointer has to be at rest already when this is called, because the first move starts
    // from wherever it is.
    Engine::Sequence& poke = Engine::Tweens::CreateSequence();
    poke.Append(Engine::Tweens::Move(pointer, out, away));
    // With a back time of 0 there is no return move; the restart of the loop then puts the pointer
    // back at its starting place in one jump.
    if (back > 0.0)
        poke.Append(Engine::Tweens::Move(pointer, rest, back));
    poke.SetLoops(-1, Engine::LoopType::Restart);
    // Without a target, StopPointer could not find the sequence and the pointer would keep moving.
    poke.SetTarget(pointer);
}

} // namespace

void MergeTutorial::MoveArrowQuest()
{
    Engine::SceneObject* pointer = arrow.Get();
    if (!pointer)
        return;
    StopPointer(arrow);
    // The rectangle already includes the hole's padding, so the gap is measured from the edge of
    // the hole and not from the card.
    const Engine::Rect slot = GetSpotRect(HoleSpot::OrderSlot);
    // Left of the card, pointing right at it.
    const glm::vec2 rest(slot.x - pointerGap, slot.Center().y);
    SetPointerPose(*pointer, rest, 0.0f, false);
    pointer->GetTransform().SetLocalScale(glm::vec3(pointerScale, pointerScale, 1.0f));
    const float z = pointer->GetTransform().GetPosition().z;
    // The out point lies further left, so the arrow draws back from the card for a second and
    // returns in half a second.
    Poke(*pointer, glm::vec3(rest, z), glm::vec3(rest.x - pointerBob, rest.y, z), 1.0, 0.5);
}

// Takes over from the growing arrow in Chapter7Sequence at the same place and angle, so the change
// is not visible.
void MergeTutorial::MoveArrowHome()
{
    Engine::SceneObject* pointer = arrow.Get();
    if (!pointer)
        return;
    StopPointer(arrow);
    const Engine::Rect home = GetSpotRect(HoleSpot::HomeButton);
    // Below the button, pointing up at it.
    const glm::vec2 rest(home.Center().x, home.y - pointerGap);
    SetPointerPose(*pointer, rest, 90.0f, false);
    pointer->GetTransform().SetLocalScale(glm::vec3(pointerScale, pointerScale, 1.0f));
    const float z = pointer->GetTransform().GetPosition().z;
    // The arrow sinks away from the button for a second and, with a back time of 0, jumps up again
    // without a return move.
    Poke(*pointer, glm::vec3(rest, z), glm::vec3(rest.x, rest.y - pointerBob, z), 1.0, 0.0);
}

// The mirrored counterpart of MoveArrowQuest: the arrow rests to the right of the item and draws
// back further right.
void MergeTutorial::MoveArrowShadowObject()
{
    Engine::SceneObject* pointer = arrow.Get();
    if (!pointer)
        return;
    StopPointer(arrow);
    const Engine::Rect item = GetSpotRect(HoleSpot::ShadowedItem);
    // Right of the item, pointing left at it.
    const glm::vec2 rest(item.XMax() + pointerGap, item.Center().y);
    SetPointerPose(*pointer, rest, 0.0f, true);
    pointer->GetTransform().SetLocalScale(glm::vec3(pointerScale, pointerScale, 1.0f));
    const float z = pointer->GetTransform().GetPosition().z;
    Poke(*pointer, glm::vec3(rest, z), glm::vec3(rest.x + pointerBob, rest.y, z), 1.0, 0.5);
}

// Chapter11Sequence calls this once the arrow has grown to full size above the button, so setting
// the same pose and scale again causes no jump.
void MergeTutorial::MoveArrowSupplyButton()
{
    Engine::SceneObject* pointer = arrow.Get();
    if (!pointer)
        return;
    StopPointer(arrow);
    const Engine::Rect supply = GetSpotRect(HoleSpot::SupplyButton);
    // Above the button, pointing down at it.
    const glm::vec2 rest(supply.Center().x, supply.YMax() + pointerGap);
    SetPointerPose(*pointer, rest, -90.0f, false);
    pointer->GetTransform().SetLocalScale(glm::vec3(pointerScale, pointerScale, 1.0f));
    const float z = pointer->GetTransform().GetPosition().z;
    Poke(*pointer, glm::vec3(rest, z), glm::vec3(rest.x, rest.y + pointerBob, z), 1.0, 0.5);
}

// Registers the scene references and the tuning values. The state of a run, such as the chapter,
// the subscriptions and the chosen tiles, is not registered, since FindParts, ResetRun and the
// chapters set it up.
void MergeTutorial::Reflect(Engine::TypeBuilder<MergeTutorial>& type)
{
    type.Field("holeMask", &MergeTutorial::holeMask)
        .Field("hand", &MergeTutorial::hand)
        .Field("arrow", &MergeTutorial::arrow)
        .Field("textBoxWriter", &MergeTutorial::textBoxWriter)
        .Field("tapToContinueText", &MergeTutorial::tapToContinueText)
        .Field("tapToContinueButton", &MergeTutorial::tapToContinueButton)
        .Field("Chapter1TextBoxPosition", &MergeTutorial::Chapter1TextBoxPosition)
        .Field("Chapter3TextBoxPosition", &MergeTutorial::Chapter3TextBoxPosition)
        .Field("Chapter8TextBoxPosition", &MergeTutorial::Chapter8TextBoxPosition)
        .Field("homeButton", &MergeTutorial::homeButton)
        .Field("textBoxScale", &MergeTutorial::textBoxScale)
        .Field("pointerScale", &MergeTutorial::pointerScale)
        .Field("holePadding", &MergeTutorial::holePadding)
        .Field("pointerGap", &MergeTutorial::pointerGap)
        .Field("pointerBob", &MergeTutorial::pointerBob);
}

} // namespace Modules::Game::Merge
