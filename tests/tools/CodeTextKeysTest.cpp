#include "framework/localization/FrameworkTextKeys.h"
#include "game/GameTextKeys.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

// The texts the code looks up by key are listed in FrameworkTextKeys and GameTextKeys, which the
// content checker holds every language to. These tests hold the code to the lists: were a key named
// anywhere else, the checker would not know that the code shows it.
namespace {

const std::filesystem::path Source = LB_SOURCE_DIR;
const std::filesystem::path ListHeaders[] = { Source / "framework/localization/FrameworkTextKeys.h", Source / "game/GameTextKeys.h" };

std::string ReadFile(const std::filesystem::path& path)
{
    std::ifstream file(path);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

// Every key of the shipped catalogues, in any language.
std::set<std::string> CatalogueKeys()
{
    std::set<std::string> keys;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(Source / "content/loca")) {
        if (entry.path().extension() != ".json")
            continue;
        const nlohmann::json catalogue = nlohmann::json::parse(ReadFile(entry.path()), nullptr, false);
        if (!catalogue.is_object() || !catalogue.contains("items"))
            continue;
        for (const auto& item : catalogue["items"])
            if (item.is_object() && item.contains("locaKey") && item["locaKey"].is_string())
                keys.insert(item["locaKey"].get<std::string>());
    }
    return keys;
}

// A string literal of a source file: its text, its line and what comes before it on that line.
struct Literal {
    std::string text;
    int line = 0;
    std::string before;
};

// The string literals of C++ source, comments skipped.
std::vector<Literal> Literals(const std::string& code)
{
    std::vector<Literal> found;
    int line = 1;
    size_t lineStart = 0;
    for (size_t i = 0; i < code.size(); ++i) {
        const char c = code[i];
        if (c == '\n') {
            ++line;
            lineStart = i + 1;
        } else if (c == '/' && i + 1 < code.size() && code[i + 1] == '/') {
            while (i < code.size() && code[i] != '\n')
                ++i;
            --i;
        } else if (c == '/' && i + 1 < code.size() && code[i + 1] == '*') {
            for (i += 2; i + 1 < code.size() && !(code[i] == '*' && code[i + 1] == '/'); ++i)
                if (code[i] == '\n') {
                    ++line;
                    lineStart = i + 1;
                }
            ++i;
        } else if (c == '\'') {
            for (++i; i < code.size() && code[i] != '\''; ++i)
                if (code[i] == '\\')
                    ++i;
        } else if (c == '"') {
            const bool isRaw = i > 0 && code[i - 1] == 'R';
            Literal literal{ "", line, code.substr(lineStart, i - lineStart) };
            if (isRaw) { // R"(...)": the content up to )" with the same delimiter
                const size_t open = code.find('(', i);
                const std::string end = ")" + code.substr(i + 1, open - i - 1) + "\"";
                const size_t close = code.find(end, open);
                literal.text = code.substr(open + 1, close - open - 1);
                for (size_t j = i; j < close; ++j)
                    line += code[j] == '\n';
                i = close + end.size() - 1;
            } else {
                for (++i; i < code.size() && code[i] != '"'; ++i) {
                    if (code[i] == '\\' && i + 1 < code.size())
                        ++i;
                    literal.text.push_back(code[i]);
                }
            }
            found.push_back(std::move(literal));
        }
    }
    return found;
}

std::vector<std::filesystem::path> SourceFiles()
{
    std::vector<std::filesystem::path> files;
    for (const char* layer : { "engine", "framework", "game", "app" })
        for (const auto& entry : std::filesystem::recursive_directory_iterator(Source / layer))
            if (entry.path().extension() == ".cpp" || entry.path().extension() == ".h")
                files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    return files;
}

bool IsWordChar(char c)
{
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
}

std::string_view TrimEnd(std::string_view text)
{
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back())))
        text.remove_suffix(1);
    return text;
}

// Whether the code before a literal ends in a call that looks a text up by it: "GetLoca(" and the like.
bool EndsInLookup(std::string_view before)
{
    before = TrimEnd(before);
    if (before.empty() || before.back() != '(')
        return false;
    before = TrimEnd(before.substr(0, before.size() - 1));
    for (std::string_view call : { "GetLoca", "FindLoca", "WriteLocalized", "SetContinueHintText" })
        if (before.size() >= call.size() && before.substr(before.size() - call.size()) == call)
            return true;
    return false;
}

// Whether the code before a literal assigns it to a stored key's constant: "KeySound = ".
bool EndsInStoredKey(std::string_view before)
{
    before = TrimEnd(before);
    if (before.empty() || before.back() != '=')
        return false;
    before = TrimEnd(before.substr(0, before.size() - 1));
    size_t start = before.size();
    while (start > 0 && IsWordChar(before[start - 1]))
        --start;
    return before.substr(start).rfind("Key", 0) == 0;
}

// The names of the "static constexpr const char* Name = \"...\"" constants in a list header.
std::vector<std::string> ConstantNames(const std::string& list)
{
    static constexpr std::string_view Prefix = "static constexpr const char* ";
    std::vector<std::string> names;
    for (size_t at = list.find(Prefix); at != std::string::npos; at = list.find(Prefix, at + 1)) {
        size_t end = at + Prefix.size();
        while (end < list.size() && IsWordChar(list[end]))
            ++end;
        if (end > at + Prefix.size() && list.compare(end, 4, " = \"") == 0)
            names.push_back(list.substr(at + Prefix.size(), end - at - Prefix.size()));
    }
    return names;
}

bool IsListHeader(const std::filesystem::path& path)
{
    for (const auto& header : ListHeaders)
        if (std::filesystem::equivalent(path, header))
            return true;
    return false;
}

TEST(CodeTextKeysTest, TheCodeNamesItsTextsOnlyThroughTheLists)
{
    const std::set<std::string> texts = CatalogueKeys();
    ASSERT_GT(texts.size(), 100u);
    std::set<std::string> listed(Modules::Framework::Localization::FrameworkTextKeys::All.begin(),
                                 Modules::Framework::Localization::FrameworkTextKeys::All.end());
    listed.insert(Modules::Game::GameTextKeys::All.begin(), Modules::Game::GameTextKeys::All.end());
    // The stored settings share their names with the texts of their labels: a stored key's constant
    // ("static constexpr const char* KeySound = ...") is not a text.
    int files = 0;
    for (const auto& path : SourceFiles()) {
        if (IsListHeader(path))
            continue;
        ++files;
        for (const Literal& literal : Literals(ReadFile(path))) {
            const std::string where = std::filesystem::relative(path, Source).generic_string() + ":" + std::to_string(literal.line);
            if (EndsInLookup(literal.before))
                ADD_FAILURE() << where << ": looks up the text \"" << literal.text
                              << "\" by a key written in place; name it in FrameworkTextKeys or GameTextKeys";
            else if ((texts.count(literal.text) || listed.count(literal.text)) && !EndsInStoredKey(literal.before))
                ADD_FAILURE() << where << ": names the text \"" << literal.text
                              << "\"; the code names its texts only through FrameworkTextKeys and GameTextKeys";
        }
    }
    EXPECT_GT(files, 200);
}

// A key in a list that no code uses would make the checker ask every language for a text nobody sees.
TEST(CodeTextKeysTest, EveryListedKeyIsUsedByTheCode)
{
    std::string code;
    for (const auto& path : SourceFiles())
        if (!IsListHeader(path))
            code += ReadFile(path);
    int constants = 0;
    for (const auto& header : ListHeaders) {
        const std::string list = ReadFile(header);
        const std::string type = header.stem().string();
        for (const std::string& name : ConstantNames(list)) {
            ++constants;
            EXPECT_NE(code.find(type + "::" + name), std::string::npos) << type << "::" << name << " is used nowhere";
        }
    }
    EXPECT_EQ(constants, static_cast<int>(Modules::Framework::Localization::FrameworkTextKeys::All.size() +
                                          Modules::Game::GameTextKeys::All.size()))
        << "every constant of the lists is in its All";
}

} // namespace
