/*
 * Drives one button with simulated pointer input and checks its clicks, scale and tint. The
 * fixture puts the button on the same object as an image box and counts clicks in a callback. The
 * tests send a pointer event, step a frame so that the button can react to it, and then read the
 * counter, the scale and the image's tint.
 */
#include "support/UiFixture.h"

#include "engine/input/Input.h"
#include "engine/ui/Button.h"

#include <gmock/gmock.h>
#include <vector>

namespace {

using Engine::Button;
using Engine::Color;
using Engine::Input;

class ButtonTest : public Testing::UiFixture {
protected:
    ButtonTest()
    {
        // The box is centred on (640, 600), so it covers x 520..760 and y 560..640; a tap at (100,
        // 100) misses it.
        Engine::Image& image = AddBox("Play", { 640, 600 }, { 240, 80 });
        background = &image;
        button = &image.GetSceneObject().AddComponent<Button>();
        subscriptions.push_back(button->onClick.Subscribe([this] { ++clicks; }));
        Step();
    }

    glm::vec3 Scale() const { return button->GetTransform().GetLocalScale(); }

    Engine::Image* background = nullptr;
    Button* button = nullptr;
    int clicks = 0;
    std::vector<Engine::Subscription> subscriptions;
};

TEST_F(ButtonTest, AClickRaisesOnClickOnce)
{
    Tap({ 640, 600 });
    EXPECT_EQ(clicks, 1);
    Tap({ 100, 100 });
    EXPECT_EQ(clicks, 1);
}

TEST_F(ButtonTest, ItSquashesAndTintsWhilePressedAndComesBackOnRelease)
{
    Input::PointerDown(640, 600);
    Step();
    EXPECT_TRUE(button->IsPressed());
    EXPECT_FLOAT_EQ(Scale().x, button->GetPressedScale().x);
    EXPECT_FLOAT_EQ(Scale().y, button->GetPressedScale().y);
    EXPECT_LT(Scale().y, 1.0f) << "a squash is flatter";
    EXPECT_EQ(background->GetTint(), button->GetPressedColor());
    EXPECT_EQ(clicks, 0) << "the click waits for the release";

    Input::PointerUp(640, 600);
    Step();
    EXPECT_FALSE(button->IsPressed());
    EXPECT_EQ(Scale(), glm::vec3(1.0f));
    EXPECT_EQ(background->GetTint(), button->GetNormalColor());
    EXPECT_EQ(clicks, 1);
}

TEST_F(ButtonTest, TheSquashIsUndoneRelativeToTheScaleBeforeThePress)
{
    // Starting from a scale other than 1 tells a true restore from a plain reset to 1.
    button->GetTransform().SetLocalScale({ 2, 2, 1 });
    Tap({ 640, 600 });
    EXPECT_EQ(Scale(), glm::vec3(2, 2, 1));
}

TEST_F(ButtonTest, ANonInteractableButtonNeitherClicksNorSquashes)
{
    button->SetInteractable(false);
    // No frame runs in between: the tint has to change within SetInteractable.
    EXPECT_EQ(background->GetTint(), button->GetDisabledColor());

    Input::PointerDown(640, 600);
    Step();
    EXPECT_EQ(Scale(), glm::vec3(1.0f));
    Input::PointerUp(640, 600);
    Step();
    EXPECT_EQ(clicks, 0);
    // A press made from code is refused just like one from the pointer.
    button->Press();
    EXPECT_EQ(clicks, 0);

    button->SetInteractable(true);
    Tap({ 640, 600 });
    EXPECT_EQ(clicks, 1);
}

TEST_F(ButtonTest, ADisabledButtonStillBlocksThePointer)
{
    // The board under a greyed-out button must not get the tap either.
    button->SetInteractable(false);
    Input::PointerMove(640, 600);
    Step();
    EXPECT_TRUE(Engine::EventSystem::IsPointerOverUI());
}

TEST_F(ButtonTest, SwitchingTheButtonOffWhilePressedUndoesTheSquash)
{
    Input::PointerDown(640, 600);
    Step();
    // Disabling must restore scale and tint by itself, before any frame runs, and the release that
    // follows must not count as a click.
    button->SetEnabled(false);
    EXPECT_EQ(Scale(), glm::vec3(1.0f));
    EXPECT_EQ(background->GetTint(), Color::White());
    Input::PointerUp(640, 600);
    Step();
    EXPECT_EQ(clicks, 0);
}

} // namespace
