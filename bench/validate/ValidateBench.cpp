// The content checker on the shipped content, as CI runs it: every file loaded, the story, the world,
// the texts in three languages, reachability and prices. Budget: one second.

#include "app/RegisterTypes.h"
#include "tools/validate/ContentValidator.h"

#include <benchmark/benchmark.h>

#include <filesystem>

namespace {

void BM_ValidateShippedContent(benchmark::State& state)
{
    static const bool registered = (Lanternbrook::RegisterAllTypes(), true);
    (void)registered;
    const std::filesystem::path root = std::filesystem::path(LB_SOURCE_DIR) / "content";
    for (auto _ : state) {
        const Lanternbrook::Validate::ContentReport report = Lanternbrook::Validate::ContentValidator::Check(root);
        if (!report.IsClean())
            state.SkipWithError("the shipped content has problems");
        benchmark::DoNotOptimize(report.summary.steps);
    }
}
BENCHMARK(BM_ValidateShippedContent)->Unit(benchmark::kMillisecond);

} // namespace
