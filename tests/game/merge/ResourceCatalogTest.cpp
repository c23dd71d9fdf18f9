/*
 * Loads item classes from JSON written into a temporary content set and checks what the catalog
 * accepts. The tests write the files first and then call ReloadContent, whose result goes to
 * ResourceCatalog::Load. One test checks lookup by name and links between classes; the other
 * expects a LoadError for each unusable class.
 */
#include "game/merge/ResourceCatalog.h"
#include "game/merge/ResourceClass.h"
#include "support/RuntimeFixture.h"

#include "engine/content/LoadError.h"

#include <gtest/gtest.h>

namespace Modules::Game::Merge {
namespace {

class ResourceCatalogTest : public Testing::RuntimeFixture {};

constexpr const char* Flower = R"({"type": "ResourceClass", "name": "Flower", "tiers": [
    {"sprite": "emoji:🌱", "color": "#88CC66", "isBasicItem": true, "xpByMerge": 1},
    {"sprite": "emoji:🌷", "xpByMerge": 2}]})";

TEST_F(ResourceCatalogTest, LoadsEveryClassOfTheFolderAndFindsThemByName)
{
    WriteContent("MergeResources/Flower.json", Flower);
    // The product is named by its content path, not by its class name, so loading the Pot has to
    // resolve a link to another file.
    WriteContent("MergeResources/Pot.json", R"({"type": "ResourceClass", "name": "Pot", "tiers": [
        {"sprite": "emoji:🪴", "isSource": true, "timeRequiredToProduce": 5, "maxStorage": 2, "sourceLifeTime": 8,
         "producedResources": [{"producedResource": "MergeResources/Flower.json", "producedResourceLevel": 1}]}]})");
    const ResourceCatalog catalog = ResourceCatalog::Load(ReloadContent());
    ASSERT_EQ(catalog.GetClasses().size(), 2u);
    const ResourceClass* flower = catalog.FindByName("Flower");
    ASSERT_NE(flower, nullptr);
    EXPECT_EQ(flower->GetTopLevel(), 2);
    EXPECT_TRUE(flower->GetTier(1).isBasicItem);
    const ResourceClass* pot = catalog.FindByName("Pot");
    ASSERT_NE(pot, nullptr);
    // Compares pointers, not names: the link must lead to the very object that the catalog returns
    // for Flower.
    EXPECT_EQ(pot->GetTier(1).producedResources.at(0).producedResource.get(), flower);
    // Lookup goes by plain class name, so a path that would lead to an existing file finds
    // nothing.
    EXPECT_EQ(catalog.FindByName("../MergeResources/Flower"), nullptr);
    EXPECT_EQ(catalog.FindByName(""), nullptr);
}

TEST_F(ResourceCatalogTest, RejectsClassesTheBoardCannotUse)
{
    // In order: a name that differs from the file's, a class without tiers, a generator with a
    // production time of 0, and a product of level 3 from a class with a single tier.
    const char* broken[] = {
        R"({"type": "ResourceClass", "name": "Other", "tiers": [{"sprite": "emoji:🌱"}]})",
        R"({"type": "ResourceClass", "name": "Flower", "tiers": []})",
        R"({"type": "ResourceClass", "name": "Flower", "tiers": [{"isSource": true, "timeRequiredToProduce": 0}]})",
        R"({"type": "ResourceClass", "name": "Flower", "tiers": [{"isSource": true, "timeRequiredToProduce": 1,
            "producedResources": [{"producedResource": "MergeResources/Fruit.json", "producedResourceLevel": 3}]}]})",
    };
    for (const char* text : broken) {
        // Each round overwrites the same path, so the broken texts are tried one at a time and
        // never together.
        WriteContent("MergeResources/Flower.json", text);
        WriteContent("MergeResources/Fruit.json", R"({"type": "ResourceClass", "name": "Fruit", "tiers": [{}]})");
        EXPECT_THROW(ResourceCatalog::Load(ReloadContent()), Engine::LoadError) << text;
    }
}

} // namespace
} // namespace Modules::Game::Merge
