/*
 * Reads the addresses behind the game's web buttons from a JSON asset into a WebPages value. That
 * value starts with empty addresses and is what each exit returns, so the caller has no failure
 * case to handle.
 */
#include "game/services/web_pages.hpp"

#include "engine/log.hpp"
#include "engine/system/resources.hpp"
#include "json/reader.hpp"

namespace salvo {

WebPages loadWebPages(std::string_view resourcePath) {
    WebPages pages;
    auto text = Resources::loadText(resourcePath);
    if (!text) return pages;
    auto warn = [](const json::Error& e, const char* outcome) {
        logWarning("Web pages " + e.text() + outcome);
    };
    json::Parsed parsed = json::parse(*text, resourcePath);
    if (auto e = json::check(parsed, [](const json::Node& n) { n.expectObject(); })) {
        warn(*e, "; no button opens a page");
        return pages;
    }
    json::Node n = parsed.root();
    auto keep = [&](auto read) {
        // A faulty read throws before its assignment takes place, so the address is still the
        // empty string it started as and the other reads go on.
        if (auto e = json::attempt(resourcePath, read)) warn(*e, "; that button opens nothing");
    };
    keep([&] { n.expectObject({"privacyPolicy", "gameStorePage", "makerStorePage", "otherGamePage"}); });
    keep([&] { pages.privacyPolicy = n.field("privacyPolicy").string(); });
    keep([&] { pages.gameStorePage = n.field("gameStorePage").string(); });
    keep([&] { pages.makerStorePage = n.field("makerStorePage").string(); });
    keep([&] { pages.otherGamePage = n.field("otherGamePage").string(); });
    return pages;
}

}  // namespace salvo
