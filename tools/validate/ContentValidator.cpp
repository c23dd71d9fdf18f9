/*
 * Checks a folder of JSON game content and reports each fault as a place and what was expected
 * there. One Checker serves one run: it loads every file with the engine's loader, builds indexes
 * of texts, currencies and world objects, and then tests the content against them. The typed load
 * only decides which files are broken; the checks read raw JSON from a shared cache through Node,
 * which carries its place along. The order of the passes matters, since quest prices are compared
 * with the largest reward the board check found. Problems are sorted and stripped of duplicates at
 * the end.
 */
#include "tools/validate/ContentValidator.h"

#include "engine/content/ContentLibrary.h"
#include "engine/content/LoadError.h"
#include "engine/core/Log.h"
#include "framework/localization/FrameworkTextKeys.h"
#include "game/GameTextKeys.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <map>
#include <optional>
#include <set>
#include <sstream>

namespace Lanternbrook::Validate {
namespace {

using Json = nlohmann::ordered_json;

// The three languages every text must exist in, with the names their catalogues carry.
struct LanguageInfo {
    // The code names the folder under "loca/" and is the key into texts. The name has to equal a
    // catalogue's "language" field letter for letter.
    const char* code;
    const char* name;
};
constexpr LanguageInfo Languages[] = { { "en", "English" }, { "de", "German" }, { "es", "Spanish" } };

// The longest a single step may keep the story waiting by itself. Longer waits read as a typo (600
// for 6.00) and look like a hang to the player.
constexpr double LongestStepSeconds = 60.0;

const char* const StoryCurrencyName = "dream points";

// A place in the content: a file and a JSON path inside it.
struct Where {
    // The path is empty for the whole file. Each "/" makes a longer copy: the root of a file, then
    // "quests", then 2 gives "/quests/2".
    std::string file;
    std::string path;

    Where operator/(const std::string& member) const { return { file, path + "/" + member }; }
    Where operator/(size_t index) const { return { file, path + "/" + std::to_string(index) }; }
};

// A JSON value with the place it was read from.
struct Node {
    // Borrowed, not owned: it points into the parsed cache. It may be null while where is still
    // filled in, so that a missing field can be reported at the place it belongs.
    const Json* value = nullptr;
    Where where;

    explicit operator bool() const { return value != nullptr; }
    const Json& operator*() const { return *value; }
    const Json* operator->() const { return value; }

    // Accepts a null or non-object node and answers with a null node whose place is one step
    // longer. Lookups can therefore be chained, and the first missing link empties the rest.
    Node Member(const std::string& name) const
    {
        if (!value || !value->is_object())
            return { nullptr, where / name };
        auto it = value->find(name);
        return { it == value->end() ? nullptr : &*it, where / name };
    }
    // Unlike Member, this tests nothing: the node must be an array and the index within it.
    // Callers check is_array and loop up to size().
    Node Element(size_t index) const { return { &(*value)[index], where / index }; }
    // A missing field, a field of another type and an empty string all give the same empty result,
    // so callers treat them alike.
    std::string String(const std::string& name) const
    {
        Node member = Member(name);
        return member && member->is_string() ? member->get<std::string>() : std::string();
    }
    // A number written as text, such as "5", counts as absent here, and the default a caller
    // passes to value_or then takes its place.
    std::optional<double> Number(const std::string& name) const
    {
        Node member = Member(name);
        if (member && member->is_number())
            return member->get<double>();
        return std::nullopt;
    }
    std::string Type() const { return String("type"); }
};

struct QuestInfo {
    std::string questId;
    std::string chapterId;
    std::string unlockCondition; // the authored name, "UnlockAtChapterStart" when absent
    std::vector<std::string> unlockOnComplete;
    bool isHidden = false;
    int price = 0;
    int currencyId = 0;
    Where where;
};

struct ChapterInfo {
    std::string chapterId;
    std::vector<size_t> quests; // indexes into the collection's quests
    Where where;
};

// The world the story plays in, as the game scene builds it.
struct WorldIndex {
    std::set<std::string> objectNames;
    // An object without an entry carries no decoration, while an entry of 0 means a decoration
    // without looks.
    std::map<std::string, int> decorationVariants; // object name -> number of looks
    std::set<std::string> rooms;
    std::set<std::string> waypoints;
    std::set<std::string> characters;
};

// Files, indexes and problems pile up in the members during Run, so an instance is meant for a
// single run.
class Checker {
public:
    // The parameter hides the member of the same name and has been moved from, so library is built
    // from this->root. That works because root is declared before library, and members are
    // initialised in that order.
    explicit Checker(std::filesystem::path root) : root(std::move(root)), library(this->root) {}

    ContentReport Run()
    {
        // The current library is shared state outside this class. The earlier one is put back
        // before Run returns, as this object's library ends with the checker.
        Engine::ContentLibrary* previous = Engine::ContentLibrary::FindCurrent();
        Engine::ContentLibrary::SetCurrent(&library);
        // The file list comes first because every later pass walks it or looks paths up in it. The
        // typed load follows, so that broken is filled before the passes that skip those files.
        ListFiles();
        LoadTyped();
        IndexLocalization();
        IndexCurrencies();
        IndexWorld();
        for (const std::string& file : files)
            CheckEveryFile(file);
        // Has to run before the collections: ReadQuest compares prices with largestOrderReward,
        // which is still 0 until this pass is done.
        CheckBoard();
        for (const std::string& file : files) {
            // A collection is recognised by its "type" field, not by its file name. A file the
            // typed loader refused is still checked here if it parses as JSON.
            Node node = Parsed(file);
            if (node && node->is_object() && node.Type() == "QuestChapterCollection")
                CheckCollection(node);
        }
        CheckLanguagesAgree();
        CheckCodeTexts();
        Engine::ContentLibrary::SetCurrent(previous);

        // Sorting gives the same order on every run and brings equal problems together, which
        // std::unique needs. Equal ones do occur: a character used by ten story steps is checked
        // ten times.
        std::sort(report.problems.begin(), report.problems.end(), [](const auto& a, const auto& b) {
            return std::tie(a.file, a.jsonPath, a.message) < std::tie(b.file, b.jsonPath, b.message);
        });
        report.problems.erase(std::unique(report.problems.begin(), report.problems.end(),
                                          [](const auto& a, const auto& b) {
                                              return a.file == b.file && a.jsonPath == b.jsonPath && a.message == b.message;
                                          }),
                              report.problems.end());
        report.summary.files = static_cast<int>(files.size());
        return report;
    }

private:
    // The message completes a sentence that ToLine starts with "expected", so it names what should
    // be there. With "a localization key" at "/title" of a.json, the line reads "a.json: /title:
    // expected a localization key".
    void Problem(const Where& where, std::string message)
    {
        report.problems.push_back({ where.file, where.path.empty() ? "/" : where.path, std::move(message) });
    }

    void ListFiles()
    {
        std::error_code error;
        if (!std::filesystem::is_directory(root, error)) {
            Problem({ root.generic_string(), "" }, "a content folder");
            return;
        }
        for (auto it = std::filesystem::recursive_directory_iterator(root, error);
             !error && it != std::filesystem::recursive_directory_iterator(); it.increment(error)) {
            // extension() gives the last part only, so "tree.prefab.json" is taken in as well. The
            // path is stored relative to the root and with forward slashes, the form in which
            // content files refer to each other.
            if (it->is_regular_file(error) && it->path().extension() == ".json")
                files.push_back(std::filesystem::relative(it->path(), root).generic_string());
        }
        // IsContentFile searches this list with a binary search, which needs it sorted.
        std::sort(files.begin(), files.end());
    }

    // The game's own loader reads every file; its first complaint about a file is the file's line.
    void LoadTyped()
    {
        for (const std::string& file : files) {
            try {
                // The result is not used here: the call is made for the exceptions it throws.
                library.Load(file);
            } catch (const Engine::LoadError& error) {
                // Resolve treats a file in this set as missing, and several passes skip it, so one
                // unreadable file does not set off a string of follow-up problems.
                broken.insert(file);
                report.problems.push_back({ file, "", error.what() });
                // The loader's message already names the file and path.
                report.problems.back().file.clear();
            } catch (const std::exception& error) {
                broken.insert(file);
                Problem({ file, "" }, std::string("a readable content file (") + error.what() + ")");
            }
        }
    }

    // The parsed text of a content file; null for a file that is missing or not JSON.
    Node Parsed(const std::string& file)
    {
        // Failures are cached too, as an empty optional, so a missing file is not read again.
        // Adding entries to a std::map does not move the others, which keeps the pointers inside
        // earlier nodes valid while more files are parsed.
        auto it = parsed.find(file);
        if (it == parsed.end()) {
            std::optional<Json> value;
            if (std::optional<std::string> text = library.ReadText(file)) {
                // With the last argument false, a syntax error yields a discarded value instead of
                // an exception.
                Json json = Json::parse(*text, nullptr, false);
                if (!json.is_discarded())
                    value = std::move(json);
            }
            it = parsed.emplace(file, std::move(value)).first;
        }
        return { it->second ? &*it->second : nullptr, { file, "" } };
    }

    bool IsContentFile(const std::string& path) const
    {
        // The path must be spelt as in the list: "./a.json" does not match "a.json".
        return path.ends_with(".json") && std::binary_search(files.begin(), files.end(), path);
    }

    // A field that holds a definition: either the path of its file or the definition written in place.
    Node Resolve(const Node& node)
    {
        // An absent field comes back as it is. When a path is followed, the result carries the
        // place of the target file, so later problems are reported there; an unusable reference
        // gives null and keeps the place of the field that named it.
        if (!node)
            return node;
        if (node->is_string()) {
            const std::string path = node->get<std::string>();
            if (!IsContentFile(path) || broken.count(path))
                return { nullptr, node.where };
            return Parsed(path);
        }
        if (node->is_object())
            return node;
        return { nullptr, node.where };
    }

    // --- localization -------------------------------------------------------------------------

    void IndexLocalization()
    {
        for (const LanguageInfo& language : Languages) {
            const std::string collectionFile = std::string("loca/") + language.code + "/collection.json";
            Node collection = Parsed(collectionFile);
            // Taken before the test below, so a language without a collection gets an empty key
            // set. Each key of the other languages is then reported as missing from it too.
            auto& keys = texts[language.code];
            if (!collection) {
                Problem({ collectionFile, "" }, std::string("the ") + language.name + " text collection");
                continue;
            }
            Node catalogues = collection.Member("catalogues");
            if (!catalogues || !catalogues->is_array())
                continue;
            for (size_t i = 0; i < catalogues->size(); ++i) {
                Node catalogue = Resolve(catalogues.Element(i));
                if (!catalogue)
                    continue;
                // A catalogue in the wrong language is reported, but its keys still count, so they
                // do not turn up as missing as well.
                if (catalogue.String("language") != language.name)
                    Problem(catalogue.where / "language",
                            std::string("a catalogue of the ") + language.name + " collection written in " + language.name);
                Node items = catalogue.Member("items");
                if (!items || !items->is_array())
                    continue;
                for (size_t j = 0; j < items->size(); ++j) {
                    Node item = items.Element(j);
                    const std::string key = item.String("locaKey");
                    if (key.empty())
                        continue;
                    if (item.String("locaValue").empty())
                        Problem(item.where / "locaValue", "a text for \"" + key + "\"");
                    // emplace keeps the first place of a key and the repeat is reported at its
                    // own. A key with an empty text is entered too, so it gets the complaint about
                    // its text but none about being absent.
                    if (!keys.emplace(key, item.where).second)
                        Problem(item.where / "locaKey", "\"" + key + "\" only once in the " + language.name + " texts");
                }
            }
        }
    }

    // A text the player will see: it must exist in all three languages.
    void UseText(const Node& node, bool isRequired = true)
    {
        // Each language that lacks the key adds a problem of its own, all at the field that uses
        // the text.
        if (!node || !node->is_string()) {
            if (isRequired)
                Problem(node.where, "a localization key");
            return;
        }
        std::string key = node->get<std::string>();
        if (key.empty()) {
            if (isRequired)
                Problem(node.where, "a localization key");
            return;
        }
        for (const LanguageInfo& language : Languages) {
            std::string spelt = key;
            // The 12 is the length of "{languageId}". A key "intro_{languageId}" is looked up as
            // "intro_en" in English and "intro_de" in German; only the first such mark in a key is
            // replaced.
            if (const size_t at = spelt.find("{languageId}"); at != std::string::npos)
                spelt.replace(at, 12, language.code);
            if (!texts[language.code].count(spelt))
                Problem(node.where, "\"" + spelt + "\" in the " + language.name + " texts");
        }
    }

    // Every key one language has, the other two have as well (the code looks up texts of its own).
    void CheckLanguagesAgree()
    {
        // The union of the keys of all languages, so the comparison does not depend on one
        // language being complete.
        std::set<std::string> all;
        for (const auto& [code, keys] : texts)
            for (const auto& entry : keys)
                all.insert(entry.first);
        for (const std::string& key : all) {
            const LanguageInfo* present = nullptr;
            // Ends on the last language in the table that has the key, and the problem is placed
            // there: a key in English and German but not in Spanish is reported at its German
            // entry. It cannot stay null, because each key in the set came from one of these
            // languages.
            for (const LanguageInfo& language : Languages)
                if (texts[language.code].count(key))
                    present = &language;
            for (const LanguageInfo& language : Languages) {
                if (texts[language.code].count(key))
                    continue;
                const Where& there = texts[present->code].at(key);
                Problem(there, "\"" + key + "\" also in the " + language.name + " texts");
            }
        }
        report.summary.texts = static_cast<int>(texts["en"].size());
    }

    // The texts the code looks up by key (the lists the code names them in): each in every language.
    // A missing one is reported at that language's collection, as no content file names it.
    void CheckCodeTexts()
    {
        // A key found in both lists gives the same problem twice, which Run reduces to one.
        std::vector<std::string> keys(Modules::Framework::Localization::FrameworkTextKeys::All.begin(),
                                      Modules::Framework::Localization::FrameworkTextKeys::All.end());
        keys.insert(keys.end(), Modules::Game::GameTextKeys::All.begin(), Modules::Game::GameTextKeys::All.end());
        for (const std::string& key : keys)
            for (const LanguageInfo& language : Languages)
                if (!texts[language.code].count(key))
                    Problem({ std::string("loca/") + language.code + "/collection.json", "" },
                            "\"" + key + "\" in the " + language.name + " texts (the game's code shows it)");
    }

    // --- checks that hold in every file ---------------------------------------------------------

    void CheckEveryFile(const std::string& file)
    {
        if (broken.count(file))
            return;
        Node node = Parsed(file);
        if (!node)
            return;
        // The strings of a catalogue are prose for the player. They are not looked up as keys or
        // tested as pictures, so a sentence ending in ".png" does no harm there.
        const bool isCatalogue = file.starts_with("loca/");
        Walk(node, isCatalogue);
    }

    // Visits every value below the node, which must not be null. Fields whose name starts with
    // "locaKey" are looked up in the texts; empty ones pass here, and CheckStep reports them for
    // the steps that need a text.
    void Walk(const Node& node, bool isCatalogue)
    {
        if (node->is_object()) {
            for (auto it = node->begin(); it != node->end(); ++it) {
                Node member{ &*it, node.where / it.key() };
                if (!isCatalogue && it.key().starts_with("locaKey") && it->is_string() && !it->get<std::string>().empty())
                    UseText(member);
                Walk(member, isCatalogue);
            }
        } else if (node->is_array()) {
            for (size_t i = 0; i < node->size(); ++i)
                Walk(node.Element(i), isCatalogue);
        } else if (node->is_string() && !isCatalogue) {
            // Every string outside the catalogues comes through here, whatever its field is
            // called. CheckSprite goes by the form of the value.
            CheckSprite(node);
        }
    }

    void CheckSprite(const Node& node)
    {
        const std::string value = node->get<std::string>();
        if (value.starts_with("emoji:")) {
            // The glyph runs from position 6, after "emoji:", to a "?" if there is one. In
            // "emoji:star?x" the "?" is at 10, so 4 characters are taken; "emoji:?x" leaves
            // nothing and is reported.
            const std::string glyph = value.substr(6, value.find('?') == std::string::npos ? std::string::npos : value.find('?') - 6);
            if (glyph.empty())
                Problem(node.where, "an emoji after \"emoji:\"");
        } else if (value.ends_with(".png") && value.find(' ') == std::string::npos) {
            // Strings with a space were passed over above, so a sentence that ends in a file name
            // is not taken for a path. A path with ".." is refused even if the file exists, as it
            // could lead out of the content folder.
            std::error_code error;
            if (value.find("..") != std::string::npos || !std::filesystem::is_regular_file(root / value, error))
                Problem(node.where, "a picture file \"" + value + "\" in the content folder");
        }
    }

    // --- currencies and the dream board ---------------------------------------------------------

    void IndexCurrencies()
    {
        // Fills the limits and names that ReadQuest tests prices with. If two definitions share an
        // id, the later one in file order replaces the earlier.
        for (const std::string& file : files) {
            Node node = Parsed(file);
            if (!node || !node->is_object() || node.Type() != "CurrencyDefinitions")
                continue;
            Node items = node.Member("items");
            if (!items || !items->is_array())
                continue;
            for (size_t i = 0; i < items->size(); ++i) {
                Node item = items.Element(i);
                const int id = static_cast<int>(item.Number("currencyId").value_or(0));
                currencyMax[id] = static_cast<int>(item.Number("maxAmount").value_or(0));
                currencyNames[id] = item.String("name");
            }
        }
    }

    // Zero stands for a class without a readable tier list, and then no level can be in range.
    int TierCount(const std::string& classFile)
    {
        Node resourceClass = Parsed(classFile);
        Node tiers = resourceClass.Member("tiers");
        return tiers && tiers->is_array() ? static_cast<int>(tiers->size()) : 0;
    }

    // Returns without a word when the class or level is absent, or the class file is unknown or
    // broken; only a level that can be compared is judged. Levels start at 1: with 8 tiers, 1 and
    // 8 pass while 0 and 9 are reported.
    void CheckItemLevel(const Node& classNode, const Node& levelNode)
    {
        if (!classNode || !classNode->is_string() || !levelNode || !levelNode->is_number())
            return;
        const std::string classFile = classNode->get<std::string>();
        if (!IsContentFile(classFile) || broken.count(classFile))
            return;
        const int tiers = TierCount(classFile);
        const double level = levelNode->get<double>();
        if (level < 1 || level > tiers)
            Problem(levelNode.where, "a level from 1 to " + std::to_string(tiers) + " of " + classFile);
    }

    // Besides reporting problems this pass leaves a result behind: the largest reward among the
    // orders, which the price check of the quests reads later.
    void CheckBoard()
    {
        for (const std::string& file : files) {
            if (broken.count(file))
                continue;
            Node node = Parsed(file);
            if (!node || !node->is_object())
                continue;
            const std::string type = node.Type();
            if (type == "MergeQuestSlotScriptable") {
                Node goals = node.Member("goals");
                if (!goals || !goals->is_array() || goals->empty()) {
                    Problem(goals.where, "at least one order");
                    continue;
                }
                for (size_t i = 0; i < goals->size(); ++i) {
                    Node goal = goals.Element(i);
                    CheckItemLevel(goal.Member("resourceClass"), goal.Member("levelOfResource"));
                    // An absent amount counts as 1 and passes.
                    if (goal.Number("requiredAmount").value_or(1) < 1)
                        Problem(goal.where / "requiredAmount", "at least one item asked for");
                    // Rewards of 5, 12 and 8 leave 12 as the largest. An absent reward counts as
                    // 0.
                    const double reward = goal.Number("givenDreamPoints").value_or(0);
                    if (reward < 0)
                        Problem(goal.where / "givenDreamPoints", "a reward of no less than zero");
                    else
                        largestOrderReward = std::max(largestOrderReward, static_cast<int>(reward));
                }
            } else if (type == "ResourceClass") {
                Node tiers = node.Member("tiers");
                if (!tiers || !tiers->is_array() || tiers->empty()) {
                    Problem(tiers.where, "at least one tier");
                    continue;
                }
                for (size_t i = 0; i < tiers->size(); ++i) {
                    Node tier = tiers.Element(i);
                    Node produced = tier.Member("producedResources");
                    // Only a tier marked as a source must produce something. The products a tier
                    // does list are checked below whether it is a source or not.
                    if (tier.Member("isSource") && tier.Member("isSource")->is_boolean() && tier.Member("isSource")->get<bool>()) {
                        if (!produced || !produced->is_array() || produced->empty())
                            Problem(produced.where, "something for the generator to give");
                        if (tier.Number("timeRequiredToProduce").value_or(1) <= 0)
                            Problem(tier.where / "timeRequiredToProduce", "a recharge time above zero");
                    }
                    if (produced && produced->is_array())
                        for (size_t j = 0; j < produced->size(); ++j)
                            CheckItemLevel(produced.Element(j).Member("producedResource"),
                                           produced.Element(j).Member("producedResourceLevel"));
                }
            }
        }
    }

    // --- the world ------------------------------------------------------------------------------

    void IndexObject(const Node& object, bool isSceneTree, std::set<std::string>& visiting)
    {
        // With isSceneTree false, object names and decorations are left out of the index, but
        // rooms, waypoints and characters are still taken in by their ids. The flag is handed down
        // unchanged to nested templates and children.
        if (!object || !object->is_object())
            return;
        const std::string name = object.String("name");
        if (isSceneTree && !name.empty())
            world.objectNames.insert(name);
        // The objects of a nested template join the index as well, so a step can name an object
        // that is defined inside a prefab.
        if (Node nested = object.Member("prefab"); nested && nested->is_string())
            IndexTemplate(nested->get<std::string>(), isSceneTree, visiting);
        if (Node components = object.Member("components"); components && components->is_array()) {
            for (size_t i = 0; i < components->size(); ++i) {
                Node component = components.Element(i);
                const std::string type = component.Type();
                if (type == "WorldMapRoomComponent")
                    world.rooms.insert(component.String("roomId"));
                else if (type == "WaypointComponent")
                    world.waypoints.insert(component.String("waypointId"));
                else if (type == "CharacterComponent")
                    world.characters.insert(component.String("characterId"));
                else if (type == "DecorationAsset" && isSceneTree && !name.empty()) {
                    Node variants = component.Member("decorationVariants");
                    world.decorationVariants[name] = variants && variants->is_array() ? static_cast<int>(variants->size()) : 0;
                }
                // Definitions a manager spawns from (characters) bring their templates' ids along.
                for (auto it = component->begin(); it != component->end(); ++it)
                    if (it->is_string() && IsContentFile(it->get<std::string>()) && !it->get<std::string>().ends_with(".prefab.json"))
                        IndexDefinition(Parsed(it->get<std::string>()), visiting);
            }
        }
        if (Node children = object.Member("children"); children && children->is_array())
            for (size_t i = 0; i < children->size(); ++i)
                IndexObject(children.Element(i), isSceneTree, visiting);
    }

    void IndexTemplate(const std::string& file, bool isSceneTree, std::set<std::string>& visiting)
    {
        // visiting holds the templates on the way down to this one, so a template that contains
        // itself ends here. The insert stands last in the condition, so nothing is added for a
        // file that is skipped by the first two tests.
        if (!IsContentFile(file) || broken.count(file) || !visiting.insert(file).second)
            return;
        Node prefab = Parsed(file);
        // A file may carry a single "root" object, a list of "objects", or both. A missing one
        // gives a null node and is passed over.
        if (Node rootObject = prefab.Member("root"))
            IndexObject(rootObject, isSceneTree, visiting);
        if (Node objects = prefab.Member("objects"); objects && objects->is_array())
            for (size_t i = 0; i < objects->size(); ++i)
                IndexObject(objects.Element(i), isSceneTree, visiting);
        // Taken out again on the way back, so the same template can be indexed again elsewhere,
        // for example once by its ids only and once as part of the scene tree.
        visiting.erase(file);
    }

    // A definition that names templates (a character's figure): their objects join the world by the
    // ids they carry, and a spawned figure's root is findable by its name.
    void IndexDefinition(const Node& node, std::set<std::string>& visiting)
    {
        // Templates, known by "root" or "objects", are left to IndexTemplate.
        if (!node || !node->is_object() || node->contains("root") || node->contains("objects"))
            return;
        const std::string type = node.Type();
        // Quest collections are not followed: what their steps place is gathered by
        // CollectPlacedObject instead. visited lasts for the whole run, unlike visiting, so each
        // definition file is walked once and files that refer to each other cannot loop.
        if (type == "QuestChapterCollection" || type == "LocalizationCollection" || !visited.insert(node.where.file).second)
            return;
        // A stack of its own takes the place of recursion within one file. The order of the visits
        // has no effect, because the results go into sets.
        std::vector<Node> stack{ node };
        while (!stack.empty()) {
            Node current = stack.back();
            stack.pop_back();
            if (current->is_string()) {
                const std::string path = current->get<std::string>();
                if (path.ends_with(".prefab.json")) {
                    Node prefab = Parsed(path);
                    if (prefab) {
                        if (Node rootObject = prefab.Member("root"); rootObject && !rootObject.String("name").empty())
                            world.objectNames.insert(rootObject.String("name"));
                        // Passing false keeps the names of the inner objects out; the root's name
                        // was added just above.
                        IndexTemplate(path, false, visiting);
                    }
                } else if (IsContentFile(path) && path != node.where.file) {
                    IndexDefinition(Parsed(path), visiting);
                }
            } else if (current->is_object()) {
                for (auto it = current->begin(); it != current->end(); ++it)
                    stack.push_back({ &*it, current.where / it.key() });
            } else if (current->is_array()) {
                for (size_t i = 0; i < current->size(); ++i)
                    stack.push_back(current.Element(i));
            }
        }
    }

    void IndexWorld()
    {
        std::set<std::string> visiting;
        // The scene is the one starting point of the index. Without this file the world stays
        // empty, and each room, waypoint or character that a step names is reported.
        if (IsContentFile("scenes/game.scene.json"))
            IndexTemplate("scenes/game.scene.json", true, visiting);
    }

    // The looks a template's decoration has; -1 when its root carries none.
    int TemplateVariants(const std::string& file)
    {
        // A missing file or root needs no test of its own, since Member passes null along until
        // the components test answers -1. Only components written on the root itself are looked
        // at, not those of its children or of a nested prefab.
        Node rootObject = Parsed(file).Member("root");
        Node components = rootObject.Member("components");
        if (!components || !components->is_array())
            return -1;
        for (size_t i = 0; i < components->size(); ++i) {
            Node component = components.Element(i);
            if (component.Type() == "DecorationAsset") {
                Node variants = component.Member("decorationVariants");
                return variants && variants->is_array() ? static_cast<int>(variants->size()) : 0;
            }
        }
        return -1;
    }

    // --- the story ------------------------------------------------------------------------------

    void CheckCollection(const Node& collection)
    {
        // Works in passes: read the chapters and quests while gathering their steps, note what the
        // steps place, check the steps, and then follow the unlock rules. The ids are local, so
        // uniqueness is required within one collection and not between two.
        std::vector<ChapterInfo> chapters;
        std::vector<QuestInfo> quests;
        std::map<std::string, Where> chapterIds;
        std::map<std::string, Where> questIds;

        Node list = collection.Member("chapters");
        if (!list || !list->is_array() || list->empty()) {
            Problem(list.where, "at least one chapter");
            return;
        }
        // Names that steps place into the world: later steps may aim at them.
        std::vector<Node> allSteps;
        // The testers' chapters are checked like the story's, but play never reaches them, so they
        // are left out of the reachability check and of the summary.
        Node developerList = collection.Member("developerChapters");
        // The null node that replaces a malformed list makes its count 0, so the loop below does
        // not touch it.
        if (developerList && !developerList->is_array()) {
            Problem(developerList.where, "a list of chapters");
            developerList = Node{ nullptr, developerList.where };
        }
        const size_t playedCount = list->size();
        const size_t developerCount = developerList ? developerList->size() : 0;
        // One loop runs through both lists. With 3 played chapters and 2 for testers, entry 3
        // becomes index 0 of the testers' list.
        for (size_t entry = 0; entry < playedCount + developerCount; ++entry) {
            const bool isPlayed = entry < playedCount;
            const Node& chapterList = isPlayed ? list : developerList;
            const size_t c = isPlayed ? entry : entry - playedCount;
            // A chapter may be written in place or in a file of its own. In the second case the
            // problems below carry the chapter file's name, not the collection's.
            Node chapter = Resolve(chapterList.Element(c));
            if (!chapter) {
                Problem(chapterList.Element(c).where, "a chapter");
                continue;
            }
            ChapterInfo info{ chapter.String("chapterId"), {}, chapter.where };
            if (info.chapterId.empty())
                Problem(chapter.where / "chapterId", "a chapter id");
            else if (!chapterIds.emplace(info.chapterId, chapter.where).second)
                Problem(chapter.where / "chapterId", "a chapter id used once (\"" + info.chapterId + "\" is taken)");
            UseText(chapter.Member("title"));
            UseText(chapter.Member("subTitle"));
            UseText(chapter.Member("slug"));
            CheckPicture(chapter.Member("thumbnail"));
            if (isPlayed)
                ++report.summary.chapters;

            Node questList = chapter.Member("quests");
            if (!questList || !questList->is_array() || questList->empty()) {
                // A chapter without quests still joins the list. CheckReachable finds nothing
                // locked in it and goes on, so the chapters after it are checked too.
                Problem(questList.where, "at least one quest");
                if (isPlayed)
                    chapters.push_back(info);
                continue;
            }
            for (size_t q = 0; q < questList->size(); ++q) {
                Node quest = Resolve(questList.Element(q));
                if (!quest) {
                    Problem(questList.Element(q).where, "a quest");
                    continue;
                }
                QuestInfo questInfo = ReadQuest(quest, info.chapterId);
                if (questInfo.questId.empty())
                    Problem(quest.where / "questId", "a quest id");
                else if (!questIds.emplace(questInfo.questId, quest.where).second)
                    Problem(quest.where / "questId", "a quest id used once (\"" + questInfo.questId + "\" is taken)");
                // The size before the push is the index the quest is about to get, so these two
                // lines must stay in this order.
                info.quests.push_back(quests.size());
                quests.push_back(std::move(questInfo));
                if (isPlayed)
                    ++report.summary.quests;
                Node steps = quest.Member("steps");
                // A quest without steps has already been entered above, so its id can still be
                // waited for by others.
                if (!steps || !steps->is_array() || steps->empty()) {
                    Problem(steps.where, "at least one step");
                    continue;
                }
                for (size_t s = 0; s < steps->size(); ++s)
                    allSteps.push_back(steps.Element(s));
            }
            if (isPlayed)
                chapters.push_back(std::move(info));
        }

        // Every placed name is gathered before any step is checked. A step may therefore name an
        // object that is placed further down the list, and the order of the two is not tested.
        for (const Node& step : allSteps)
            CollectPlacedObject(Resolve(step));
        for (const Node& step : allSteps) {
            Node resolved = Resolve(step);
            if (!resolved || resolved->is_null()) {
                Problem(step.where, "a step (an empty entry ends the quest before the steps after it)");
                continue;
            }
            CheckStep(resolved);
            ++report.summary.steps;
        }

        // Done after all quests are read, because a quest may wait for one that comes later in the
        // collection.
        for (const QuestInfo& quest : quests)
            for (size_t i = 0; i < quest.unlockOnComplete.size(); ++i)
                if (!questIds.count(quest.unlockOnComplete[i]))
                    Problem(quest.where / "unlockOnComplete" / i, "the id of a quest of the story (\"" + quest.unlockOnComplete[i] + "\" is none)");

        CheckReachable(chapters, quests);
    }

    // Reads a quest into the short form the unlock rules need and reports faults in its own fields
    // on the way. It depends on the currency and board passes having run.
    QuestInfo ReadQuest(const Node& quest, const std::string& chapterId)
    {
        QuestInfo info;
        info.questId = quest.String("questId");
        info.chapterId = chapterId;
        info.where = quest.where;
        const std::string questType = quest.String("questType");
        info.isHidden = questType == "Hidden";
        info.unlockCondition = quest.String("questUnlockCondition");
        // Puts the default in writing, so CheckReachable can compare the text and need not treat
        // an absent condition as a special case.
        if (info.unlockCondition.empty())
            info.unlockCondition = "UnlockAtChapterStart";
        // An entry that is no string is kept as an empty one, so the indexes still match the
        // authored list. CheckCollection then reports it, as no quest is registered under an empty
        // id.
        if (Node list = quest.Member("unlockOnComplete"); list && list->is_array())
            for (const auto& id : *list)
                info.unlockOnComplete.push_back(id.is_string() ? id.get<std::string>() : std::string());
        if (info.unlockCondition == "UnlockOnComplete" && info.unlockOnComplete.empty())
            Problem(quest.where / "unlockOnComplete", "the quests that unlock this one (it unlocks on their completion)");

        if (!info.isHidden) {
            UseText(quest.Member("title"));
            UseText(quest.Member("slug"));
            CheckPicture(quest.Member("thumbnail"));
        }
        // Without costs both numbers become 0, which a hidden quest may have; a visible quest is
        // told below that a price is needed.
        Node costs = quest.Member("costs");
        info.currencyId = static_cast<int>(costs.Number("currencyId").value_or(0));
        info.price = static_cast<int>(costs.Number("amount").value_or(0));
        if (info.price < 0)
            Problem(costs.where / "amount", "a price of no less than zero");
        if (info.isHidden && info.price > 0)
            Problem(costs.where / "amount", "no price for a hidden quest (it is charged without asking the player)");
        // Only the first test that fails is reported. The order also protects the index:
        // currencyMax is read with [] only after count has found the id, as [] would otherwise add
        // it. With a maximum of 100, a price of 100 passes and 101 is reported.
        if (!info.isHidden) {
            if (!costs)
                Problem(costs.where, "a price in " + std::string(StoryCurrencyName));
            else if (!currencyMax.count(info.currencyId))
                Problem(costs.where / "currencyId", "a currency the game defines");
            else if (info.price > currencyMax[info.currencyId])
                Problem(costs.where / "amount", "a price the wallet can hold (" + currencyNames[info.currencyId] + " stop at " +
                                                    std::to_string(currencyMax[info.currencyId]) + ")");
            else if (info.currencyId == 2 && largestOrderReward <= 0 && info.price > 0)
                Problem(costs.where / "amount", "a price the orders can earn (no order pays " + std::string(StoryCurrencyName) + ")");
        }
        return info;
    }

    // Tests that a picture is named at all. Whether its file exists is left to CheckSprite, which
    // sees the same string during the walk over every file.
    void CheckPicture(const Node& node)
    {
        if (!node || !node->is_string() || node->get<std::string>().empty())
            Problem(node.where, "a picture");
    }

    // Accepts the null node that Resolve gives for a bad step. If two steps place the same name,
    // the looks of the later one count; with an unusable prefab the name is kept without looks.
    void CollectPlacedObject(const Node& step)
    {
        if (!step || !step->is_object() || step.Type() != "QuestStepPlaceObject")
            return;
        const std::string name = step.String("objectName");
        const std::string prefab = step.String("objectPrefab");
        if (name.empty())
            return;
        placedNames.insert(name);
        if (IsContentFile(prefab) && !broken.count(prefab))
            placedVariants[name] = TemplateVariants(prefab);
    }

    bool IsObjectName(const std::string& name) const
    {
        return world.objectNames.count(name) || placedNames.count(name);
    }

    // Looks of the decoration on a named object; -1 when the object carries no decoration.
    int VariantsOf(const std::string& name) const
    {
        // A placed object takes precedence over one of the scene with the same name. This holds
        // even when its entry is -1, and the scene is then not asked.
        if (auto it = placedVariants.find(name); it != placedVariants.end())
            return it->second;
        if (auto it = world.decorationVariants.find(name); it != world.decorationVariants.end())
            return it->second;
        return -1;
    }

    void RequireObject(const Node& step, const std::string& field)
    {
        const std::string name = step.String(field);
        if (name.empty())
            Problem(step.where / field, "the name of an object on the map");
        else if (!IsObjectName(name))
            Problem(step.where / field, "the name of an object on the map (\"" + name + "\" is none)");
    }

    // A missing or unknown name is passed on to RequireObject, which words that problem, so a bad
    // name is reported once. An empty variantField means the step picks no look of its own.
    void RequireDecoration(const Node& step, const std::string& field, const std::string& variantField, int lowestVariants)
    {
        const std::string name = step.String(field);
        if (name.empty() || !IsObjectName(name)) {
            RequireObject(step, field);
            return;
        }
        const int variants = VariantsOf(name);
        if (variants < 0) {
            Problem(step.where / field, "an object with a decoration (\"" + name + "\" has none)");
            return;
        }
        if (variants < lowestVariants)
            Problem(step.where / field, "a decoration with at least " + std::to_string(lowestVariants) + " looks to choose from");
        if (!variantField.empty()) {
            const double variant = step.Number(variantField).value_or(0);
            // Looks are counted from 0: a decoration with 3 of them takes 0, 1 and 2. An absent
            // field counts as 0.
            if (variant < 0 || variant >= variants)
                Problem(step.where / variantField, "a look from 0 to " + std::to_string(variants - 1) + " of \"" + name + "\"");
        }
    }

    void RequireCharacter(const Node& step)
    {
        const std::string id = step.String("characterId");
        if (!world.characters.count(id))
            Problem(step.where / "characterId", "a character of the map (\"" + id + "\" is none)");
    }

    // An absent field passes, and only a value that is present is judged. The upper limit is
    // included: 60 passes and 600 is reported.
    void RequireSeconds(const Node& step, const std::string& field, bool mayBeZero)
    {
        Node value = step.Member(field);
        if (!value)
            return;
        if (!value->is_number()) {
            Problem(value.where, "a number of seconds");
            return;
        }
        const double seconds = value->get<double>();
        if (!std::isfinite(seconds) || seconds < 0 || (!mayBeZero && seconds == 0) || seconds > LongestStepSeconds)
            Problem(value.where, std::string("a time ") + (mayBeZero ? "from 0" : "above 0") + " to " +
                                     std::to_string(static_cast<int>(LongestStepSeconds)) + " seconds");
    }

    void RequireOpacity(const Node& step, const std::string& field)
    {
        const double value = step.Number(field).value_or(0);
        if (value < 0 || value > 1)
            Problem(step.where / field, "an opacity from 0 to 1");
    }

    void CheckPortrait(const Node& step, const std::string& side, const std::string& moodField)
    {
        Node character = Resolve(step.Member(side));
        if (!character) {
            // A side that is absent or null is fine, as a story step may show one character. A
            // side that is filled in but leads to no definition is a problem.
            if (step.Member(side) && !step.Member(side)->is_null())
                Problem(step.where / side, "a story character");
            return;
        }
        if (character.Type() != "QuestCharacterDefinition") {
            Problem(step.where / side, "a story character");
            return;
        }
        UseText(character.Member("name"));
        Node images = character.Member("images");
        if (!images || !images->is_array() || images->empty()) {
            Problem(images.where, "at least one portrait");
            return;
        }
        // A missing mood is read as an empty string, which matches a portrait that has no mood
        // either.
        const std::string mood = step.String(moodField);
        bool isFound = false;
        for (size_t i = 0; i < images->size(); ++i) {
            Node image = images.Element(i);
            CheckPicture(image.Member("image"));
            CheckPicture(image.Member("gray"));
            // The loop goes on after a match, so the pictures of every portrait are checked and
            // not only those up to the right mood.
            isFound = isFound || image.String("mood") == mood;
        }
        if (!isFound)
            Problem(step.where / moodField, "a mood that " + character.where.file + " has a portrait for (\"" + mood + "\")");
    }

    // The branch is chosen by the step's "type" text. A new kind of step needs a branch here, or
    // the content using it is reported as having no such step.
    void CheckStep(const Node& step)
    {
        const std::string type = step.Type();
        if (type == "QuestStepStory") {
            UseText(step.Member("locaKey"));
            const bool hasLeft = static_cast<bool>(Resolve(step.Member("characterLeft")));
            const bool hasRight = static_cast<bool>(Resolve(step.Member("characterRight")));
            CheckPortrait(step, "characterLeft", "characterLeftMood");
            CheckPortrait(step, "characterRight", "characterRightMood");
            // Everything but "SpeakerRight" counts as the left side, an absent field included. A
            // step with a character on the right alone must therefore name its speaker.
            const bool speaksRight = step.String("speaker") == "SpeakerRight";
            if (speaksRight ? !hasRight : !hasLeft)
                Problem(step.where / "speaker", "a speaker on a side that shows a character");
        } else if (type == "QuestStepBubble") {
            RequireCharacter(step);
            UseText(step.Member("locaKey"));
            RequireSeconds(step, "duration", false);
        } else if (type == "QuestStepFade") {
            UseText(step.Member("locaKey"));
            RequireSeconds(step, "duration", true);
            RequireSeconds(step, "fadeDuration", true);
            RequireOpacity(step, "alphaStart");
            RequireOpacity(step, "alphaEnd");
        } else if (type == "QuestStepDelay") {
            RequireSeconds(step, "delay", true);
        } else if (type == "QuestStepBackground") {
            // No picture hides the background: nothing to require.
        } else if (type == "QuestStepMoveCamera") {
            RequireObject(step, "targetId");
        } else if (type == "QuestStepMoveCharacter") {
            RequireCharacter(step);
            const std::string waypoint = step.String("targetId");
            if (!world.waypoints.count(waypoint))
                Problem(step.where / "targetId", "a waypoint of the map (\"" + waypoint + "\" is none)");
        } else if (type == "QuestStepPlaceObject") {
            RequireObject(step, "targetId");
            const std::string prefab = step.String("objectPrefab");
            if (step.String("objectName").empty())
                Problem(step.where / "objectName", "a name for the placed object");
            if (step.String("decorationId").empty())
                Problem(step.where / "decorationId", "a decoration id");
            // The prefab has to be given as the path of a content file. A template written in
            // place is read as an empty string, gives -1 and is reported.
            const int variants = IsContentFile(prefab) ? TemplateVariants(prefab) : -1;
            if (variants < 0)
                Problem(step.where / "objectPrefab", "a decoration template (its root carries a DecorationAsset)");
            else if (const double variant = step.Number("variantId").value_or(0); variant < 0 || variant >= variants)
                Problem(step.where / "variantId", "a look from 0 to " + std::to_string(variants - 1) + " of " + prefab);
        } else if (type == "QuestStepRemoveObject") {
            RequireObject(step, "targetId");
        } else if (type == "QuestStepReplaceVariant") {
            // One look is enough here, since the step names the look itself, while the choice
            // below needs two or more to offer.
            RequireDecoration(step, "targetId", "targetVariantId", 1);
        } else if (type == "QuestStepChooseOption") {
            RequireDecoration(step, "targetName", "", 2);
        } else if (type == "QuestStepUnlockRoom") {
            const std::string room = step.String("roomId");
            if (!world.rooms.count(room))
                Problem(step.where / "roomId", "a room of the map (\"" + room + "\" is none)");
        } else if (type == "QuestStepPlayerCharacterAnimation") {
            RequireCharacter(step);
        } else {
            Problem(step.where / "type", "a quest step (\"" + type + "\" is none)");
        }
    }

    // Plays the unlock rules forward: a chapter starts when the one before is complete, its quests
    // unlock at its start or when the quests they wait for are complete, and it completes only when
    // every quest in it did. A quest the rules never unlock stops the story in its chapter.
    void CheckReachable(const std::vector<ChapterInfo>& chapters, const std::vector<QuestInfo>& quests)
    {
        // Carried over from chapter to chapter, so a quest may wait for one that an earlier
        // chapter completed.
        std::set<std::string> complete;
        for (const ChapterInfo& chapter : chapters) {
            std::set<size_t> unlocked;
            for (size_t index : chapter.quests)
                if (quests[index].unlockCondition == "UnlockAtChapterStart")
                    unlocked.insert(index);
            // Repeats until a round changes nothing. If A unlocks at the start, B waits for A and
            // C waits for B, round one completes A and unlocks B, round two completes B and
            // unlocks C, round three completes C, and round four ends the loop.
            for (bool isMoving = true; isMoving;) {
                isMoving = false;
                // The insert has to stand left of the "||". The other way round, it would be
                // skipped once isMoving is true, and the remaining quests would not be completed
                // in that round.
                for (size_t index : unlocked)
                    isMoving = complete.insert(quests[index].questId).second || isMoving;
                for (size_t index : chapter.quests) {
                    const QuestInfo& quest = quests[index];
                    // An empty waiting list must be excluded by hand, because std::all_of is true
                    // for an empty range and would unlock the quest. A condition other than the
                    // two named here does not unlock anything.
                    if (unlocked.count(index) || quest.unlockCondition != "UnlockOnComplete" || quest.unlockOnComplete.empty())
                        continue;
                    if (std::all_of(quest.unlockOnComplete.begin(), quest.unlockOnComplete.end(),
                                    [&](const std::string& id) { return complete.count(id) > 0; })) {
                        unlocked.insert(index);
                        isMoving = true;
                    }
                }
            }
            // All quests still locked in this chapter are reported, each at its own place, before
            // the walk stops.
            bool isChapterComplete = true;
            for (size_t index : chapter.quests) {
                if (unlocked.count(index))
                    continue;
                isChapterComplete = false;
                Problem(quests[index].where / "questUnlockCondition",
                        "a quest the story can reach (no rule unlocks \"" + quests[index].questId + "\", so chapter \"" +
                            chapter.chapterId + "\" never completes)");
            }
            if (!isChapterComplete)
                return; // the chapters after it are never started
        }
    }

    std::filesystem::path root;
    Engine::ContentLibrary library;
    ContentReport report;
    std::vector<std::string> files;
    // Files the typed loader refused. They may still be valid JSON, so Parsed can return them, and
    // a pass that wants to leave them out has to ask this set.
    std::set<std::string> broken;
    // Nodes point into these values, so entries must not be removed or replaced while a run is
    // going on.
    std::map<std::string, std::optional<Json>> parsed;
    std::map<std::string, std::map<std::string, Where>> texts; // language code -> key -> where
    std::map<int, int> currencyMax;
    std::map<int, std::string> currencyNames;
    // Stays 0 when no order pays anything, the case the price check in ReadQuest asks about.
    int largestOrderReward = 0;
    WorldIndex world;
    std::set<std::string> visited;
    // Shared by all collections of a run: an object placed by one can be named by a step of
    // another that is checked later.
    std::set<std::string> placedNames;
    std::map<std::string, int> placedVariants;
};

} // namespace

// With a file "a.json", the path "/quests/0" and the message "a quest", the line is "a.json:
// /quests/0: expected a quest".
std::string ContentProblem::ToLine() const
{
    if (file.empty())
        return message; // the loader's own line, which names file and path itself
    return file + ": " + jsonPath + ": expected " + message;
}

// Does not look at the problems, so the caller has to make sure there are none before showing a
// line that says "ok". The number of texts is that of the English keys.
std::string ContentReport::SummaryLine() const
{
    std::ostringstream line;
    line << "content ok: " << summary.files << " files, " << summary.chapters << " chapters, " << summary.quests
         << " quests, " << summary.steps << " steps, " << summary.texts << " texts in English, German and Spanish";
    return line.str();
}

ContentReport ContentValidator::Check(const std::filesystem::path& contentRoot)
{
    // The checker, with its library and cache, ends with this statement. The report is returned by
    // value and holds plain strings and counts, so it does not depend on either.
    return Checker(contentRoot).Run();
}

} // namespace Lanternbrook::Validate
