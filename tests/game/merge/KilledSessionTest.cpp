#include "support/MergeBoardFixture.h"

#include "game/merge/BoardRecordJson.h"

#include "engine/core/Random.h"
#include "engine/json/Records.h"
#include "engine/store/SqlitePreferenceStore.h"
#include "framework/currency/data_objects/CurrencyDefinitions.h"
#include "framework/currency/data_objects/CurrencyQuantityCollection.h"
#include "framework/currency/managers/CurrencyManager.h"

#include <csignal>
#include <fstream>
#include <set>
#include <sys/wait.h>
#include <unistd.h>

// A session of play (two merges, the second reaching a level, and an order) in a child process that
// is killed with SIGKILL at random frames, as a crash or the system would end the game. What the save
// holds afterwards must be a state the session passed through, with every reward paid for what was
// spent: the coins of every level the record has reached, the dream points of every order it took.
namespace Testing::Merge {
namespace {

using Modules::Framework::Currency::DataObjects::CurrencyDefinition;
using Modules::Framework::Currency::DataObjects::CurrencyDefinitions;
using Modules::Framework::Currency::DataObjects::CurrencyQuantityCollection;
using Modules::Framework::Currency::Managers::CurrencyManager;
using Modules::Game::Merge::MergeGameState;

// What a restart reads: the board record and the balances, as stored ("" when absent).
struct SavedState {
    std::string board;
    std::string balances;
    bool operator<(const SavedState& other) const
    {
        return board != other.board ? board < other.board : balances < other.balances;
    }
};

SavedState ReadSaved(const Engine::PreferenceStore& store)
{
    return { store.GetString(MergeGameState::StoreKey), store.GetString(CurrencyManager::PrefsKey) };
}

// Passes everything to the store underneath and notes the saved state after every commit.
class CommitRecorder : public Engine::PreferenceStore {
public:
    explicit CommitRecorder(Engine::PreferenceStore& inner) : inner(inner) {}

    void SetString(std::string_view key, std::string_view value) override { inner.SetString(key, value); }
    void SetInt(std::string_view key, int32_t value) override { inner.SetInt(key, value); }
    void SetFloat(std::string_view key, float value) override { inner.SetFloat(key, value); }
    std::optional<std::string> FindString(std::string_view key) const override { return inner.FindString(key); }
    std::optional<int32_t> FindInt(std::string_view key) const override { return inner.FindInt(key); }
    std::optional<float> FindFloat(std::string_view key) const override { return inner.FindFloat(key); }
    bool HasKey(std::string_view key) const override { return inner.HasKey(key); }
    std::optional<Engine::PreferenceType> FindType(std::string_view key) const override { return inner.FindType(key); }
    void DeleteKey(std::string_view key) override { inner.DeleteKey(key); }
    void DeleteAll() override { inner.DeleteAll(); }
    std::vector<Engine::PreferenceEntry> Entries() const override { return inner.Entries(); }
    bool Save() override
    {
        const bool isSaved = inner.Save();
        if (depth == 0)
            commits.push_back(ReadSaved(inner));
        return isSaved;
    }
    void BeginBatch() override
    {
        ++depth;
        inner.BeginBatch();
    }
    bool EndBatch() override
    {
        const bool isSaved = inner.EndBatch();
        if (--depth == 0)
            commits.push_back(ReadSaved(inner));
        return isSaved;
    }

    std::vector<SavedState> commits;

private:
    Engine::PreferenceStore& inner;
    int depth = 0;
};

// Signals the parent once the frame it waits for has come; the child plays on until it is killed.
class FrameTrap : public Engine::Component {
public:
    int trapFrame = -1;
    int signalFd = -1;
    int frame = 0;

protected:
    void OnUpdate() override
    {
        if (++frame == trapFrame) {
            const char ready = 'x';
            if (::write(signalFd, &ready, 1) != 1)
                ::_exit(4);
        }
    }
};

void WriteText(std::ofstream& out, const std::string& text) { out << text.size() << '\n'
                                                                  << text; }

// A short account of a saved state for a failure message.
std::string Describe(const SavedState& state)
{
    const auto board = Modules::Game::Merge::ReadBoardRecord(state.board);
    if (!board)
        return "no board record";
    return "level " + std::to_string(board->level) + ", xp " + std::to_string(board->xp) + ", order " +
           std::to_string(board->slotLevels.empty() ? 0 : board->slotLevels[0]) + ", saved " +
           (board->lastSaveTime ? board->lastSaveTime->ToString() : std::string("never")) + ", balances " +
           (state.balances.empty() ? std::string("none") : state.balances);
}

std::string ReadText(std::ifstream& in)
{
    size_t size = 0;
    if (!(in >> size))
        return {};
    in.get();
    std::string text(size, '\0');
    in.read(text.data(), static_cast<std::streamsize>(size));
    return text;
}

class KilledSessionTest : public MergeBoardFixture {
protected:
    KilledSessionTest()
    {
        auto definitions = std::make_shared<CurrencyDefinitions>();
        definitions->Add(CurrencyDefinition{ 1, "Coins", "COIN", "", 100, 0 });
        definitions->Add(CurrencyDefinition{ 2, "Dream points", "DREAM", "", 20, 0 });
        currencies = &GetScene().CreateObject("Currencies").AddComponent<CurrencyManager>();
        currencies->currencyDefinitions = definitions;
        trap = &GetScene().CreateObject("Trap").AddComponent<FrameTrap>();
    }

    // The save the session starts from: two pairs of sprouts, one more herb, and 8 XP, two short of
    // level 2.
    void WriteStartingSave(const std::string& path)
    {
        MergeGameState record;
        record.xp = 8;
        record.slotLevels = { 1 };
        for (int i : { 0, 1, 2, 3 })
            record.resourceDataObjects[static_cast<size_t>(i)] = Item("Flower", 1);
        record.resourceDataObjects[4] = Item("Flower", 2);
        auto opened = Engine::SqlitePreferenceStore::Open(path);
        ASSERT_TRUE(opened.store) << opened.message;
        opened.store->SetString(MergeGameState::StoreKey, Modules::Game::Merge::WriteBoardRecord(record));
        ASSERT_TRUE(opened.store->Save());
    }

    // Merges 0 onto 1 (reaching level 2) and 2 onto 3, then delivers the three herbs to the order.
    void PlaySession(Engine::PreferenceStore& store)
    {
        Engine::PreferenceStore::SetCurrent(&store);
        Engine::Random::Default().Seed(11);
        currencies->LoadGameState();
        StartBoard();
        Step();
        Drag(0, 1);
        Drag(2, 3);
        slot->OnClick();
        StepSeconds(4.0);
    }

    // Plays the whole session in a child on a save of its own and returns every state it committed,
    // the starting save first.
    std::vector<SavedState> RecordSession(const std::string& folder, int& frames)
    {
        const std::string path = folder + "/reference.db";
        const std::string log = folder + "/reference.states";
        WriteStartingSave(path);
        const pid_t child = ::fork();
        if (child == 0) {
            auto opened = Engine::SqlitePreferenceStore::Open(path);
            if (!opened.store)
                ::_exit(3);
            CommitRecorder recorder(*opened.store);
            recorder.commits.push_back(ReadSaved(*opened.store));
            PlaySession(recorder);
            std::ofstream out(log, std::ios::binary);
            out << trap->frame << '\n'
                << recorder.commits.size() << '\n';
            for (const SavedState& state : recorder.commits) {
                WriteText(out, state.board);
                WriteText(out, state.balances);
            }
            out.close();
            ::_exit(out ? 0 : 5);
        }
        int status = 0;
        EXPECT_EQ(::waitpid(child, &status, 0), child);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the reference session did not finish";
        std::ifstream in(log, std::ios::binary);
        size_t count = 0;
        in >> frames >> count;
        in.get();
        std::vector<SavedState> states;
        for (size_t i = 0; i < count; ++i) {
            SavedState state;
            state.board = ReadText(in);
            state.balances = ReadText(in);
            states.push_back(std::move(state));
        }
        return states;
    }

    // Plays the session on a fresh copy of the starting save and kills it once frame `frame` began.
    SavedState KillSessionAt(const std::string& path, int frame)
    {
        WriteStartingSave(path);
        int ready[2];
        EXPECT_EQ(::pipe(ready), 0);
        const pid_t child = ::fork();
        if (child == 0) {
            ::close(ready[0]);
            auto opened = Engine::SqlitePreferenceStore::Open(path);
            if (!opened.store)
                ::_exit(3);
            trap->trapFrame = frame;
            trap->signalFd = ready[1];
            PlaySession(*opened.store);
            for (;;)
                ::pause();
        }
        ::close(ready[1]);
        char signal = 0;
        const ssize_t count = ::read(ready[0], &signal, 1);
        ::close(ready[0]);
        ::kill(child, SIGKILL);
        int status = 0;
        EXPECT_EQ(::waitpid(child, &status, 0), child);
        EXPECT_EQ(count, 1) << "the child stopped before frame " << frame;
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
        auto opened = Engine::SqlitePreferenceStore::Open(path);
        EXPECT_TRUE(opened.store) << opened.message;
        return opened.store ? ReadSaved(*opened.store) : SavedState{};
    }

    // Null when every reward is there for what the saved state spent, else what is missing.
    std::string FindMissingReward(const SavedState& state)
    {
        const auto board = Modules::Game::Merge::ReadBoardRecord(state.board);
        if (!board)
            return "no readable board record";
        int coins = 100, dreamPoints = 20; // the defaults, before anything was stored
        if (!state.balances.empty()) {
            const auto balances = Engine::FromJsonText<CurrencyQuantityCollection>(state.balances, Engine::ReadMode::Strict);
            if (!balances || !balances->FindById(1) || !balances->FindById(2))
                return "unreadable balances";
            coins = balances->FindById(1)->amount;
            dreamPoints = balances->FindById(2)->amount;
        }
        int earnedCoins = 0;
        for (int level = 2; level <= board->level; ++level)
            earnedCoins += classes.levels.GetCoinRewardForLevel(level);
        int earnedDreamPoints = 0;
        for (int goal = 1; goal < board->slotLevels.at(0); ++goal)
            earnedDreamPoints += slotInfo->GetGoal(goal).givenDreamPoints;
        if (coins != 100 + earnedCoins)
            return "level " + std::to_string(board->level) + " with " + std::to_string(coins) + " coins";
        if (dreamPoints != 20 + earnedDreamPoints)
            return "order " + std::to_string(board->slotLevels.at(0)) + " with " + std::to_string(dreamPoints) +
                   " dream points";
        return {};
    }

    CurrencyManager* currencies = nullptr;
    FrameTrap* trap = nullptr;
};

TEST_F(KilledSessionTest, AKillAtAnyFrameLeavesAStateThePlayerPassedThroughWithEveryRewardPaid)
{
    const std::filesystem::path folder = MakeTempFolder("killed-session");
    int frames = 0;
    const std::vector<SavedState> states = RecordSession(folder.string(), frames);
    ASSERT_GT(frames, 0);
    // The session itself: it levels up, takes the order, and pays for both in every state it saves.
    const auto last = Modules::Game::Merge::ReadBoardRecord(states.back().board);
    ASSERT_TRUE(last.has_value());
    EXPECT_EQ(last->level, 2);
    EXPECT_EQ(last->slotLevels.at(0), 2);
    for (const SavedState& state : states)
        EXPECT_EQ(FindMissingReward(state), "") << Describe(state);

    const std::set<SavedState> passedThrough(states.begin(), states.end());
    Engine::Random random(20260601);
    for (int round = 0; round < 12; ++round) {
        const int frame = random.Range(1, frames + 1);
        const SavedState saved = KillSessionAt((folder / ("killed-" + std::to_string(round) + ".db")).string(), frame);
        EXPECT_TRUE(passedThrough.count(saved)) << "killed at frame " << frame << ": " << Describe(saved);
        EXPECT_EQ(FindMissingReward(saved), "") << "killed at frame " << frame;
    }
    std::filesystem::remove_all(folder);
}

} // namespace
} // namespace Testing::Merge
