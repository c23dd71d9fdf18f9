#pragma once

// Small decorations written as content text, for the decoration tests, fuzzer and benchmarks.

#include <string>
#include <vector>

namespace Testing::Decoration {

struct VariantSpec {
    int detailCount = 1;
    bool isSelectable = true;
    std::string thumbnail = "emoji:🪑";
};

struct DecorationSpec {
    std::string objectName = "Bench";
    std::string decorationId = "bench";
    std::string decorationAssetId = "Bench";
    float x = 0.0f;
    float y = 0.0f;
    std::vector<VariantSpec> variants = { {}, {}, {} };
};

// One OBJECT of the content format: the decoration root with a DecorationAsset, a child per variant
// ("<name>/Variant<i>", only the first active) and its details ("Detail<j>", one unit apart in y).
inline std::string DecorationObject(const DecorationSpec& spec)
{
    std::string references;
    std::string children;
    for (size_t i = 0; i < spec.variants.size(); ++i) {
        const VariantSpec& variant = spec.variants[i];
        const std::string id = spec.objectName + "_v" + std::to_string(i);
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
    return R"({"name": ")" + spec.objectName + R"(", "position": [)" + std::to_string(spec.x) + ", " +
           std::to_string(spec.y) + R"(, 0], "components": [{"type": "DecorationAsset", "decorationId": ")" +
           spec.decorationId + R"(", "decorationAssetId": ")" + spec.decorationAssetId +
           R"(", "decorationVariants": [)" + references + "]}], \"children\": [" + children + "]}";
}

inline std::string DecorationPrefab(const DecorationSpec& spec) { return "{\"root\": " + DecorationObject(spec) + "}"; }

} // namespace Testing::Decoration
