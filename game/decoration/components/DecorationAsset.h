#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

#include <glm/glm.hpp>

#include <functional>
#include <string>
#include <vector>

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Modules::Game::DecorationSystem::Components {

class DecorationComponent;

// A decoration on the map (furniture, plants, fittings) that shows exactly one of its variants. The
// variant id is the index into decorationVariants; the shown variant changes only through
// UpdateVariant or ShowVariant.
//   {"type": "DecorationAsset", "decorationId": "courtyard_bench", "decorationAssetId": "Bench",
//    "decorationVariants": ["@plain", "@carved", "@painted"]}
class DecorationAsset : public Engine::Component {
public:
    std::string decorationId;                                         // this instance; the key of the decoration journal
    std::string decorationAssetId;                                    // the kind; the key of DecorationAssetCollection
    std::vector<Engine::Ref<DecorationComponent>> decorationVariants; // a null entry is a content slip

    int GetVariantId() const { return variantId; }
    // Stores the id clamped to the variants (0 when there are none); does not change what is shown.
    void SetVariantId(int variantIdNew);
    // Activates the object of the current variant and deactivates the others; warns once per null
    // entry.
    void UpdateVariant();
    // Sets and shows a valid id; warns about an invalid one and changes nothing. No animation.
    void ShowVariant(int variantIdNew);
    bool IsVariantValid(int id) const;
    // Valid, present and marked selectable.
    bool IsVariantSelectable(int id) const;
    // The variant at variantId, or null when there is none.
    DecorationComponent* GetCurrentVariant() const;

    // The 2D world position of the decoration.
    glm::vec2 GetPosition() const;
    // Moves the decoration on the map, keeping its own depth. Its details then sort themselves again
    // for their new height, as their depth would otherwise describe where they were.
    void SetPosition(glm::vec2 position);
    // Sorts the details of every variant (shown or not) for their present height.
    void SortDetailDepths();

    // Each plays the current variant's animation; without a current variant, onComplete (may be
    // empty) is called at once.
    void PlaySpawnAnimation(std::function<void()> onComplete);
    void PlayDestroyAnimation(std::function<void()> onComplete);
    void PlayChangeAnimation(std::function<void()> onComplete);

    static void Reflect(Engine::TypeBuilder<DecorationAsset>& type);

protected:
    void OnStart() override;

private:
    int variantId = 0; // kept within 0 .. max(count - 1, 0)
};

} // namespace Modules::Game::DecorationSystem::Components
