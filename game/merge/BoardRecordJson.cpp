#include "game/merge/BoardRecordJson.h"

#include "engine/json/JsonDocument.h"

#include <nlohmann/json.hpp>

#include <climits>
#include <cmath>

namespace Modules::Game::Merge {
namespace {

using Json = nlohmann::ordered_json;

// An int from any JSON number, clamped to the int range (a float is truncated); nothing for other
// kinds. Converting a double that does not fit an int would be undefined, hence the explicit checks.
std::optional<int> ReadInt(const Json& value)
{
    if (value.is_number_unsigned()) {
        const auto wide = value.get<unsigned long long>();
        return wide > static_cast<unsigned long long>(INT_MAX) ? INT_MAX : static_cast<int>(wide);
    }
    if (value.is_number_integer()) {
        const auto wide = value.get<long long>();
        return wide > INT_MAX ? INT_MAX : wide < INT_MIN ? INT_MIN : static_cast<int>(wide);
    }
    if (value.is_number_float()) {
        const double number = value.get<double>();
        if (std::isnan(number))
            return std::nullopt;
        if (number >= static_cast<double>(INT_MAX))
            return INT_MAX;
        if (number <= static_cast<double>(INT_MIN))
            return INT_MIN;
        return static_cast<int>(number);
    }
    return std::nullopt;
}

void ReadIntMember(const Json& object, const char* name, int& target)
{
    auto it = object.find(name);
    if (it != object.end())
        if (auto value = ReadInt(*it))
            target = *value;
}

void ReadBoolMember(const Json& object, const char* name, bool& target)
{
    auto it = object.find(name);
    if (it != object.end() && it->is_boolean())
        target = it->get<bool>();
}

ResourceDataObject ReadTile(const Json& value)
{
    ResourceDataObject tile;
    if (!value.is_object())
        return tile;
    auto name = value.find("resourceName");
    if (name != value.end() && name->is_string())
        tile.resourceName = name->get<std::string>();
    ReadIntMember(value, "level", tile.level);
    ReadBoolMember(value, "isShadowed", tile.isShadowed);
    ReadIntMember(value, "sourceLifeTime", tile.sourceLifeTime);
    ReadIntMember(value, "resourcesInHold", tile.resourcesInHold);
    ReadIntMember(value, "sourceStorageCount", tile.sourceStorageCount);
    return tile;
}

Json WriteTile(const ResourceDataObject& tile)
{
    Json json = Json::object();
    json["resourceName"] = tile.resourceName;
    json["level"] = tile.level;
    json["isShadowed"] = tile.isShadowed;
    json["sourceLifeTime"] = tile.sourceLifeTime;
    json["resourcesInHold"] = tile.resourcesInHold;
    json["sourceStorageCount"] = tile.sourceStorageCount;
    return json;
}

} // namespace

std::string WriteBoardRecord(const MergeGameState& record)
{
    Json json = Json::object();
    json["level"] = record.level;
    json["xp"] = record.xp;
    Json tiles = Json::array();
    for (const ResourceDataObject& tile : record.resourceDataObjects)
        tiles.push_back(WriteTile(tile));
    json["resourceDataObjects"] = std::move(tiles);
    json["slotLevels"] = record.slotLevels;
    json["tutorialStage"] = record.tutorialStage;
    json["lastSaveTime"] = record.lastSaveTime ? Json(record.lastSaveTime->ToString()) : Json(nullptr);
    json["supplyStorageCount"] = record.supplyStorageCount;
    return json.dump();
}

std::optional<MergeGameState> ReadBoardRecord(std::string_view text)
{
    Engine::JsonDocumentResult parsed = Engine::ParseJsonDocument(text);
    if (!parsed.IsOk())
        return std::nullopt;
    const Json& json = parsed.value;
    if (!json.is_object())
        return std::nullopt;

    MergeGameState record;
    ReadIntMember(json, "level", record.level);
    ReadIntMember(json, "xp", record.xp);
    if (auto tiles = json.find("resourceDataObjects"); tiles != json.end() && tiles->is_array()) {
        record.resourceDataObjects.clear();
        // More entries than the board has tiles are never read, however many there are.
        const size_t count = std::min<size_t>(tiles->size(), MergeGameState::TileCount);
        for (size_t i = 0; i < count; ++i)
            record.resourceDataObjects.push_back(ReadTile((*tiles)[i]));
    }
    if (auto slots = json.find("slotLevels"); slots != json.end() && slots->is_array()) {
        // A slot number of the wrong kind counts as goal 1 so that later slots keep their places.
        constexpr size_t MostSlots = 64;
        for (size_t i = 0; i < std::min(slots->size(), MostSlots); ++i)
            record.slotLevels.push_back(ReadInt((*slots)[i]).value_or(1));
    }
    ReadIntMember(json, "tutorialStage", record.tutorialStage);
    if (auto saved = json.find("lastSaveTime"); saved != json.end() && saved->is_string())
        record.lastSaveTime = Engine::LocalDateTime::Parse(saved->get<std::string>());
    ReadIntMember(json, "supplyStorageCount", record.supplyStorageCount);
    return record;
}

} // namespace Modules::Game::Merge
