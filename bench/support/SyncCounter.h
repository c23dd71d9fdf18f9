/*
 * While a counter lives, SQLite's default VFS is a copy of the previous default whose xOpen is
 * replaced. Opening a file puts a small header in front of the real file's storage and gives
 * SQLite a table of forwarding methods, which reach the real file and the counter through that
 * header. Stores opened meanwhile must be closed before the counter goes, because their files
 * point at its method table and its count.
 */
#pragma once

#include <sqlite3.h>

#include <atomic>
#include <cstring>

namespace Bench {

// Counts the syncs SQLite asks of the disk: a VFS that wraps the default one, passes every call on
// and counts xSync. Installed as the default for the life of the object, so every store opened
// meanwhile is counted. A sync is what makes a commit durable, so syncs per save tell whether a save
// committed anything at all.
class SyncCounter {
public:
    SyncCounter()
    {
        // Looked up before registering, as afterwards the default would be this wrapper itself.
        real = sqlite3_vfs_find(nullptr);
        vfs = *real;
        vfs.zName = "lb-sync-counter";
        // SQLite allocates this many bytes per file, so header and real file share one block. With
        // 8-byte pointers the header takes 24 bytes: a real size of 120 gives 144, the real file
        // starting at byte 24.
        vfs.szOsFile = static_cast<int>(sizeof(File)) + real->szOsFile;
        vfs.pAppData = this;
        vfs.xOpen = &Open;
        sqlite3_vfs_register(&vfs, 1);
    }
    ~SyncCounter()
    {
        sqlite3_vfs_unregister(&vfs);
        // Registering a VFS again is allowed and makes it the default once more.
        sqlite3_vfs_register(real, 1);
    }
    // SQLite keeps the address of vfs, and pAppData holds this, so the object must stay where it
    // was built.
    SyncCounter(const SyncCounter&) = delete;
    SyncCounter& operator=(const SyncCounter&) = delete;

    // A running total since construction; for the cost of one save, take the difference around it.
    long GetSyncs() const { return syncs.load(); }

private:
    struct File {
        // Must stay first: SQLite passes a sqlite3_file pointer, which is cast back to File.
        sqlite3_file base;
        SyncCounter* owner;
        sqlite3_file* real; // lives just behind this struct
    };

    static sqlite3_file* RealOf(sqlite3_file* file) { return reinterpret_cast<File*>(file)->real; }

    static int Open(sqlite3_vfs* self, sqlite3_filename name, sqlite3_file* file, int flags, int* outFlags)
    {
        auto* owner = static_cast<SyncCounter*>(self->pAppData);
        auto* wrapped = reinterpret_cast<File*>(file);
        std::memset(wrapped, 0, sizeof(File));
        wrapped->owner = owner;
        wrapped->real = reinterpret_cast<sqlite3_file*>(wrapped + 1);
        // Gets the real VFS as self, because pAppData in the copy now holds the counter.
        const int code = owner->real->xOpen(owner->real, name, wrapped->real, flags, outFlags);
        // SQLite calls xClose even after a failed open if pMethods is set, so the wrapper sets its
        // own only when the real file did.
        if (wrapped->real->pMethods) {
            owner->MakeMethods(*wrapped->real->pMethods);
            wrapped->base.pMethods = &owner->methods;
        }
        return code;
    }

    void MakeMethods(const sqlite3_io_methods& from)
    {
        // Starting from a copy keeps iVersion, by which SQLite knows which later methods it may
        // call.
        methods = from;
        methods.xClose = [](sqlite3_file* f) {
            sqlite3_file* r = RealOf(f);
            return r->pMethods ? r->pMethods->xClose(r) : SQLITE_OK;
        };
        methods.xRead = [](sqlite3_file* f, void* b, int n, sqlite3_int64 o) { return RealOf(f)->pMethods->xRead(RealOf(f), b, n, o); };
        methods.xWrite = [](sqlite3_file* f, const void* b, int n, sqlite3_int64 o) { return RealOf(f)->pMethods->xWrite(RealOf(f), b, n, o); };
        methods.xTruncate = [](sqlite3_file* f, sqlite3_int64 s) { return RealOf(f)->pMethods->xTruncate(RealOf(f), s); };
        methods.xSync = [](sqlite3_file* f, int flags) {
            // Counted before the call, so a sync that fails counts too.
            ++reinterpret_cast<File*>(f)->owner->syncs;
            return RealOf(f)->pMethods->xSync(RealOf(f), flags);
        };
        methods.xFileSize = [](sqlite3_file* f, sqlite3_int64* s) { return RealOf(f)->pMethods->xFileSize(RealOf(f), s); };
        methods.xLock = [](sqlite3_file* f, int l) { return RealOf(f)->pMethods->xLock(RealOf(f), l); };
        methods.xUnlock = [](sqlite3_file* f, int l) { return RealOf(f)->pMethods->xUnlock(RealOf(f), l); };
        methods.xCheckReservedLock = [](sqlite3_file* f, int* r) { return RealOf(f)->pMethods->xCheckReservedLock(RealOf(f), r); };
        methods.xFileControl = [](sqlite3_file* f, int op, void* a) { return RealOf(f)->pMethods->xFileControl(RealOf(f), op, a); };
        methods.xSectorSize = [](sqlite3_file* f) { return RealOf(f)->pMethods->xSectorSize(RealOf(f)); };
        methods.xDeviceCharacteristics = [](sqlite3_file* f) { return RealOf(f)->pMethods->xDeviceCharacteristics(RealOf(f)); };
        if (from.iVersion >= 2) {
            methods.xShmMap = [](sqlite3_file* f, int i, int s, int e, void volatile** p) { return RealOf(f)->pMethods->xShmMap(RealOf(f), i, s, e, p); };
            methods.xShmLock = [](sqlite3_file* f, int o, int n, int fl) { return RealOf(f)->pMethods->xShmLock(RealOf(f), o, n, fl); };
            methods.xShmBarrier = [](sqlite3_file* f) { RealOf(f)->pMethods->xShmBarrier(RealOf(f)); };
            methods.xShmUnmap = [](sqlite3_file* f, int d) { return RealOf(f)->pMethods->xShmUnmap(RealOf(f), d); };
        }
        if (from.iVersion >= 3) {
            methods.xFetch = [](sqlite3_file* f, sqlite3_int64 o, int n, void** p) { return RealOf(f)->pMethods->xFetch(RealOf(f), o, n, p); };
            methods.xUnfetch = [](sqlite3_file* f, sqlite3_int64 o, void* p) { return RealOf(f)->pMethods->xUnfetch(RealOf(f), o, p); };
        }
    }

    sqlite3_vfs* real = nullptr;
    sqlite3_vfs vfs{};
    sqlite3_io_methods methods{}; // the unix VFS gives all its files one set of methods
    std::atomic<long> syncs{ 0 };
};

} // namespace Bench
