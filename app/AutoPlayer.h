#pragma once

#include "engine/core/Random.h"

#include <glm/glm.hpp>

#include <optional>
#include <string>
#include <vector>

namespace Engine {
struct Rect;
class Runtime;
class Scene;
class SceneObject;
} // namespace Engine

namespace Lanternbrook {

class GameScriptHost;

// What a whole run of the bot did, for its summary line.
struct AutoPlayStats {
    int chapters = 0;
    int quests = 0;
    int merges = 0;
    int orders = 0;
    double simulatedSeconds = 0.0;
    double waitingSeconds = 0.0;     // time with nothing useful to do: every item busy, every order out of reach
    double longestWaitSeconds = 0.0; // the longest such stretch in one piece
};

// The player bot of --autoplay: plays a fresh save like a person would, from the consent gate to the
// last chapter, only through taps and drags at the screen positions of what it wants to touch. It
// reads the screen through the scene (which popup is up, what lies on the board, what an order asks
// for) but changes nothing except by input. When nothing moves for half an hour of game time it gives
// up and says what it was waiting for.
class AutoPlayer {
public:
    AutoPlayer(Engine::Runtime& runtime, GameScriptHost& host, unsigned seed, bool isVerbose = false);

    // Plays until the story is complete (0) or nothing moves any more (1); prints one line either way.
    int Run();

    const AutoPlayStats& GetStats() const { return stats; }

private:
    enum class Outcome { Acted,
                         Waiting,
                         Finished };

    Outcome Think();
    Outcome PlayPopups();
    Outcome PlayConsent();
    Outcome PlayTitle();
    Outcome PlayMap();
    Outcome PlayBoard();
    Outcome PlayQuest();
    Outcome PlayTutorial();

    bool DeliverOrder();
    bool Merge(const Engine::Rect* within = nullptr); // within: only tiles inside (the guide's hole)
    bool UseGenerator();
    bool UseSupply();
    bool ThrowAway();
    bool GoHomeWhenRich();

    // Input, as a finger would give it.
    void Tap(glm::vec2 point);
    bool TapObject(const std::string& name);
    void Drag(glm::vec2 from, glm::vec2 to);
    void Wait(double seconds);

    std::optional<glm::vec2> PointOf(Engine::SceneObject& object) const;
    Engine::SceneObject* FindActive(const std::string& name) const;
    // Also among hidden objects (the trash can shows only while an item is lifted).
    Engine::SceneObject* FindAnyObject(const std::string& name) const;
    std::string DescribeWaiting() const;
    int CountCompleteQuests() const;
    int CountCompleteChapters() const;
    bool IsStoryComplete() const;
    bool IsStoryStarted() const;
    int ProgressMark() const;
    int GetDreamPoints() const;
    int CheapestOpenQuestPrice() const;
    std::string CheapestOpenQuest() const; // empty when no quest is open

    bool IsRefused(int fromTile, int toTile) const;

    struct RefusedMove {
        int from = 0;
        int to = 0;
        double until = 0.0; // game time after which the bot tries the move again
    };

    Engine::Runtime& runtime;
    GameScriptHost& host;
    Engine::Random random;
    bool isVerbose = false;
    AutoPlayStats stats;
    std::string waitingFor = "the game to start";
    double lastProgressAt = 0.0;
    int lastProgressMark = -1;
    std::vector<RefusedMove> refusedMoves;
    std::string lastMode;
    double waitingStretch = 0.0;
    double mapSince = 0.0; // game time the current mode began
};

} // namespace Lanternbrook
