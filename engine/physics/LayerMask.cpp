/*
 * Keeps one process-wide table of layer names, without a lock, and searches it to turn names into
 * layer numbers and masks.
 */
#include "engine/physics/LayerMask.h"

#include <array>
#include <cassert>

namespace Engine {
namespace {

std::array<std::string, LayerMask::LayerCount> MakeDefaultNames()
{
    std::array<std::string, LayerMask::LayerCount> names;
    names[0] = "Default";
    return names;
}

std::array<std::string, LayerMask::LayerCount> layerNames = MakeDefaultNames();

} // namespace

void LayerMask::SetLayerName(int layer, std::string name)
{
    assert(layer >= 0 && layer < LayerCount);
    layerNames[static_cast<size_t>(layer)] = std::move(name);
}

int LayerMask::NameToLayer(std::string_view name)
{
    // Unnamed layers hold empty strings, so an empty name would otherwise match the first of them.
    if (name.empty())
        return -1;
    // When two layers share a name, the lower number wins.
    for (size_t i = 0; i < layerNames.size(); ++i)
        if (layerNames[i] == name)
            return static_cast<int>(i);
    return -1;
}

const std::string& LayerMask::LayerToName(int layer)
{
    static const std::string none;
    if (layer < 0 || layer >= LayerCount)
        return none;
    return layerNames[static_cast<size_t>(layer)];
}

uint32_t LayerMask::GetMask(std::initializer_list<std::string_view> names)
{
    uint32_t mask = 0;
    // An unknown name gives -1, which ForLayer turns into 0. Names of layers 0 and 3 give 1 | 8 =
    // 9.
    for (std::string_view name : names)
        mask |= ForLayer(NameToLayer(name));
    return mask;
}

void LayerMask::ResetNames() { layerNames = MakeDefaultNames(); }

} // namespace Engine
