/*
 * Answers how long a clip plays and hands out its tracks with their keys in time order. Sorting
 * works on a cached copy made at the first request, so the authored tracks stay as loaded and
 * Animator can evaluate curves without sorting again. The length is read from the authored tracks,
 * so it needs no earlier call.
 */
#include "engine/anim/AnimationClip.h"

#include "engine/reflection/FieldCodec.h"

#include <algorithm>

namespace Engine {
namespace {

template <class T>
float LastKeyTime(const std::vector<Keyframe<T>>& keys, float latest)
{
    for (const auto& key : keys)
        latest = std::max(latest, key.time);
    return latest;
}

template <class T>
void SortKeys(std::vector<Keyframe<T>>& keys)
{
    // Stable, so keys that share a time keep their authored order: with keys at 0, 0.3, 0.3 and
    // 0.6 the curve jumps at 0.3 to the one authored later.
    std::stable_sort(keys.begin(), keys.end(), [](const Keyframe<T>& a, const Keyframe<T>& b) { return a.time < b.time; });
}

} // namespace

void AnimationTrack::Reflect(TypeBuilder<AnimationTrack>& type)
{
    type.Field("path", &AnimationTrack::path)
        .Field("scale", &AnimationTrack::scale)
        .Field("position", &AnimationTrack::position)
        .Field("rotation", &AnimationTrack::rotation)
        .Field("color", &AnimationTrack::color)
        .Field("sprite", &AnimationTrack::sprite);
}

float AnimationClip::GetLength() const
{
    // Zero or a negative length counts as not given.
    if (length > 0.0f)
        return length;
    // Starting at zero gives a clip without keys the length 0.
    float latest = 0.0f;
    for (const AnimationTrack& track : tracks) {
        latest = LastKeyTime(track.scale, latest);
        latest = LastKeyTime(track.position, latest);
        latest = LastKeyTime(track.rotation, latest);
        latest = LastKeyTime(track.color, latest);
        latest = LastKeyTime(track.sprite, latest);
    }
    return latest;
}

const std::vector<AnimationTrack>& AnimationClip::GetSortedTracks() const
{
    // Sorted once, on first use: a loaded asset is not changed afterwards.
    if (!isSorted) {
        sortedTracks = tracks;
        for (AnimationTrack& track : sortedTracks) {
            SortKeys(track.scale);
            SortKeys(track.position);
            SortKeys(track.rotation);
            SortKeys(track.color);
            SortKeys(track.sprite);
        }
        isSorted = true;
    }
    return sortedTracks;
}

void AnimationClip::Reflect(TypeBuilder<AnimationClip>& type)
{
    type.Field("length", &AnimationClip::length).Field("tracks", &AnimationClip::tracks);
}

} // namespace Engine
