#pragma once

#include "engine/core/Ref.h"
#include "engine/events/Event.h"
#include "engine/routines/Routine.h"
#include "engine/scene/Component.h"
#include "game/merge/XpProgress.h"

#include <functional>
#include <memory>

namespace Engine {
class Image;
class Label;
} // namespace Engine

namespace Modules::Game::Merge {

class BoardRecordKeeper;
class MergeLevelDefinitions;

// The board's XP bar and the merge level it counts toward. It keeps the XP target (total XP since
// level 1), counts the bar up to a new target over a second, one level per frame at most, writes
// level and XP into the board record as it goes, and announces each level reached. The count runs as
// a routine of the board that owns it, after the board's per-frame work.
class XpBarPresenter {
public:
    // The authored parts the bar draws on, read each time they are used (the board's fields are set
    // after the board is made).
    struct Parts {
        const std::shared_ptr<const MergeLevelDefinitions>& levels;
        const Engine::Ref<Engine::Label>& levelText; // the merge level
        const Engine::Ref<Engine::Label>& xpText;    // XP within the level ("5/20")
        const Engine::Ref<Engine::Image>& xpBar;     // filled 0 to 1 across the level
    };

    // host runs the count; changed is raised whenever the bar or the level text change.
    XpBarPresenter(Engine::Component& host, Parts parts, BoardRecordKeeper& record, Engine::Event<>& changed);

    // Called for each level the count reaches, after the record holds it.
    std::function<void(int level)> onLevelReached;

    // Takes the level and XP of a loaded board; nothing is shown yet.
    void Reset(int level, int xp);
    // Shows the bar as it stands, then counts up what a cut-short count never showed (or a level that
    // lags behind its XP), levels included.
    void ShowAtStart();

    // The latest target; setting it restarts the count from what the bar shows now, so overlapping
    // gains add up and no level is paid twice.
    int GetTarget() const { return target; }
    void SetTarget(int value);
    void Add(int gain);
    int GetLevel() const { return level; }
    const XpProgress& GetShownProgress() const { return shownProgress; }
    int GetShownXp() const { return shownXp; }
    bool IsCounting() const { return !count.IsNull(); }
    // Stops the count where it is (a reset must not write the old XP into the new board).
    void Stop();
    // The host stopped its routines (it was hidden): the count is over.
    void OnRoutinesStopped() { count = {}; }

private:
    const MergeLevelDefinitions& GetTable() const;
    void Show(int shownLevel, int shown);
    Engine::Routine CountUp(int newXp);

    Engine::Component& host;
    Parts parts;
    BoardRecordKeeper& record;
    Engine::Event<>& changed;
    int xp = 0;     // total XP the running count started from (or settled at)
    int target = 0; // the latest target
    int shownXp = 0;
    int level = 1;
    XpProgress shownProgress;
    Engine::RoutineHandle count;
};

} // namespace Modules::Game::Merge
