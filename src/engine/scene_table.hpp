/*
 * Keeps scene builders in an ordered map keyed by build index, so a scene can be found by its
 * number or its name.
 */
#pragma once
// The build table: which scene builder each build index runs.
#include <functional>
#include <map>
#include <string>

namespace salvo {

class Engine;

struct SceneEntry {
    std::string name;
    std::function<void(Engine&)> build;
};

class SceneTable {
  public:
    void add(int buildIndex, std::string name, std::function<void(Engine&)> build) {
        entries_[buildIndex] = {std::move(name), std::move(build)};
    }
    // Adding other entries leaves the returned pointer valid; adding the same index again
    // overwrites what it points to.
    const SceneEntry* find(int buildIndex) const {
        auto it = entries_.find(buildIndex);
        return it == entries_.end() ? nullptr : &it->second;
    }
    int indexOf(const std::string& name) const {
        // With duplicate names the lowest index wins, as the map iterates in key order.
        for (auto& [i, e] : entries_)
            if (e.name == name) return i;
        return -1;
    }

  private:
    std::map<int, SceneEntry> entries_;
};

}  // namespace salvo
