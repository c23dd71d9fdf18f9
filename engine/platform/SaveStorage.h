#pragma once

#include <functional>
#include <string>

namespace Engine {

// Where the save is kept between runs.
//
// On the desktop the save is a file, and a commit is on disk when it returns: nothing to do here.
//
// In a browser the save's folder is an IDBFS mount: a folder in memory that is loaded from the
// browser's IndexedDB before the game starts and written back after every commit of the save (the
// store's commit listener calls Flush; no timer). Writing back takes a moment and cannot be waited
// for on the page's one thread, so the frame loop holds the game while a write-back is on its way
// (see FrameLoop). When IndexedDB is missing or refuses (private browsing, no quota left) the page
// says in one line that progress cannot be kept, and the game plays on a throwaway save.
class SaveStorage {
public:
    struct Prepared {
        std::string storePath; // the save to open: the one asked for, or ":memory:"
        std::string notice;    // the line shown to the player when progress cannot be kept
    };
    using Ready = std::function<int(const Prepared&)>;

    // Desktop: calls ready at once with the path as given and returns what it returns.
    // Browser: mounts the folder of the save on IndexedDB and starts loading it; ready runs from the
    // browser's callback once the load is over, and Prepare returns 0 at once, so that its caller can
    // hand the page back to the browser. A throwaway save (":memory:") is ready at once everywhere.
    static int Prepare(const std::string& storePath, Ready ready);

    // Writes the save's folder back to IndexedDB (browser); nothing on the desktop. A write-back asked
    // for while one is on its way runs right after it, so the last commit is always kept.
    static void Flush();

    // True while a write-back is on its way.
    static bool IsFlushing();

    // Shows the player the one line saying that progress cannot be kept: above the game in the page,
    // in the log on the desktop.
    static void ShowNotice(const std::string& line);
};

} // namespace Engine
