#pragma once

#include "engine/core/Color.h"
#include "engine/render/Ray.h"
#include "engine/render/Rect.h"
#include "engine/scene/Component.h"

#include <glm/glm.hpp>

#include <span>
#include <vector>

namespace Engine {

template <class T>
class TypeBuilder;
template <class E>
struct EnumName;

enum class CameraClearFlags {
    SolidColor, // fills its viewport with the background colour first
    Nothing,    // draws over what earlier cameras drew
};
std::span<const EnumName<CameraClearFlags>> EnumNames(CameraClearFlags);

// An orthographic camera. It looks along its own +z axis; its +y is up on the screen and +x right.
// The orthographic size is half the visible height in world units; the visible width follows from
// the aspect ratio of its viewport.
//
// Coordinate spaces it converts between:
//   world     scene units, y up
//   screen    logical pixels of the view (Screen::GetSize), origin top left, y down; z is the
//             distance along the camera's forward axis
//   viewport  0..1 over the camera's viewport rectangle, origin bottom left, y up; z as screen
// Cameras draw in ascending depth. Nothing is clipped by distance: every item in front of or behind
// the camera is drawn (the world is flat; depth only sorts).
class Camera : public Component {
public:
    static void Reflect(TypeBuilder<Camera>& type);

    // The live main camera (isMain set) with the highest depth; the earliest enabled wins a tie.
    // Null when there is none.
    static Camera* FindMain();
    // Live cameras in drawing order (ascending depth, then the order they were enabled in).
    static std::vector<Camera*> GetAllCameras();

    float GetOrthographicSize() const { return orthographicSize; }
    void SetOrthographicSize(float size) { orthographicSize = size; }
    float GetDepth() const { return depth; }
    void SetDepth(float newDepth) { depth = newDepth; }
    const Color& GetBackgroundColor() const { return backgroundColor; }
    void SetBackgroundColor(const Color& color) { backgroundColor = color; }
    CameraClearFlags GetClearFlags() const { return clearFlags; }
    void SetClearFlags(CameraClearFlags flags) { clearFlags = flags; }
    // Normalised x, y, width, height of the screen, origin bottom left.
    const glm::vec4& GetViewportRect() const { return viewportRect; }
    void SetViewportRect(const glm::vec4& rect) { viewportRect = rect; }
    int GetCullingMask() const { return cullingMask; }
    void SetCullingMask(int mask) { cullingMask = mask; }
    bool IsMain() const { return isMain; }
    void SetMain(bool main) { isMain = main; }
    bool SeesLayer(int layer) const { return layer < 0 || layer > 31 || (cullingMask & (1 << layer)) != 0; }

    // The viewport in screen coordinates (logical pixels, top left origin).
    Rect GetPixelRect() const;
    float GetAspect() const;
    // Visible width and height in world units.
    glm::vec2 GetViewSize() const;

    // World to view space (x right, y up, z forward from the camera), ignoring the camera's scale.
    glm::mat4 GetViewMatrix() const;
    // View space to normalised device coordinates: x and y in -1..1 over the viewport; z unchanged.
    glm::mat4 GetProjectionMatrix() const;
    // World straight to screen coordinates (z = view depth).
    glm::mat4 GetWorldToScreenMatrix() const;

    glm::vec3 WorldToScreen(const glm::vec3& world) const;
    glm::vec3 ScreenToWorld(const glm::vec3& screen) const;
    glm::vec3 WorldToViewport(const glm::vec3& world) const;
    glm::vec3 ViewportToWorld(const glm::vec3& viewport) const;
    glm::vec3 ScreenToViewport(const glm::vec3& screen) const;
    glm::vec3 ViewportToScreen(const glm::vec3& viewport) const;
    // The ray from the camera plane through a screen point, along the camera's forward axis.
    Ray ScreenPointToRay(const glm::vec2& screen) const;
    glm::vec3 GetForward() const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    float orthographicSize = 5.0f;
    float depth = 0.0f;
    Color backgroundColor = Color::Rgb(0x1E, 0x22, 0x40);
    CameraClearFlags clearFlags = CameraClearFlags::SolidColor;
    glm::vec4 viewportRect{ 0.0f, 0.0f, 1.0f, 1.0f };
    int cullingMask = -1;
    bool isMain = true;
    uint64_t enableSequence = 0;
};

} // namespace Engine
