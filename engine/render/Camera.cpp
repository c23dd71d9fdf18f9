/*
 * Tracks the enabled cameras and converts points between world, screen and viewport space.
 * Enabling appends a camera to a shared list and disabling removes it; the main-camera search and
 * the drawing order both read that list and rely on its enable order. The conversions rest on the
 * pixel rectangle, which gives the aspect ratio, which shapes the projection. World to screen
 * multiplies view, projection and pixel mapping into one matrix, and the way back inverts it.
 * Nothing is cached, so changes to the screen, transform or fields count on the next call.
 */
#include "engine/render/Camera.h"

#include "engine/platform/Screen.h"
#include "engine/reflection/FieldCodec.h"
#include "engine/scene/Transform.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>

namespace Engine {
namespace {

std::vector<Camera*>& LiveCameras()
{
    static std::vector<Camera*> cameras;
    return cameras;
}
uint64_t nextEnableSequence = 1;

} // namespace

std::span<const EnumName<CameraClearFlags>> EnumNames(CameraClearFlags)
{
    static const EnumName<CameraClearFlags> names[] = {
        { CameraClearFlags::SolidColor, "SolidColor" },
        { CameraClearFlags::Nothing, "Nothing" },
    };
    return names;
}

void Camera::Reflect(TypeBuilder<Camera>& type)
{
    type.Field("orthographicSize", &Camera::orthographicSize)
        .Field("depth", &Camera::depth)
        .Field("backgroundColor", &Camera::backgroundColor)
        .Field("clearFlags", &Camera::clearFlags)
        .Field("viewportRect", &Camera::viewportRect)
        .Field("cullingMask", &Camera::cullingMask)
        .Field("isMain", &Camera::isMain);
}

void Camera::OnEnable()
{
    enableSequence = nextEnableSequence++;
    LiveCameras().push_back(this);
}

// The list holds raw pointers, so a camera has to leave it before it is destroyed.
void Camera::OnDisable() { std::erase(LiveCameras(), this); }

Camera* Camera::FindMain()
{
    Camera* best = nullptr;
    // The strict comparison keeps the first camera found at a given depth, and the list is in
    // enable order.
    for (Camera* camera : LiveCameras())
        if (camera->isMain && (!best || camera->depth > best->depth))
            best = camera;
    return best;
}

std::vector<Camera*> Camera::GetAllCameras()
{
    // Sorts a copy, because FindMain needs the shared list to stay in enable order.
    std::vector<Camera*> cameras = LiveCameras();
    std::stable_sort(cameras.begin(), cameras.end(), [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
    return cameras;
}

Rect Camera::GetPixelRect() const
{
    const glm::vec2 screen = Screen::GetSize();
    const glm::vec4 viewport = glm::clamp(viewportRect, glm::vec4(0.0f), glm::vec4(1.0f));
    // Turns the bottom-left origin into a top-left one. On a screen 600 high, a viewport with y
    // 0.5 and height 0.5 gets pixel y (1 - 0.5 - 0.5) * 600 = 0, the upper half.
    return { viewport.x * screen.x, (1.0f - viewport.y - viewport.w) * screen.y, viewport.z * screen.x,
             viewport.w * screen.y };
}

float Camera::GetAspect() const
{
    const Rect pixels = GetPixelRect();
    return pixels.height > 0.0f ? pixels.width / pixels.height : 1.0f;
}

glm::vec2 Camera::GetViewSize() const { return { 2.0f * orthographicSize * GetAspect(), 2.0f * orthographicSize }; }

glm::vec3 Camera::GetForward() const { return GetTransform().GetRotation() * glm::vec3(0.0f, 0.0f, 1.0f); }

glm::mat4 Camera::GetViewMatrix() const
{
    const Transform& transform = GetTransform();
    const glm::mat4 cameraToWorld = glm::translate(glm::mat4(1.0f), transform.GetPosition()) *
                                    glm::mat4_cast(transform.GetRotation());
    return glm::inverse(cameraToWorld);
}

glm::mat4 Camera::GetProjectionMatrix() const
{
    // A size of zero would divide by zero below, so a tiny one stands in.
    const float halfHeight = orthographicSize != 0.0f ? orthographicSize : 1e-6f;
    const float halfWidth = halfHeight * GetAspect();
    return glm::scale(glm::mat4(1.0f), glm::vec3(1.0f / halfWidth, 1.0f / halfHeight, 1.0f));
}

glm::mat4 Camera::GetWorldToScreenMatrix() const
{
    const Rect pixels = GetPixelRect();
    // Normalised device coordinates to the viewport's pixels; y turns downwards.
    const glm::mat4 toPixels =
        glm::scale(glm::translate(glm::mat4(1.0f), glm::vec3(pixels.Center(), 0.0f)),
                   glm::vec3(pixels.width * 0.5f, -pixels.height * 0.5f, 1.0f));
    // Applied right to left. No step scales z after the view matrix, so it stays the view depth,
    // and all steps are affine, so w stays 1 and no perspective divide is needed.
    return toPixels * GetProjectionMatrix() * GetViewMatrix();
}

glm::vec3 Camera::WorldToScreen(const glm::vec3& world) const
{
    return glm::vec3(GetWorldToScreenMatrix() * glm::vec4(world, 1.0f));
}

glm::vec3 Camera::ScreenToWorld(const glm::vec3& screen) const
{
    return glm::vec3(glm::inverse(GetWorldToScreenMatrix()) * glm::vec4(screen, 1.0f));
}

glm::vec3 Camera::ScreenToViewport(const glm::vec3& screen) const
{
    const Rect pixels = GetPixelRect();
    // An empty viewport divides by 1 instead of 0.
    const float width = pixels.width > 0.0f ? pixels.width : 1.0f;
    const float height = pixels.height > 0.0f ? pixels.height : 1.0f;
    return { (screen.x - pixels.x) / width, 1.0f - (screen.y - pixels.y) / height, screen.z };
}

glm::vec3 Camera::ViewportToScreen(const glm::vec3& viewport) const
{
    const Rect pixels = GetPixelRect();
    return { pixels.x + viewport.x * pixels.width, pixels.y + (1.0f - viewport.y) * pixels.height, viewport.z };
}

glm::vec3 Camera::WorldToViewport(const glm::vec3& world) const { return ScreenToViewport(WorldToScreen(world)); }

glm::vec3 Camera::ViewportToWorld(const glm::vec3& viewport) const { return ScreenToWorld(ViewportToScreen(viewport)); }

Ray Camera::ScreenPointToRay(const glm::vec2& screen) const
{
    // Screen z 0 is the plane through the camera's position, so the ray starts there; being
    // orthographic, all rays share one direction.
    return { ScreenToWorld(glm::vec3(screen, 0.0f)), GetForward() };
}

} // namespace Engine
