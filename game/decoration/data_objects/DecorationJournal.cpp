/*
 * Collects one decoration's history by walking the whole journal and copying each match, so
 * editing the result leaves the journal itself unchanged.
 */
#include "game/decoration/data_objects/DecorationJournal.h"

namespace Modules::Game::DecorationSystem::DataObjects {

std::vector<DecorationJournalItem> DecorationJournal::FindById(std::string_view decorationId) const
{
    std::vector<DecorationJournalItem> found;
    for (const DecorationJournalItem& item : items)
        if (item.decorationId == decorationId)
            found.push_back(item);
    return found;
}

} // namespace Modules::Game::DecorationSystem::DataObjects
