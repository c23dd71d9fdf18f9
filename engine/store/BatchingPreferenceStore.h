#pragma once

#include "engine/store/PreferenceStore.h"

namespace Engine {

// The commit rules every store follows: Save commits at once outside a batch; inside one it only
// marks the batch for committing, and the outermost EndBatch commits once. A write that failed since
// the last commit makes that commit drop every pending write (the store's Commit decides how).
class BatchingPreferenceStore : public PreferenceStore {
public:
    bool Save() final;
    void BeginBatch() final;
    bool EndBatch() final;

protected:
    // Commits (or, after a failed write, drops) the pending writes; false when nothing was stored.
    virtual bool Commit() = 0;

    bool hasFailedWrite = false; // a write since the last commit failed or was rejected

private:
    int batchDepth = 0;
    bool isSaveRequested = false; // a Save happened inside the open batch
};

} // namespace Engine
