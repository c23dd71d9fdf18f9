#pragma once

#include "engine/core/Random.h"

#include <cstddef>
#include <iterator>
#include <utility>

namespace Modules::Framework::Utilities {

class ListHelper {
public:
    // Puts the elements of any indexable list in a random order, every order equally likely
    // (Fisher-Yates from the end). The game's default generator is used, so a run started with the
    // same seed deals the same order.
    template <class List>
    static void Shuffle(List& list)
    {
        Shuffle(list, Engine::Random::Default());
    }

    template <class List>
    static void Shuffle(List& list, Engine::Random& rng)
    {
        int n = static_cast<int>(std::size(list));
        while (n > 1) {
            const int k = rng.Range(0, n);
            --n;
            using std::swap;
            swap(list[static_cast<size_t>(k)], list[static_cast<size_t>(n)]);
        }
    }
};

} // namespace Modules::Framework::Utilities
