// The remote configuration stand-in's server file on any bytes: a fetch reads it or fails with a
// reason, and every value then reads as a number, text or boolean or as the typed read's error.
#include <cstdlib>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "fuzz_input.hpp"
#include "services/local_remote_config.hpp"

using namespace salvo;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    auto file = fuzz::writeFile("remote.json", std::string_view(reinterpret_cast<const char*>(data), size));
    ServiceThread thread;
    StandInConfig cfg;
    cfg.remoteConfigFile = file.string();
    cfg.remoteLatency = 0;
    cfg.log = [](const std::string&) {};  // the reasons are checked below, not printed
    LocalRemoteConfig remote(thread, cfg);
    bool fetched = false, activated = false;
    remote.setDefaults({{"DefaultNumber", 2.5}, {"DefaultFlag", true}, {"DefaultText", std::string("x")}},
                       {});
    remote.fetch(0, [&](FetchResult) { fetched = true; });
    thread.advance(1);
    thread.waitIdle();
    remote.activate([&](bool) { activated = true; });
    thread.advance(2);
    thread.waitIdle();
    if (!fetched || !activated) std::abort();
    if (remote.lastFetchStatus() == FetchStatus::Failure && remote.lastFetchFailureReason().empty())
        std::abort();
    // Every key the file names, the defaults, and one nobody set.
    std::vector<std::string> keys = {"DefaultNumber", "DefaultFlag", "DefaultText", "", "Unset"};
    auto doc = nlohmann::json::parse(data, data + size, nullptr, false);
    if (doc.is_object())
        for (auto& [k, v] : doc.items()) keys.push_back(k);
    for (const std::string& key : keys) {
        try {
            remote.getDouble(key);
        } catch (const RemoteConfigError&) {
        }
        try {
            remote.getBoolean(key);
        } catch (const RemoteConfigError&) {
        }
        remote.getString(key);
    }
    return 0;
}
