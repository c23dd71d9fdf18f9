/*
 * Animates a total XP toward a target and keeps the labels, the bar and the board record in step
 * with it. Reset loads the starting values and must come before ShowAtStart, which draws them and
 * resumes unfinished counting. Add moves the target through SetTarget, which restarts the CountUp
 * routine on the host. During a run xp stays fixed as the starting point, while shownXp follows
 * what was last drawn.
 */
#include "game/merge/XpBarPresenter.h"

#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/merge/BoardRecordKeeper.h"
#include "game/merge/BoardRecordRestore.h"
#include "game/merge/MergeLevelDefinitions.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <string>

namespace Modules::Game::Merge {
namespace {

const MergeLevelDefinitions& EmptyTable()
{
    // Static, because GetTable hands out a reference that must outlive the call.
    static const MergeLevelDefinitions table;
    return table;
}

} // namespace

XpBarPresenter::XpBarPresenter(Engine::Component& host, Parts parts, BoardRecordKeeper& record, Engine::Event<>& changed)
    : host(host), parts(parts), record(record), changed(changed)
{
}

const MergeLevelDefinitions& XpBarPresenter::GetTable() const { return parts.levels ? *parts.levels : EmptyTable(); }

void XpBarPresenter::Reset(int startLevel, int startXp)
{
    level = startLevel;
    xp = startXp;
    target = startXp;
    shownXp = startXp;
}

void XpBarPresenter::ShowAtStart()
{
    Show(level, xp);
    const int levelEnd = parts.levels ? parts.levels->GetTotalRequiredXPForLevel(level + 1) : INT_MAX;
    // The target differs from xp when it was set while the host was inactive, since no count ran
    // then.
    if (target != xp || (parts.levels && target >= levelEnd && level < MostMergeLevel))
        SetTarget(target);
}

void XpBarPresenter::Add(int gain)
{
    // Adds to the target, not to the shown XP, in 64 bits so that a sum past INT_MAX is clamped
    // instead of overflowing.
    SetTarget(static_cast<int>(std::clamp<long long>(static_cast<long long>(target) + gain, 0, INT_MAX)));
}

void XpBarPresenter::SetTarget(int value)
{
    target = value;
    if (!count.IsNull())
        host.StopRoutine(count);
    // Must precede the start, as CountUp interpolates from xp: a count from 0 to 10 standing at 4
    // that gains 5 goes on from 4 to 15.
    xp = shownXp;
    count = {};
    if (host.IsActiveAndEnabled())
        count = host.StartRoutine(CountUp(value));
}

void XpBarPresenter::Stop()
{
    if (!count.IsNull())
        host.StopRoutine(count);
    count = {};
}

void XpBarPresenter::Show(int shownLevel, int shown)
{
    shownXp = shown;
    shownProgress = XpProgress::Make(GetTable(), shownLevel, shown);
    if (Engine::Label* label = parts.levelText.Get())
        label->SetText(std::to_string(shownLevel));
    if (Engine::Label* label = parts.xpText.Get())
        label->SetText(shownProgress.GetText());
    if (Engine::Image* bar = parts.xpBar.Get())
        bar->SetFillAmount(shownProgress.fill);
    changed.Invoke();
}

Engine::Routine XpBarPresenter::CountUp(int newXp)
{
    const MergeLevelDefinitions& table = GetTable();
    for (double t = 0.0;; t += Engine::Time::DeltaTime()) {
        const double progress = std::min(t, 1.0);
        // From 10 to 20, half a second in, this shows 15.
        const int shown = static_cast<int>(std::lround(xp + (static_cast<double>(newXp) - xp) * progress));
        bool isLevelUp = false;
        if (level < MostMergeLevel && XpProgress::Make(table, level, shown).ReachesNextLevel()) {
            ++level;
            isLevelUp = true;
        }
        Show(level, shown);
        record.SetProgress(level, shown);
        if (isLevelUp && onLevelReached)
            onLevelReached(level);
        // A gain of several levels goes on one level per frame after the second is over.
        const bool isMoreLevelPending = level < MostMergeLevel && XpProgress::Make(table, level, shown).ReachesNextLevel();
        if (progress >= 1.0 && !isMoreLevelPending) {
            // Settling xp at the target leaves ShowAtStart no gap to count, and the empty handle
            // ends IsCounting.
            xp = newXp;
            count = {};
            co_return;
        }
        co_await Engine::NextFrame{};
    }
}

} // namespace Modules::Game::Merge
