// lanternbrook-store: looks at and repairs a player's save. Testers and support use it on a copy of
// the save file (or the live one while the game is closed).
//
// Exit codes: 0 success, 1 the key asked for is not in the save, 2 a usage or I/O error.

#include "engine/json/JsonLimits.h"
#include "engine/store/PreferenceStore.h"
#include "engine/store/PreferenceText.h"
#include "engine/store/StoreJson.h"

#include <CLI/CLI.hpp>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>

#include <sys/stat.h>

namespace {

constexpr int ExitSuccess = 0;
// Run returns this from "get" and "delete", the two commands that look up one key, so a script can
// tell an absent key from a failed run.
constexpr int ExitMissingKey = 1;
constexpr int ExitError = 2;

// Returns the exit code as well as printing, so a caller can write "return Fail(...)". The message
// goes to standard error, which keeps standard output free for data.
int Fail(const std::string& message)
{
    std::cerr << "lanternbrook-store: " << message << "\n";
    return ExitError;
}

// "list" is for reading, one key a line: control characters are shown escaped so that a value
// holding a line break cannot look like another key. "get" and "export" give the exact bytes.
std::string ForOneLine(std::string_view text)
{
    std::string shown;
    shown.reserve(text.size());
    for (const char character : text) {
        // Where char is signed, a UTF-8 byte such as 0xC3 is negative and would pass the test for
        // less than 0x20. The cast keeps accented text unescaped.
        const auto byte = static_cast<unsigned char>(character);
        if (character == '\n')
            shown += "\\n";
        else if (character == '\r')
            shown += "\\r";
        else if (character == '\t')
            shown += "\\t";
        else if (byte < 0x20 || byte == 0x7f) {
            // An escape takes four characters and the terminator: byte 0x1b becomes \x1b, five
            // bytes in all.
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\x%02x", byte);
            shown += escaped;
        } else
            shown += character;
    }
    return shown;
}

// The flush comes before the test because a failed write, such as one to a full disk, may not show
// in the stream while the text is still buffered.
bool WriteOut(std::ostream& out, const std::string& text)
{
    out << text;
    out.flush();
    return static_cast<bool>(out);
}

struct ReadResult {
    bool isOk = false;
    std::string text;
    std::string error; // why the input could not be read
};

// Reads the input to import, never more than the largest JSON text the game reads: a file past the
// limit is refused by its size before anything is read, and standard input (or anything that is not
// a regular file) is read in bounded chunks until it ends or goes past the limit.
ReadResult ReadInput(const std::string& file)
{
    constexpr std::size_t Limit = Engine::JsonLimits::MaxBytes;
    const std::string tooLarge = "larger than " + std::to_string(Limit / (1024 * 1024)) + " MiB, the limit of a JSON text";
    // Standard input is not opened here, so the exits below close the handle only when it came
    // from fopen.
    std::FILE* in = file == "-" ? stdin : std::fopen(file.c_str(), "rb");
    if (!in)
        return { false, {}, std::strerror(errno) };
    // The size is asked of the open handle, so it belongs to the very file that is read next. If
    // fstat fails, the loop below still enforces the limit.
    struct stat status {};
    if (::fstat(::fileno(in), &status) == 0 && S_ISREG(status.st_mode) &&
        static_cast<unsigned long long>(status.st_size) > Limit) {
        if (in != stdin)
            std::fclose(in);
        return { false, {}, tooLarge };
    }
    ReadResult result;
    char chunk[65536];
    std::size_t count = 0;
    while ((count = std::fread(chunk, 1, sizeof chunk, in)) > 0) {
        // Tested before the append, so text cannot grow past Limit, while an input of exactly
        // Limit bytes is accepted.
        if (result.text.size() + count > Limit) {
            result.error = tooLarge;
            break;
        }
        result.text.append(chunk, count);
    }
    // fread returns zero both at the end and on an error, and ferror tells them apart. An error
    // that is already set is kept, so the size message is not overwritten.
    if (result.error.empty() && std::ferror(in))
        result.error = std::strerror(errno);
    if (in != stdin)
        std::fclose(in);
    result.isOk = result.error.empty();
    // A failed read hands back no partial text that could be taken for the whole input.
    if (!result.isOk)
        result.text.clear();
    return result;
}

// All subcommands share this one set of values. Each command fills the fields it declares and the
// others keep their defaults, such as "-" for an export without FILE.
struct Options {
    std::string storePath = Engine::DefaultStorePath();
    std::string key;
    std::string type;
    std::string value;
    std::string file = "-";
    bool isReplace = false;
};

// Commands that only look, or remove, must not create a save where there is none.
bool NeedsExistingSave(const std::string& command)
{
    return command != "set" && command != "import";
}

int Run(const std::string& command, const Options& options)
{
    // ":memory:" is no file on disk, so the test for an existing file would refuse it. The
    // error_code overload answers false for an unreadable path instead of throwing.
    if (options.storePath != ":memory:" && NeedsExistingSave(command)) {
        std::error_code error;
        if (!std::filesystem::is_regular_file(options.storePath, error))
            return Fail("no save file at '" + options.storePath + "'");
    }
    Engine::StoreOpenResult opened = Engine::OpenPreferenceStore(options.storePath);
    if (!opened.store)
        return Fail(opened.error);
    // This refers to what opened holds, so opened has to live as long as store is used, here to
    // the end of Run.
    Engine::PreferenceStore& store = *opened.store;

    if (command == "list") {
        // The whole listing is built first, so one check of the write covers every line.
        std::string text;
        for (const Engine::PreferenceEntry& entry : store.Entries())
            text += ForOneLine(entry.key) + "\t" + Engine::PreferenceTypeName(Engine::TypeOf(entry.value)) + "\t" + ForOneLine(Engine::FormatPreferenceValue(entry.value)) + "\n";
        return WriteOut(std::cout, text) ? ExitSuccess : Fail("cannot write to standard output");
    }

    if (command == "get") {
        // The type found here picks the typed getter below. Each getter's result is dereferenced
        // without a test, so the case and the getter must match.
        const std::optional<Engine::PreferenceType> type = store.FindType(options.key);
        if (!type) {
            std::cerr << "lanternbrook-store: no key '" << options.key << "' in '" << options.storePath << "'\n";
            return ExitMissingKey;
        }
        std::string text;
        switch (*type) {
        case Engine::PreferenceType::String: text = *store.FindString(options.key); break;
        case Engine::PreferenceType::Int: text = Engine::FormatPreferenceValue(*store.FindInt(options.key)); break;
        case Engine::PreferenceType::Float: text = Engine::FormatPreferenceValue(*store.FindFloat(options.key)); break;
        }
        // The line break is added to the value: a stored "ab" is printed as "ab" and a newline.
        return WriteOut(std::cout, text + "\n") ? ExitSuccess : Fail("cannot write to standard output");
    }

    if (command == "set") {
        const std::optional<Engine::PreferenceType> type = Engine::ParsePreferenceType(options.type);
        // An unknown type gives no value either, so both failures end in the one message below.
        const std::optional<Engine::PreferenceValue> value =
            type ? Engine::ParsePreferenceValue(*type, options.value) : std::nullopt;
        if (!value)
            return Fail("'" + options.value + "' is not a valid " + options.type);
        // The alternative held by the value picks the setter. The last branch must be left with a
        // float, because std::get throws on anything else.
        if (const auto* text = std::get_if<std::string>(&*value))
            store.SetString(options.key, *text);
        else if (const auto* number = std::get_if<int32_t>(&*value))
            store.SetInt(options.key, *number);
        else
            store.SetFloat(options.key, std::get<float>(*value));
        return store.Save() ? ExitSuccess : Fail("could not save '" + options.storePath + "'");
    }

    if (command == "delete") {
        // An absent key ends the command before DeleteKey and Save, so nothing is written for it.
        if (!store.HasKey(options.key)) {
            std::cerr << "lanternbrook-store: no key '" << options.key << "' in '" << options.storePath << "'\n";
            return ExitMissingKey;
        }
        store.DeleteKey(options.key);
        return store.Save() ? ExitSuccess : Fail("could not save '" + options.storePath + "'");
    }

    if (command == "export" || command == "dump") {
        const Engine::StoreExportResult exported = Engine::ExportStoreJson(store);
        if (!exported.error.empty())
            return Fail("cannot export '" + options.storePath + "': " + exported.error);
        if (command == "dump" || options.file == "-")
            return WriteOut(std::cout, exported.text) ? ExitSuccess : Fail("cannot write to standard output");
        // The target is opened, and so emptied, only after the export succeeded: a failed export
        // leaves an existing file as it was. Binary mode keeps line breaks untranslated.
        std::ofstream out(options.file, std::ios::binary | std::ios::trunc);
        if (!out || !WriteOut(out, exported.text))
            return Fail("cannot write '" + options.file + "': " + std::strerror(errno));
        return ExitSuccess;
    }

    if (command == "import") {
        // The input is read to its end before the store is touched, so a read error or an
        // oversized file changes nothing.
        const ReadResult input = ReadInput(options.file);
        if (!input.isOk)
            return Fail("cannot read '" + options.file + "': " + input.error);
        const Engine::StoreImportResult imported = Engine::ImportStoreJson(
            store, input.text, options.isReplace ? Engine::StoreImportMode::Replace : Engine::StoreImportMode::Merge);
        if (!imported.isOk)
            return Fail("cannot import '" + options.file + "': " + imported.error);
        return ExitSuccess;
    }
    // Reached when a subcommand is registered in main without a branch here. The names in both
    // places must be spelt the same.
    return Fail("unknown command '" + command + "'");
}

} // namespace

int main(int argc, char** argv)
{
    CLI::App app{ "Looks at and repairs a Lanternbrook save (the player's preference store).\n"
                  "Exit codes: 0 success, 1 key not found, 2 usage or I/O error.",
                  "lanternbrook-store" };
    // Exactly one subcommand is accepted, which is why front() can be used on the parsed list at
    // the end of main.
    app.require_subcommand(1, 1);
    // Lets --store also stand after the subcommand, as in "list --store FILE".
    app.fallthrough();

    // The options below are bound to these fields by reference, so this object has to exist until
    // parsing is over.
    Options options;
    app.add_option("--store", options.storePath, "The save file (or :memory:)")->capture_default_str();

    app.add_subcommand("list", "Print every key, its type and its value, one key a line (tab-separated)");

    CLI::App* get = app.add_subcommand("get", "Print the value of KEY exactly as stored");
    get->add_option("KEY", options.key, "The key")->required();

    CLI::App* set = app.add_subcommand("set", "Store VALUE under KEY and save");
    set->add_option("KEY", options.key, "The key")->required();
    set->add_option("--type", options.type, "The type of the value")
        ->required()
        ->check(CLI::IsMember({ "string", "int", "float" }));
    set->add_option("VALUE", options.value, "The value (put -- before a negative number)")->required();

    CLI::App* remove = app.add_subcommand("delete", "Delete KEY and save");
    remove->add_option("KEY", options.key, "The key")->required();

    CLI::App* exportCommand = app.add_subcommand("export", "Write every key as one JSON object, sorted by key");
    exportCommand->add_option("FILE", options.file, "The file to write, or - for standard output")
        ->capture_default_str();

    app.add_subcommand("dump", "Print the JSON of export to standard output");

    CLI::App* import = app.add_subcommand("import", "Set the keys of a JSON file made by export, in one transaction");
    import->add_option("FILE", options.file, "The file to read, or - for standard input")->required();
    import->add_flag("--replace", options.isReplace, "Delete every key that the file does not hold");

    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        // A request for help also arrives as a ParseError, with code 0. The library's other codes
        // are folded into 2, so that none can be mistaken for a missing key.
        const int code = app.exit(error);
        return code == 0 ? ExitSuccess : ExitError;
    }
    return Run(app.get_subcommands().front()->get_name(), options);
}
