// The store on any file: whatever bytes stand at the store's path, opening it gives a status and a
// message, a file that is not a readable store of ours is kept (moved aside or left untouched), and
// reading and saving never crash.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "engine/log.hpp"
#include "engine/sqlite_prefs.hpp"
#include "fuzz_input.hpp"

using namespace salvo;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static bool quiet = (setLogToStderr(false), true);
    (void)quiet;
    namespace fs = std::filesystem;
    fs::path dir = fuzz::scratch() / "store";
    std::error_code ec;
    fs::remove_all(dir, ec);
    std::string bytes(reinterpret_cast<const char*>(data), size);
    fs::path path = fuzz::writeFile("store/prefs.sqlite", bytes);
    {
        SqlitePrefBackend reader(path.string(), SqliteStoreConfig{.readOnly = true, .busyWaitMs = 0});
        reader.load();
    }
    {
        auto backend = std::make_unique<SqlitePrefBackend>(path.string(), SqliteStoreConfig{.busyWaitMs = 0});
        SqlitePrefBackend& b = *backend;
        bool opened = b.openStatus() == PrefOpenStatus::Ok;
        if (!opened && b.problem().empty()) std::abort();  // a refusal always says why
        std::string moved = b.movedAsidePath();
        bool untouched = b.openStatus() == PrefOpenStatus::Foreign;
        PrefStore store(std::move(backend));
        store.setInt("TotalCoins", 5);
        store.commit();
        // The bytes given are never lost: still at the path, or moved aside whole.
        if (!moved.empty()) {
            std::ifstream kept(moved, std::ios::binary);
            std::string back((std::istreambuf_iterator<char>(kept)), std::istreambuf_iterator<char>());
            if (back != bytes) std::abort();
        }
        if (untouched) {
            std::ifstream kept(path, std::ios::binary);
            std::string back((std::istreambuf_iterator<char>(kept)), std::istreambuf_iterator<char>());
            if (back != bytes) std::abort();
        }
    }
    return 0;
}
