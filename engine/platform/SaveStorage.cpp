#include "engine/platform/SaveStorage.h"

#include "engine/core/Log.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>

#include <filesystem>
#include <memory>
#include <string>
#endif

namespace Engine {

#ifdef __EMSCRIPTEN__
// The browser's JavaScript below is not C++: the formatter leaves this part as written.
// clang-format off

// The web build links with -lidbfs.js and keeps the file system's JS side (FS, IDBFS).
namespace {

struct NoticeTexts {
    const char* unavailable; // IndexedDB missing or refused at start: a throwaway save
    const char* refused;     // a write-back failed during play (quota): this progress will not be kept
};

// The page's line is shown before the game's own texts are loaded, so it comes in the browser's
// language: English, German or Spanish.
const NoticeTexts Texts[] = {
    { "Progress cannot be kept in this browser: this game starts over when the page is closed.",
      "Progress cannot be kept: the browser's storage is full or refused the save." },
    { "Der Spielstand kann in diesem Browser nicht gespeichert werden: Das Spiel beginnt von vorn, "
      "wenn die Seite geschlossen wird.",
      "Der Spielstand kann nicht gespeichert werden: Der Speicher des Browsers ist voll oder hat das "
      "Speichern abgelehnt." },
    { "El progreso no se puede guardar en este navegador: la partida empezará de nuevo al cerrar la "
      "página.",
      "El progreso no se puede guardar: el almacenamiento del navegador está lleno o ha rechazado la "
      "partida." },
};

const NoticeTexts& TextsForBrowser()
{
    const int language = EM_ASM_INT(({
        var language = String((typeof navigator !== 'undefined' && navigator.language) || 'en').slice(0, 2).toLowerCase();
        return language === 'de' ? 1 : language === 'es' ? 2 : 0;
    }));
    return Texts[language >= 0 && language < 3 ? language : 0];
}

// One line fixed above the game, made once; the page may place an element with the id
// "lb-storage-notice" itself to style it. An empty text hides the line.
void DefineNoticeLine()
{
    EM_ASM(({
        if (Module.lbNotice)
            return;
        Module.lbNotice = function(text) {
            if (typeof document === 'undefined')
                return;
            var line = document.getElementById('lb-storage-notice');
            if (!line) {
                line = document.createElement('div');
                line.id = 'lb-storage-notice';
                line.setAttribute('role', 'status');
                line.style.cssText = 'position:fixed;left:0;right:0;top:0;z-index:10;padding:6px 10px;' +
                    'font:14px sans-serif;color:#fff;background:rgba(120,40,20,0.9);text-align:center';
                document.body.appendChild(line);
            }
            line.textContent = text;
            line.style.display = text ? 'block' : 'none';
        };
    }));
}

struct PendingLoad {
    SaveStorage::Ready ready;
    std::string storePath;
    std::string unavailableNotice;
};

} // namespace

// Called by the page once the save's folder was loaded from IndexedDB, or could not be.
extern "C" EMSCRIPTEN_KEEPALIVE void lb_save_folder_loaded(PendingLoad* pending, int isLoaded)
{
    const std::unique_ptr<PendingLoad> owned(pending);
    SaveStorage::Prepared prepared { owned->storePath, {} };
    if (!isLoaded) {
        Log::Warning("The browser's storage is unavailable: progress cannot be kept; playing on a throwaway save");
        prepared = { ":memory:", owned->unavailableNotice };
        SaveStorage::ShowNotice(prepared.notice);
    }
    // The game starts here; an interactive run returns at once and goes on in the browser's frames.
    const int exitCode = owned->ready(prepared);
    if (exitCode != 0)
        Log::Error("The game stopped with exit code " + std::to_string(exitCode));
}

int SaveStorage::Prepare(const std::string& storePath, Ready ready)
{
    if (storePath == ":memory:")
        return ready({ storePath, {} });
    DefineNoticeLine();
    const NoticeTexts& texts = TextsForBrowser();
    const std::filesystem::path folder = std::filesystem::path(storePath).parent_path();
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    auto* pending = new PendingLoad { std::move(ready), storePath, texts.unavailable };
    // The answer always comes from a later turn of the browser's event loop, never from inside this
    // call, so the game starts the same way whether or not IndexedDB answered.
    EM_ASM(
        ({
            var folder = UTF8ToString($0);
            var pending = $1;
            var refusedNotice = UTF8ToString($2);
            var state = { busy: false, again: false, available: false, failed: false, refusedNotice: refusedNotice };
            Module.lbSave = state;
            var finish = function(isLoaded) {
                state.available = isLoaded;
                _lb_save_folder_loaded(pending, isLoaded ? 1 : 0);
            };
            try {
                if (typeof indexedDB === 'undefined' || !indexedDB)
                    throw new Error('IndexedDB is missing');
                FS.mount(IDBFS, {}, folder);
            } catch (e) {
                err('Save storage: ' + e);
                setTimeout(function() { finish(false); }, 0);
                return;
            }
            FS.syncfs(true, function(e) {
                if (e)
                    err('Save storage: could not load the save from IndexedDB: ' + e);
                finish(!e);
            });
        }),
        folder.c_str(), pending, texts.refused);
    return 0;
}

void SaveStorage::Flush()
{
    EM_ASM(({
        var state = Module.lbSave;
        if (!state || !state.available)
            return;
        if (state.busy) {
            state.again = true;
            return;
        }
        var run = function() {
            state.busy = true;
            state.again = false;
            FS.syncfs(false, function(e) {
                if (e) {
                    err('Save storage: could not write the save to IndexedDB: ' + e);
                    state.failed = true;
                    if (Module.lbNotice)
                        Module.lbNotice(state.refusedNotice);
                } else if (state.failed) {
                    state.failed = false;
                    if (Module.lbNotice)
                        Module.lbNotice('');
                }
                if (state.again)
                    run();
                else
                    state.busy = false;
            });
        };
        run();
    }));
}

bool SaveStorage::IsFlushing()
{
    return EM_ASM_INT(({ return Module.lbSave && Module.lbSave.busy ? 1 : 0; })) != 0;
}

void SaveStorage::ShowNotice(const std::string& line)
{
    DefineNoticeLine();
    EM_ASM(({ Module.lbNotice(UTF8ToString($0)); }), line.c_str());
}

// clang-format on
#else

int SaveStorage::Prepare(const std::string& storePath, Ready ready)
{
    return ready({ storePath, {} });
}

void SaveStorage::Flush() {}

bool SaveStorage::IsFlushing() { return false; }

void SaveStorage::ShowNotice(const std::string& line) { Log::Warning(line); }

#endif

} // namespace Engine
