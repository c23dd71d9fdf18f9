/*
 * Checks how sprite renderers, masks and cameras take their settings from prefab JSON or from
 * setters, and when a renderer counts as drawable. The prefab test writes content, reloads it,
 * instantiates it into the fixture's scene and reads the parsed values back through getters. The
 * other tests build an object directly and look at its sizes, its draw list or the shared registry
 * of drawables. Sprites go through one shared factory, which the fixture clears as each test ends.
 */
#include "support/RuntimeFixture.h"

#include "engine/content/Prefab.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteFactory.h"
#include "engine/render/SpriteMask.h"
#include "engine/render/SpriteRenderer.h"

#include <gtest/gtest.h>

namespace {

class SpriteRendererTest : public Testing::RuntimeFixture {
protected:
    // A derived destructor runs before its base's, so the sprites are dropped while the
    // RuntimeFixture part still exists.
    ~SpriteRendererTest() override { Engine::SpriteFactory::Current().Clear(); }
};

TEST_F(SpriteRendererTest, ContentAuthorsSpritesCamerasAndMasks)
{
    WriteContent("prefabs/flower.prefab.json", R"({"root": {"name": "Flower", "position": [1, 2, 3], "components": [
        {"type": "SpriteRenderer", "sprite": "emoji:🌷", "color": "#FF8000", "sortingOrder": 3, "flipX": true,
         "size": [2, 1], "drawMode": "Sliced", "maskInteraction": "VisibleOutsideMask"},
        {"type": "SpriteMask", "size": [0.5, 0.25], "sprite": "shape:circle?d=32"},
        {"type": "Camera", "orthographicSize": 7.5, "depth": 2, "backgroundColor": "#101010",
         "clearFlags": "Nothing", "cullingMask": 5, "isMain": false}
    ]}})");
    auto prefab = ReloadContent().Load<Engine::Prefab>("prefabs/flower.prefab.json");
    Engine::SceneObject& flower = GetScene().Instantiate(*prefab);

    auto* sprite = flower.FindComponent<Engine::SpriteRenderer>();
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->GetSpriteName(), "emoji:🌷");
    ASSERT_NE(sprite->GetSprite(), nullptr);
    EXPECT_FALSE(sprite->GetSprite()->isPlaceholder);
    EXPECT_EQ(sprite->GetColor(), Engine::Color::Rgb(0xFF, 0x80, 0x00));
    EXPECT_EQ(sprite->GetSortingOrder(), 3);
    EXPECT_TRUE(sprite->IsFlipX());
    EXPECT_EQ(sprite->GetDrawSize(), glm::vec2(2.0f, 1.0f));
    EXPECT_EQ(sprite->GetDrawMode(), Engine::SpriteDrawMode::Sliced);
    EXPECT_EQ(sprite->GetMaskInteraction(), Engine::SpriteMaskInteraction::VisibleOutsideMask);

    auto* mask = flower.FindComponent<Engine::SpriteMask>();
    ASSERT_NE(mask, nullptr);
    // The rect is centred on the object's own origin: a size of 0.5 by 0.25 starts at -0.25,
    // -0.125. The prefab position does not enter into it.
    EXPECT_EQ(mask->GetLocalRect(), (Engine::Rect{ -0.25f, -0.125f, 0.5f, 0.25f }));
    // The list is static, so a mask left alive by another scene would raise this count.
    EXPECT_EQ(Engine::SpriteMask::GetLiveMasks().size(), 1u);

    auto* camera = flower.FindComponent<Engine::Camera>();
    ASSERT_NE(camera, nullptr);
    EXPECT_FLOAT_EQ(camera->GetOrthographicSize(), 7.5f);
    EXPECT_FLOAT_EQ(camera->GetDepth(), 2.0f);
    EXPECT_EQ(camera->GetClearFlags(), Engine::CameraClearFlags::Nothing);
    EXPECT_EQ(camera->GetCullingMask(), 5);
    EXPECT_FALSE(camera->IsMain());
    EXPECT_EQ(camera->GetBackgroundColor(), Engine::Color::Rgb(0x10, 0x10, 0x10));
}

TEST_F(SpriteRendererTest, NativeSizeComesFromTheSpritesPixelsPerUnit)
{
    auto& sprite = GetScene().CreateObject("Tile").AddComponent<Engine::SpriteRenderer>();
    sprite.SetSprite("shape:diamond?w=128&h=64&ppu=128");
    // With no explicit size the sprite's native one is used: 128 / 128 = 1 unit wide and 64 / 128
    // = 0.5 high.
    EXPECT_EQ(sprite.GetDrawSize(), glm::vec2(1.0f, 0.5f));
    EXPECT_EQ(sprite.GetLocalBounds(), (Engine::Rect{ -0.5f, -0.25f, 1.0f, 0.5f }));
    sprite.SetSprite("");
    EXPECT_EQ(sprite.GetSprite(), nullptr);
    Engine::DrawList list;
    // A renderer whose sprite is null must still accept this call and add nothing.
    sprite.CollectDraws(list);
    EXPECT_EQ(list.Size(), 0u);
}

TEST_F(SpriteRendererTest, OnlyLiveRenderersAreDrawn)
{
    Engine::SceneObject& object = GetScene().CreateObject("Lamp");
    auto& sprite = object.AddComponent<Engine::SpriteRenderer>();
    sprite.SetSprite("emoji:🏮");
    // The registry holds base pointers, hence the cast before comparing. It is fetched again on
    // each call so that every check sees the current state.
    const auto isRegistered = [&] {
        const auto& all = Engine::Drawable::GetRegistered();
        return std::find(all.begin(), all.end(), static_cast<Engine::Drawable*>(&sprite)) != all.end();
    };
    EXPECT_TRUE(isRegistered());
    object.SetActive(false);
    EXPECT_FALSE(isRegistered());
    // Made active again first, so that the last check can only be explained by the disabled
    // component.
    object.SetActive(true);
    sprite.SetEnabled(false);
    EXPECT_FALSE(isRegistered());
}

} // namespace
