#pragma once

#include "game/decoration/data_objects/DecorationJournalItem.h"

#include <string_view>
#include <vector>

namespace Modules::Game::DecorationSystem::DataObjects {

// Every decoration change of play, in the order it happened. Append-only while playing: replaying it
// from the start against the authored map rebuilds the village as the player left it, so nothing is
// ever merged or compacted.
class DecorationJournal {
public:
    std::vector<DecorationJournalItem> items;

    void Add(DecorationJournalItem journalItem) { items.push_back(std::move(journalItem)); }
    void Clear() { items.clear(); }
    size_t Count() const { return items.size(); }
    // A new list of the items about one decoration, in journal order.
    std::vector<DecorationJournalItem> FindById(std::string_view decorationId) const;

    auto begin() const { return items.begin(); }
    auto end() const { return items.end(); }
};

} // namespace Modules::Game::DecorationSystem::DataObjects
