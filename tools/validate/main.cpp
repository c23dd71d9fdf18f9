// lanternbrook-validate [--content DIR]: checks the game's content and prints one line per problem
// (file, JSON path, what was expected) and exits 2, or prints one summary line and exits 0.
#include "app/RegisterTypes.h"
#include "engine/core/Log.h"
#include "tools/validate/ContentValidator.h"

#include <CLI/CLI.hpp>

#include <cstdio>
#include <cstdlib>
#include <filesystem>

int main(int argc, char** argv)
{
    CLI::App app("Checks Lanternbrook's content: ids, references, texts, reachability and prices");
    std::string contentFolder;
    app.add_option("--content", contentFolder, "the content folder (default: the game's own)");
    CLI11_PARSE(app, argc, argv);

    if (contentFolder.empty()) {
        if (const char* fromEnvironment = std::getenv("LANTERNBROOK_CONTENT"))
            contentFolder = fromEnvironment;
        else if (std::filesystem::is_directory("content/scenes"))
            contentFolder = "content";
        else
            contentFolder = (std::filesystem::path(LB_SOURCE_DIR) / "content").string();
    }

    Lanternbrook::RegisterAllTypes();
    const Lanternbrook::Validate::ContentReport report = Lanternbrook::Validate::ContentValidator::Check(contentFolder);
    if (!report.IsClean()) {
        for (const auto& problem : report.problems)
            std::printf("%s\n", problem.ToLine().c_str());
        return 2;
    }
    std::printf("%s\n", report.SummaryLine().c_str());
    return 0;
}
