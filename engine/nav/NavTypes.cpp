/*
 * Loads navigation map files and registers that loader together with the navigation components. A
 * file first passes strict checks of its keys and point lists, then NavMap::Build checks the
 * geometry and makes the graph. A check that fails throws a LoadError, so the loader returns a map
 * only after its build succeeded.
 */
#include "engine/nav/NavTypes.h"

#include "engine/content/ContentJson.h"
#include "engine/content/ContentLibrary.h"
#include "engine/content/LoadError.h"
#include "engine/nav/NavAgent.h"
#include "engine/nav/NavMap.h"
#include "engine/nav/NavObstacle.h"
#include "engine/nav/NavSurface.h"
#include "engine/reflection/FieldCodec.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <limits>

namespace Engine {
namespace {

// A navigation map file:
//   {"type": "NavMap", "master": [[x, y], ...], "obstacles": [[[x, y], ...], ...]}
// The map is checked and its graph built while the file loads, so broken geometry stops the game
// before its first frame with the file and the JSON path of the polygon at fault.
std::vector<glm::vec2> ReadPolygon(const Json& value, const std::string& file, const std::string& path)
{
    if (!value.is_array())
        throw LoadError(file, path, "an array of points [x, y]");
    // The number of points is not checked here: an empty array passes, and Build refuses it later.
    std::vector<glm::vec2> polygon;
    polygon.reserve(value.size());
    for (size_t i = 0; i < value.size(); ++i) {
        const Json& point = value[i];
        const std::string pointPath = path + "/" + std::to_string(i);
        if (!point.is_array() || point.size() != 2 || !point[0].is_number() || !point[1].is_number())
            throw LoadError(file, pointPath, "a point [x, y] of two numbers");
        const double x = point[0].get<double>(), y = point[1].get<double>();
        constexpr double Largest = std::numeric_limits<float>::max();
        // Compared as doubles before the cast, since narrowing a value beyond the float range is
        // undefined: 1e39 is refused, 3e38 passes. The negated comparison also turns NaN away.
        if (!(std::fabs(x) <= Largest) || !(std::fabs(y) <= Largest))
            throw LoadError(file, pointPath, "coordinates within the float range");
        polygon.push_back({ static_cast<float>(x), static_cast<float>(y) });
    }
    return polygon;
}

std::shared_ptr<Asset> LoadNavMapFile(ContentLibrary& library, const std::string& file)
{
    const Json document = ReadContentJson(library, file);
    if (!document.is_object())
        throw LoadError(file, "", "an object {\"type\": \"NavMap\", \"master\": [...], \"obstacles\": [...]}");
    // Unknown keys are refused, so a misspelt "obstacle" stops the load instead of giving a map
    // without obstacles.
    for (auto it = document.begin(); it != document.end(); ++it)
        if (it.key() != "type" && it.key() != "master" && it.key() != "obstacles")
            throw LoadError(file, "/" + it.key(), "one of type, master, obstacles");
    // The contains test comes first because operator[] on a const Json requires the key to exist.
    if (!document.contains("type") || document["type"] != "NavMap")
        throw LoadError(file, "/type", "\"NavMap\"");
    if (!document.contains("master"))
        throw LoadError(file, "/master", "the master polygon");
    std::vector<glm::vec2> master = ReadPolygon(document["master"], file, "/master");
    std::vector<std::vector<glm::vec2>> obstacles;
    // Obstacles are optional; without the key the whole master polygon is walkable.
    if (document.contains("obstacles")) {
        const Json& list = document["obstacles"];
        if (!list.is_array())
            throw LoadError(file, "/obstacles", "an array of polygons");
        for (size_t i = 0; i < list.size(); ++i)
            obstacles.push_back(ReadPolygon(list[i], file, "/obstacles/" + std::to_string(i)));
    }
    auto map = std::make_shared<NavMap>();
    // Obstacles go to Build in file order, so the index it reports is also the index in the JSON
    // array: -1 gives /master, 2 gives /obstacles/2.
    if (auto error = map->Build(std::move(master), std::move(obstacles)))
        throw LoadError(file, error->polygon < 0 ? "/master" : "/obstacles/" + std::to_string(error->polygon), error->message);
    return map;
}

} // namespace

void RegisterNavTypes()
{
    ContentLibrary::AddLoader(".nav.json", LoadNavMapFile);
    RegisterComponent<NavSurface>("NavSurface");
    RegisterComponent<NavObstacle>("NavObstacle");
    // Agents move before the components that read their velocity in the same frame (characters).
    RegisterComponent<NavAgent>("NavAgent").Order(-5);
}

} // namespace Engine
