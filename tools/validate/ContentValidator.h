#pragma once

#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

namespace Lanternbrook::Validate {

// One thing wrong with the content: the file, the JSON path inside it, and what is wrong.
struct ContentProblem {
    std::string file;
    std::string jsonPath;
    std::string message;

    std::string ToLine() const;
};

// Test output shows a problem as its line.
inline void PrintTo(const ContentProblem& problem, std::ostream* out) { *out << problem.ToLine(); }

// What a clean run counted, for its summary line.
struct ContentSummary {
    int files = 0;
    int chapters = 0;
    int quests = 0;
    int steps = 0;
    int texts = 0; // localization keys, each present in every language
};

struct ContentReport {
    std::vector<ContentProblem> problems;
    ContentSummary summary;

    bool IsClean() const { return problems.empty(); }
    std::string SummaryLine() const;
};

// Checks a content folder the way the game would meet it: every file loads, every id and reference
// of the story, the world and the dream board points at something that exists, every text is there in
// English, German and Spanish, every quest can be unlocked by the rules, no step can hang the story,
// and every price can be paid. The game's types must be registered first.
class ContentValidator {
public:
    static ContentReport Check(const std::filesystem::path& contentRoot);
};

} // namespace Lanternbrook::Validate
