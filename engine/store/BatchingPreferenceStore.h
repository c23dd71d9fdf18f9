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
    std::optional<std::string> FindSaveFailure() const final { return saveFailure; }

protected:
    // Commits (or, after a failed write, drops) the pending writes; false when nothing was stored.
    // A failing commit first sets failureCause.
    virtual bool Commit() = 0;
    // True when something was written (or failed to be) since the last commit.
    virtual bool HasPendingWrites() const = 0;
    // A write since the last commit failed: the next commit drops every pending write.
    void RecordFailedWrite(std::string cause)
    {
        if (!hasFailedWrite)
            failureCause = std::move(cause);
        hasFailedWrite = true;
    }

    bool hasFailedWrite = false; // a write since the last commit failed or was rejected
    std::string failureCause;    // why the pending writes cannot be committed ("disk full")

private:
    bool CommitAndRecord();

    int batchDepth = 0;
    bool isSaveRequested = false; // a Save happened inside the open batch
    // Set by a failed commit, cleared by the next commit that stores something: a save with nothing
    // to write does not make up for the progress that the failed one lost.
    std::optional<std::string> saveFailure;
};

} // namespace Engine
