#pragma once

// Small decorations written as content text, for the decoration tests, fuzzer and benchmarks.

#include <string>
#include <vector>

namespace Testing::Decoration {

struct VariantRecipe {
    int detailCount = 1;
    bool isSelectable = true;
    std::string thumbnail = "emoji:🪑";
};

struct DecorationRecipe {
    std::string objectName = "Bench";
    std::string decorationId = "bench";
    std::string decorationAssetId = "Bench";
    float x = 0.0f;
    float y = 0.0f;
    std::vector<VariantRecipe> variants = { {}, {}, {} };
};

// One OBJECT of the content format: the decoration root with a DecorationAsset, a child per variant
// ("<name>/Variant<i>", only the first active) and its details ("Detail<j>", one unit apart in y).
inline std::string DecorationObject(const DecorationRecipe& recipe)
{
    std::string references;
    std::string children;
    for (size_t i = 0; i < recipe.variants.size(); ++i) {
        const VariantRecipe& variant = recipe.variants[i];
        const std::string id = recipe.objectName + "_v" + std::to_string(i);
        references += (i ? ", " : "") + std::string("\"@") + id + "\"";
        std::string details;
        for (int j = 0; j < variant.detailCount; ++j)
            details += std::string(j ? ", " : "") + R"({"name": "Detail)" + std::to_string(j) +
                       R"(", "position": [0, )" + std::to_string(j) + R"(, 0], "components": [{"type": "DecorationDetail"}]})";
        children += std::string(i ? ", " : "") + R"({"name": "Variant)" + std::to_string(i) + R"(", "id": ")" + id +
                    R"(", "active": )" + (i == 0 ? "true" : "false") +
                    R"(, "components": [{"type": "DecorationComponent", "thumbnail": ")" + variant.thumbnail +
                    R"(", "isSelectable": )" + (variant.isSelectable ? "true" : "false") + R"(}], "children": [)" +
                    details + "]}";
    }
    return R"({"name": ")" + recipe.objectName + R"(", "position": [)" + std::to_string(recipe.x) + ", " +
           std::to_string(recipe.y) + R"(, 0], "components": [{"type": "DecorationAsset", "decorationId": ")" +
           recipe.decorationId + R"(", "decorationAssetId": ")" + recipe.decorationAssetId +
           R"(", "decorationVariants": [)" + references + "]}], \"children\": [" + children + "]}";
}

inline std::string DecorationPrefab(const DecorationRecipe& recipe) { return "{\"root\": " + DecorationObject(recipe) + "}"; }

} // namespace Testing::Decoration
