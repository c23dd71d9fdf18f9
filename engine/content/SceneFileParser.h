#pragma once

#include <memory>
#include <string>

namespace Engine {

class Asset;
class ContentLibrary;

// Reads a scene file ({"objects": [OBJECT...]}, *.scene.json) or a template file ({"root": OBJECT},
// *.prefab.json) into an immutable Prefab. An OBJECT is {"name", "active"?, "layer"?, "position"?,
// "rotation"? (Euler degrees), "scale"?, "prefab"? (a nested template with overrides), "components":
// [...], "children": [...]}; a component is {"type": "ClassName", "id"?: "localId", ...fields}. Every
// error throws LoadError naming the file, the JSON path and what was expected.
std::shared_ptr<Asset> LoadSceneFile(ContentLibrary& library, const std::string& path);

} // namespace Engine
