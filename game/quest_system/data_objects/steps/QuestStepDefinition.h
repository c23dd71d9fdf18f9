#pragma once

#include "engine/content/Asset.h"

#include <span>

namespace Engine {
template <class E>
struct EnumName;
template <class T>
class TypeBuilder;
} // namespace Engine

namespace Modules::Game::QuestSystem::DataObjects::Steps {

// One step of a quest. The base has no fields: the concrete record type alone decides which handler
// runs the step (the factory looks the exact type up), so a step is authored by its "type".
class QuestStepDefinition : public Engine::Asset {
public:
    static void Reflect(Engine::TypeBuilder<QuestStepDefinition>& type);
};

// Which side of a dialogue speaks.
enum class QuestStorySpeaker { SpeakerLeft = 0,
                               SpeakerRight = 1 };
std::span<const Engine::EnumName<QuestStorySpeaker>> EnumNames(QuestStorySpeaker);

// How a camera step names its target. Only scene objects are looked up; a coordinate target is read
// as a scene object name too.
enum class CameraTargetType { SceneObject = 0,
                              Coordinate = 1 };
std::span<const Engine::EnumName<CameraTargetType>> EnumNames(CameraTargetType);

} // namespace Modules::Game::QuestSystem::DataObjects::Steps
