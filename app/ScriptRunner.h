#pragma once

#include <glm/glm.hpp>

#include <optional>
#include <string>
#include <vector>

namespace Lanternbrook {

// What a script can do to the running game; the app implements it over the runtime, the input and
// the renderer, tests over a fake.
class ScriptHost {
public:
    virtual ~ScriptHost() = default;
    virtual void StepFrames(int count) = 0;
    virtual double GetFrameTime() const = 0;
    virtual void PointerDown(glm::vec2 position) = 0;
    virtual void PointerMove(glm::vec2 position) = 0;
    virtual void PointerUp(glm::vec2 position) = 0;
    // False when the key name is unknown.
    virtual bool PressKey(const std::string& keyName) = 0;
    // Turns the mouse wheel by notches (positive: away from the player).
    virtual void Wheel(float notches) = 0;
    // Screen point of an active object named so (the centre of its rectangle or sprite). A name with
    // slashes ("Popup/Wrapper/CloseButton") is a path: the first active object of the first name, then
    // its active children.
    virtual std::optional<glm::vec2> FindObjectPoint(const std::string& name) = 0;
    // Screen point of a visible text label showing exactly this text (markup aside).
    virtual std::optional<glm::vec2> FindTextPoint(const std::string& text) = 0;
    virtual bool SaveScreenshot(const std::string& path) = 0;
    virtual bool DumpState(const std::string& path) = 0;
    // The stored value of a key as text ("" when absent), for checks.
    virtual std::optional<std::string> ReadStoreValue(const std::string& key) = 0;
    virtual std::string GetActiveModeId() = 0;
    // Enters the story mode with a quest to run, or (empty id) with the first chapter: what the quest
    // book and the main mode do for a player. False when the game has no story mode.
    virtual bool EnterQuestMode(const std::string& questId)
    {
        (void)questId;
        return false;
    }
    virtual void Quit() = 0;
    virtual bool IsQuitRequested() const = 0;
};

struct ScriptCommand {
    int lineNumber = 0;
    std::string name;
    std::vector<std::string> arguments;
};

struct ScriptResult {
    bool isOk = true;
    int failedLine = 0;
    std::string message;
};

// Reads and runs the game's scripts, one command a line ("#" starts a comment; arguments with spaces
// go in double quotes):
//   frames N | wait SECONDS | tap X Y | press X Y | move X Y | release X Y | drag X1 Y1 X2 Y2 SECONDS
//   key K | wheel NOTCHES | tap-object NAME | drag-object FROM TO | tap-text TEXT | screenshot FILE | dump-state FILE
//   quit | start-story | start-quest QUEST
//   wait-for-object NAME | wait-for-no-object NAME | wait-for-text TEXT
//     (a frame at a time until it is there, or gone; at most a minute of game time)
// and the checks expect-object NAME, expect-no-object NAME, expect-text TEXT, expect-no-text TEXT,
// expect-store KEY VALUE, expect-mode ID. NAME is an object's name or a path of names
// ("Popup/Wrapper/CloseButton"). A line it does not understand, a tap on nothing or a failed check
// stops the run with the line number. The commands are listed once, in the table in ScriptRunner.cpp.
class ScriptRunner {
public:
    static std::optional<std::vector<ScriptCommand>> Parse(const std::string& text, ScriptResult& error);
    static ScriptResult Run(const std::vector<ScriptCommand>& commands, ScriptHost& host);
    static ScriptResult RunFile(const std::string& path, ScriptHost& host);
};

} // namespace Lanternbrook
