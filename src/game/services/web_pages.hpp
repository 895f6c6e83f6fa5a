#pragma once
// The web pages the game's buttons open. Their addresses are settings ("ScriptableObject/Web_Pages");
// a page without an address opens nothing.
#include <string>
#include <string_view>

namespace salvo {

struct WebPages {
    std::string privacyPolicy;
    std::string gameStorePage;
    std::string makerStorePage;
    std::string otherGamePage;

    static constexpr const char* kResourcePath = "ScriptableObject/Web_Pages";
};

// Reads the settings; a missing asset, or a missing or mistyped field, leaves that address empty
// with a log line naming it; an unknown field is ignored with a log line.
WebPages loadWebPages(std::string_view resourcePath = WebPages::kResourcePath);

}  // namespace salvo
