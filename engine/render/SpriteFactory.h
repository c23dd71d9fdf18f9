#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

namespace Engine {

struct Sprite;

// Makes the game's art at start-up, by name, and keeps every sprite it made:
//
//   emoji:🌷                       a glyph of Noto Color Emoji (136 x 128 pixels for one glyph);
//                                 size= its height in pixels, gray=0..1 takes its colour out
//   shape:panel?w=400&h=300&r=24&fill=#FFF4E0&border=#FFB347&bw=3&shadow=1
//                                 rounded panel; shadow=1 adds a soft drop shadow as padding, and the
//                                 corners are a nine-slice border, so a panel stretches cleanly
//   shape:rect?w=&h=&fill=        plain rectangle (also r= for rounded corners)
//   shape:circle?d=64&fill=&border=&bw=&shadow=
//   shape:ellipse?w=&h=&fill=&soft=  (soft = feathered edge in pixels; character shadows)
//   shape:diamond?w=128&h=64&fill=&border=&bw=   isometric floor tile; ground tiles add
//                                 grain=&grain2=&density=0.08&grainSize=2&seed= (speckles) and
//                                 bleed= (pixels of fill past the outline, so neighbours leave no seam)
//   shape:gradient?w=&h=&from=#1E2240&to=#343A6B&dir=v|h
//   shape:bar?w=&h=&fill=&back=&value=0..1   rounded progress bar
//   shape:check?d=&fill=&stroke=             check mark (ticks, check boxes)
//   shape:star?d=&fill=   shape:heart?d=&fill=
//   art/lamp.png                  a PNG file below the content folder (relative path, no ".."); it
//                                 takes gray=0..1 as an emoji does
//
// Every name also takes ppu= (pixels per world unit, default 100). Colours are #RRGGBB or
// #RRGGBBAA (written %23 or # in the query). Sizes are clamped to 1..4096 pixels.
// A name that cannot be made (unknown kind, malformed query, missing file, missing glyph) gives the
// magenta placeholder and logs one warning for that name: "Missing sprite: NAME (reason)".
class SpriteFactory {
public:
    SpriteFactory();
    ~SpriteFactory();
    SpriteFactory(const SpriteFactory&) = delete;
    SpriteFactory& operator=(const SpriteFactory&) = delete;

    // The factory the game uses; made on first use.
    static SpriteFactory& Current();

    // Never null: a sprite that cannot be made is the placeholder (its isPlaceholder is set).
    std::shared_ptr<const Sprite> GetSprite(std::string_view name);
    // Null for the empty name; otherwise as GetSprite.
    std::shared_ptr<const Sprite> FindSprite(std::string_view name);
    // The magenta-and-black checker drawn for missing art.
    std::shared_ptr<const Sprite> GetPlaceholder();
    // The sprite with its alpha inverted (white where it is transparent): mask holes. Cached.
    std::shared_ptr<const Sprite> GetInverse(const Sprite& sprite);

    // Where PNG names are looked up; defaults to the working directory's content folder.
    void SetContentRoot(std::filesystem::path root);
    const std::filesystem::path& GetContentRoot() const { return contentRoot; }

    bool IsCached(std::string_view name) const;
    size_t GetCacheSize() const { return cache.size(); }
    // How many sprites were actually built (cache misses); tests check the cache with it.
    int GetBuildCount() const { return buildCount; }
    // Forgets every sprite (owners keep theirs alive) and the names already warned about.
    void Clear();

private:
    std::shared_ptr<const Sprite> Build(const std::string& name, std::string& error);

    std::unordered_map<std::string, std::shared_ptr<const Sprite>> cache;
    std::unordered_set<std::string> warned;
    std::shared_ptr<const Sprite> placeholder;
    std::filesystem::path contentRoot = "content";
    int buildCount = 0;
};

} // namespace Engine
