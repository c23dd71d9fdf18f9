/*
 * Keeps the one list of drawables that GetRegistered hands out by reference; a flag in each object
 * keeps it in the list at most once, and removal leaves the others in their order.
 */
#include "engine/render/Drawable.h"

#include <algorithm>

namespace Engine {
namespace {
std::vector<Drawable*>& Registered()
{
    static std::vector<Drawable*> registered;
    return registered;
}
} // namespace

Drawable::~Drawable() { UnregisterDrawable(); }

const std::vector<Drawable*>& Drawable::GetRegistered() { return Registered(); }

void Drawable::RegisterDrawable()
{
    if (isRegistered)
        return;
    Registered().push_back(this);
    isRegistered = true;
}

void Drawable::UnregisterDrawable()
{
    if (!isRegistered)
        return;
    auto& registered = Registered();
    registered.erase(std::find(registered.begin(), registered.end(), this));
    isRegistered = false;
}

} // namespace Engine
