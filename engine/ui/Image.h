#pragma once

#include "engine/render/Rect.h"
#include "engine/ui/Graphic.h"

#include <memory>
#include <span>
#include <string>

namespace Engine {

template <class E>
struct EnumName;
struct Sprite;

enum class ImageType {
    Simple, // the sprite stretched over the rectangle
    Sliced, // nine-slice: rounded panels keep their corners at any size
    Filled, // only fillAmount of the rectangle is drawn (bars, timers)
};
enum class FillMethod { Horizontal,
                        Vertical };
// Where the filled part starts: Start is the left (horizontal) or bottom (vertical) edge.
enum class FillOrigin { Start,
                        End };

std::span<const EnumName<ImageType>> EnumNames(ImageType);
std::span<const EnumName<FillMethod>> EnumNames(FillMethod);
std::span<const EnumName<FillOrigin>> EnumNames(FillOrigin);

// A sprite in a UI rectangle. Without a sprite it draws a plain rectangle of its colour (a dimmed
// backdrop behind a popup). The image type is written "imageType", as "type" names the component:
//   {"type": "Image", "sprite": "shape:panel?w=400&h=300&r=24&fill=%23FFF4E0", "imageType": "Sliced"}
//   {"type": "Image", "sprite": "emoji:🌷", "preserveAspect": true}
//   {"type": "Image", "sprite": "shape:bar?w=400&h=32&fill=%232BB3A3", "imageType": "Filled",
//    "fillMethod": "Horizontal", "fillAmount": 0.4}
class Image : public Graphic {
public:
    static void Reflect(TypeBuilder<Image>& type);

    const std::string& GetSpriteName() const { return spriteName; }
    // By name through the SpriteFactory; the empty name means no sprite.
    void SetSprite(const std::string& name);
    void SetSprite(std::shared_ptr<const Sprite> sprite);
    // The sprite drawn, or null.
    std::shared_ptr<const Sprite> FindSprite() const;

    ImageType GetImageType() const { return imageType; }
    void SetImageType(ImageType type) { imageType = type; }
    bool IsPreserveAspect() const { return preserveAspect; }
    void SetPreserveAspect(bool value) { preserveAspect = value; }
    FillMethod GetFillMethod() const { return fillMethod; }
    void SetFillMethod(FillMethod method) { fillMethod = method; }
    FillOrigin GetFillOrigin() const { return fillOrigin; }
    void SetFillOrigin(FillOrigin origin) { fillOrigin = origin; }
    float GetFillAmount() const { return fillAmount; }
    // Clamped to 0..1.
    void SetFillAmount(float amount);

    // The rectangle the sprite's nominal area is drawn into: the RectTransform's rectangle, fitted
    // to the sprite's aspect (centred) when preserveAspect is set.
    Rect GetDrawRect() const;

    void PopulateDraws(DrawList& list, const DrawItem& base) override;

private:
    void AddFilled(DrawList& list, const DrawItem& base, const Sprite* sprite, const Rect& rect) const;

    std::string spriteName;
    ImageType imageType = ImageType::Simple;
    bool preserveAspect = false;
    FillMethod fillMethod = FillMethod::Horizontal;
    FillOrigin fillOrigin = FillOrigin::Start;
    float fillAmount = 1.0f;

    // Resolved from spriteName when the name changes (content assigns the name field directly).
    mutable std::shared_ptr<const Sprite> sprite;
    mutable std::string resolvedName;
    mutable bool isResolved = false;
};

} // namespace Engine
