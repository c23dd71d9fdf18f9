/*
 * Checks that the bar copies its progress to the fill image during a frame, limited to the range
 * from 0 to 1.
 */
#include "support/UiFixture.h"

#include "framework/ui/widgets/ProgressBar.h"

#include <gmock/gmock.h>

namespace {

using Modules::Framework::UI::Widgets::ProgressBar::ProgressBar;

struct ProgressCase {
    float progress;
    float expectedFill;
};

class ProgressBarTest : public Testing::UiFixture, public testing::WithParamInterface<ProgressCase> {};

TEST_P(ProgressBarTest, ShowsTheProgressClampedToZeroToOne)
{
    Engine::Image& fill = AddBox("fill", { 640, 360 }, { 400, 32 });
    fill.SetImageType(Engine::ImageType::Filled);
    auto& bar = fill.GetSceneObject().AddComponent<ProgressBar>();
    bar.imageFill = &fill;
    bar.progress = GetParam().progress;
    // The fields are plain assignments, so the image changes only once a frame has run.
    Step();
    EXPECT_FLOAT_EQ(fill.GetFillAmount(), GetParam().expectedFill);
}

// One value lies beyond each end, one lies inside, and both ends are included: 1.7 fills to 1,
// -0.2 to 0, and 0.35 stays as it is.
INSTANTIATE_TEST_SUITE_P(Values, ProgressBarTest,
                         testing::Values(ProgressCase{ 1.7f, 1.0f }, ProgressCase{ -0.2f, 0.0f },
                                         ProgressCase{ 0.35f, 0.35f }, ProgressCase{ 0.0f, 0.0f },
                                         ProgressCase{ 1.0f, 1.0f }));

} // namespace
