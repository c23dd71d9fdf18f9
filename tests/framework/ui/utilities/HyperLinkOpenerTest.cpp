/*
 * Runs the same tests on two link opener components, with a recording function in place of the
 * browser's opener. Each test builds a label whose first word is a link, taps at screen positions
 * and checks which addresses reached the recorder.
 */
#include "support/UiFixture.h"

#include "engine/platform/Browser.h"
#include "engine/ui/Label.h"
#include "framework/ui/common/HyperLinkOpener.h"
#include "framework/ui/utilities/HyperLinkOpener.h"

#include <gmock/gmock.h>

#include <string>
#include <vector>

namespace {

using Engine::Browser;

// A 600 x 100 label whose upper left corner is at screen (340, 310); the link is its first word.
template <class Opener>
class HyperLinkOpenerTest : public Testing::UiFixture {
protected:
    // The opener is set through a static function, so the previous one is kept and put back in the
    // destructor; the lambda captures this and must not outlive the fixture.
    HyperLinkOpenerTest()
    {
        previous = Browser::SetOpener([this](const std::string& address) {
            opened.push_back(address);
            return true;
        });
    }
    ~HyperLinkOpenerTest() override { Browser::SetOpener(std::move(previous)); }

    Engine::Label& AddLinkLabel(const std::string& address)
    {
        Engine::SceneObject& object = GetScene().CreateObject("note", canvasObject);
        object.AddComponent<Engine::RectTransform>().SetSizeDelta({ 600, 100 });
        auto& label = object.AddComponent<Engine::Label>();
        label.SetFontSize(32);
        label.SetText("<link=" + address + ">Terms</link> and all the other words");
        object.AddComponent<Opener>();
        // A frame passes before the label is tapped, so that its text has been laid out.
        Step();
        return label;
    }

    Browser::Opener previous;
    std::vector<std::string> opened;
};

using Openers = testing::Types<Modules::Framework::UI::Utilities::HyperLinkOpener, Framework::UI::Common::HyperLinkOpener>;
TYPED_TEST_SUITE(HyperLinkOpenerTest, Openers);

TYPED_TEST(HyperLinkOpenerTest, AClickOnALinkOpensItsAddress)
{
    this->AddLinkLabel("https://lanternbrook.example/terms");
    // The point is 10 to the right of and 15 below the label's upper left corner, which puts it on
    // the link.
    this->Tap({ 350, 325 });
    EXPECT_THAT(this->opened, testing::ElementsAre("https://lanternbrook.example/terms"));
}

TYPED_TEST(HyperLinkOpenerTest, AClickOutsideEveryLinkOpensNothing)
{
    this->AddLinkLabel("https://lanternbrook.example/terms");
    // Both points are inside the label, which spans 340 to 940 across and 310 to 410 down, but
    // neither is on the link.
    this->Tap({ 560, 325 });
    this->Tap({ 900, 400 });
    EXPECT_THAT(this->opened, testing::IsEmpty());
}

TYPED_TEST(HyperLinkOpenerTest, OnlyWebAndMailAddressesAreOpened)
{
    this->AddLinkLabel("file:///etc/passwd");
    this->Tap({ 350, 325 });
    EXPECT_THAT(this->opened, testing::IsEmpty());
    // A refused address leaves one warning, so the tap did reach the link and was turned down
    // there.
    EXPECT_EQ(this->log.Count(Engine::LogLevel::Warning, "Refused to open address: file:///etc/passwd"), 1);
}

} // namespace
