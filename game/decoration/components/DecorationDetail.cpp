/*
 * Places a sprite piece in depth and plays its spawn, destroy and change animations. Each of the
 * three goes through BeginAnimation, which sorts the depth, ends the animation still running and
 * returns an empty delayed sequence. The caller then appends its moves and punches, with
 * onComplete as the final step. The animation reference is the shared state: it lets the next
 * animation end the one before it.
 */
#include "game/decoration/components/DecorationDetail.h"

#include "engine/core/Log.h"
#include "engine/reflection/FieldCodec.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tweens.h"
#include "framework/utilities/IsometricHelper.h"

#include <string>

namespace Modules::Game::DecorationSystem::Components {

namespace {

constexpr glm::vec3 PunchAmount{ 0.2f, 0.2f, 0.0f };
constexpr double PunchDuration = 0.3;
constexpr int PunchVibrato = 1;
constexpr float PunchElasticity = 0.2f;
constexpr float SpawnDropHeight = 2.0f;
constexpr double SpawnDropDuration = 0.3;
constexpr float DestroyRiseHeight = 12.0f;
constexpr double DestroyRiseDuration = 0.5;

std::string Describe(glm::vec2 value) { return "(" + std::to_string(value.x) + ", " + std::to_string(value.y) + ")"; }

} // namespace

glm::vec2 DecorationDetail::GetPosition() const { return glm::vec2(GetTransform().GetPosition()); }

void DecorationDetail::OnStart() { SortDepthPosition(); }

void DecorationDetail::SortDepthPosition()
{
    Engine::Transform& transform = GetTransform();
    const glm::vec3 world = transform.GetPosition();
    // The map's depth rule, as characters use it: further up the screen is further back.
    const glm::vec2 iso = Framework::Utilities::IsometricHelper::ToIso(glm::vec2(world));
    // With iso coordinates that add up to 8, z becomes -30 + 8 / 1 = -22.
    const float z = globalZOffset + (iso.x + iso.y) / globalZScale;
    if (showDebug)
        Engine::Log::Warning("Deta: " + Describe(glm::vec2(world)) + " " + Describe(iso) + " " + std::to_string(z));
    // Writes x and y back as they were read, so only the depth changes.
    transform.SetPosition({ world.x, world.y, z });
}

Engine::Sequence& DecorationDetail::BeginAnimation(float delay, Running running)
{
    SortDepthPosition();
    // The old sequence has to end before the new one is stored below, since animation holds just
    // one reference and both would otherwise drive the same height and scale.
    if (Engine::Tween* previous = animation.Get())
        previous->Kill(running == Running::Complete);
    Engine::Sequence& sequence = Engine::Tweens::CreateSequence();
    // A zero, negative or NaN delay fails the comparison and becomes 0.
    sequence.SetDelay(delay > 0.0f ? delay : 0.0);
    sequence.SetTarget(*this);
    animation = Engine::Ref<Engine::Tween>(&sequence);
    return sequence;
}

void DecorationDetail::PlaySpawnAnimation(float delay, std::function<void()> onComplete)
{
    Engine::Sequence& sequence = BeginAnimation(delay, Running::Stop);
    Engine::SceneObject& object = GetSceneObject();
    // Read after BeginAnimation has sorted the depth and stopped the earlier animation, and before
    // the piece is raised, so the depth belongs to the resting place. A local height of 1 jumps to
    // 3, then falls back to 1.
    const float restingHeight = GetTransform().GetLocalPosition().y;
    glm::vec3 raised = GetTransform().GetLocalPosition();
    raised.y = restingHeight + SpawnDropHeight;
    // The detail appears above its place at once, so a new decoration never flashes at rest first.
    GetTransform().SetLocalPosition(raised);
    // The steps run one after another: 0.3 s of falling and 0.3 s of punch, so onComplete comes
    // about 0.6 s after the delay has passed.
    sequence.Append(Engine::Tweens::LocalMoveY(object, restingHeight, SpawnDropDuration));
    sequence.Append(Engine::Tweens::PunchScale(object, PunchAmount, PunchDuration, PunchVibrato, PunchElasticity));
    if (onComplete)
        sequence.AppendCallback(std::move(onComplete));
}

void DecorationDetail::PlayDestroyAnimation(float delay, std::function<void()> onComplete)
{
    Engine::Sequence& sequence = BeginAnimation(delay, Running::Stop);
    Engine::SceneObject& object = GetSceneObject();
    // The target is fixed here, before the punch: a piece at local height 1 ends at 13. With 0.3 s
    // of punch and 0.5 s of rise, onComplete follows 0.8 s after the delay.
    const float startHeight = GetTransform().GetLocalPosition().y;
    sequence.Append(Engine::Tweens::PunchScale(object, PunchAmount, PunchDuration, PunchVibrato, PunchElasticity));
    sequence.Append(Engine::Tweens::LocalMoveY(object, startHeight + DestroyRiseHeight, DestroyRiseDuration));
    if (onComplete)
        sequence.AppendCallback(std::move(onComplete));
}

void DecorationDetail::PlayChangeAnimation(float delay, std::function<void()> onComplete)
{
    // Complete rather than Stop, because this animation only punches the scale: a piece halted in
    // mid-fall would have nothing left to bring it down.
    Engine::Sequence& sequence = BeginAnimation(delay, Running::Complete);
    sequence.Append(
        Engine::Tweens::PunchScale(GetSceneObject(), PunchAmount, PunchDuration, PunchVibrato, PunchElasticity));
    if (onComplete)
        sequence.AppendCallback(std::move(onComplete));
}

const Engine::Tween* DecorationDetail::FindAnimation() const
{
    // The reference is not cleared when a sequence ends, so a tween it still yields must also be
    // active to count as running.
    const Engine::Tween* running = animation.Get();
    return running && running->IsActive() ? running : nullptr;
}

void DecorationDetail::Reflect(Engine::TypeBuilder<DecorationDetail>& type)
{
    type.Field("showDebug", &DecorationDetail::showDebug).Method("SortDepthPosition", &DecorationDetail::SortDepthPosition);
}

} // namespace Modules::Game::DecorationSystem::Components
