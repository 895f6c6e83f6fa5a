/*
 * Reads four web addresses from a JSON resource into a plain struct returned by value. The caller
 * gets a struct whatever happens: if the text is missing or is not an object, every address keeps
 * its default.
 */
#include "game/services/web_pages.hpp"

#include <nlohmann/json.hpp>

#include "engine/log.hpp"
#include "engine/system/resources.hpp"

namespace salvo {

WebPages loadWebPages(std::string_view resourcePath) {
    WebPages pages;
    auto text = Resources::loadText(resourcePath);
    if (!text) return pages;
    nlohmann::json doc = nlohmann::json::parse(*text, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) {
        logWarning("Web pages '" + std::string(resourcePath) + "' is not a JSON object of addresses");
        return pages;
    }
    // Each address is handled on its own, so a missing or mistyped one is logged by name and the
    // rest are still read. An empty string in the document is accepted without a warning.
    auto read = [&](const char* name, std::string& field) {
        auto it = doc.find(name);
        if (it != doc.end() && it->is_string()) {
            field = it->get<std::string>();
            return;
        }
        logWarning("Web pages '" + std::string(resourcePath) + "': address '" + name +
                   (it == doc.end() ? "' is missing" : "' is not a string") + "; that button opens nothing");
    };
    read("privacyPolicy", pages.privacyPolicy);
    read("gameStorePage", pages.gameStorePage);
    read("makerStorePage", pages.makerStorePage);
    read("otherGamePage", pages.otherGamePage);
    return pages;
}

}  // namespace salvo
