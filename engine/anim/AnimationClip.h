#pragma once

#include "engine/anim/AnimationTrack.h"
#include "engine/content/Asset.h"

#include <vector>

namespace Engine {

template <class T>
class TypeBuilder;

// A keyframed animation, a content file:
//   {"type": "AnimationClip", "length": 0.6, "tracks": [{"path": "", "scale": [
//       {"time": 0, "value": [1, 1, 1]}, {"time": 0.3, "value": [1.2, 1.2, 1], "easing": "OutQuad"},
//       {"time": 0.6, "value": [1, 1, 1]}]}]}
// Without a length the clip lasts until its last key.
class AnimationClip : public Asset {
public:
    float length = 0.0f;
    std::vector<AnimationTrack> tracks;

    // Seconds of one play.
    float GetLength() const;
    // The tracks with their keys in time order (authored keys may come in any order).
    const std::vector<AnimationTrack>& GetSortedTracks() const;

    static void Reflect(TypeBuilder<AnimationClip>& type);

private:
    mutable std::vector<AnimationTrack> sortedTracks;
    mutable bool isSorted = false;
};

} // namespace Engine
