#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace Engine {

// Layers are the numbers 0 to 31 on scene objects; a mask has bit (1 << layer) set for each layer a
// query sees. Layers may carry names (set by the game at start), which content and code use instead
// of numbers. Layer 0 is "Default".
class LayerMask {
public:
    static constexpr int LayerCount = 32;
    static constexpr uint32_t All = 0xFFFFFFFFu;

    static constexpr uint32_t ForLayer(int layer) { return layer >= 0 && layer < LayerCount ? 1u << layer : 0u; }

    // Names a layer; an empty name clears it. Asserts 0 <= layer < LayerCount.
    static void SetLayerName(int layer, std::string name);
    // -1 when no layer has the name.
    static int NameToLayer(std::string_view name);
    // Empty for an unnamed layer.
    static const std::string& LayerToName(int layer);
    // The mask of the named layers; unknown names add nothing.
    static uint32_t GetMask(std::initializer_list<std::string_view> names);
    // Forgets all names but "Default" (tests).
    static void ResetNames();
};

} // namespace Engine
