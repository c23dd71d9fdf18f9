/*
 * Decides when pending writes reach the derived store's Commit, and keeps the cause when one
 * fails. Save commits at once or, inside a batch, leaves a mark for the outermost EndBatch. Both
 * paths end in CommitAndRecord, which also tells the listener about stored changes.
 */
#include "engine/store/BatchingPreferenceStore.h"

#include "engine/core/Log.h"
#include "engine/store/StoreMessages.h"

#include <cassert>

namespace Engine {

bool BatchingPreferenceStore::Save()
{
    if (batchDepth > 0) {
        isSaveRequested = true;
        return !hasFailedWrite;
    }
    return CommitAndRecord();
}

bool BatchingPreferenceStore::CommitAndRecord()
{
    // Asked first, because Commit may clear the flags behind the answer.
    const bool hadPendingWrites = HasPendingWrites();
    const bool isCommitted = Commit();
    if (!isCommitted)
        saveFailure = failureCause.empty() ? std::string("the save could not be written") : failureCause;
    else if (hadPendingWrites)
        saveFailure.reset();
    failureCause.clear();
    if (isCommitted && hadPendingWrites)
        NotifyCommitted();
    return isCommitted;
}

void BatchingPreferenceStore::BeginBatch() { ++batchDepth; }

bool BatchingPreferenceStore::EndBatch()
{
    assert(batchDepth > 0 && "EndBatch without BeginBatch");
    if (batchDepth == 0) {
        Log::Error(StoreMessages::UnbalancedBatch());
        return false;
    }
    if (--batchDepth > 0)
        return !hasFailedWrite;
    // Nested batches going from depth 2 to 1 returned above; only 1 to 0 gets here.
    const bool isCommitDue = isSaveRequested;
    isSaveRequested = false;
    return isCommitDue ? CommitAndRecord() : !hasFailedWrite;
}

} // namespace Engine
