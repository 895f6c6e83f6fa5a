#pragma once
// The per-engine slots behind EngineLocal statics (see engine/engine_local.hpp). One store per
// engine; it ends with the engine, so nothing set during a run outlives it.
#include <memory>
#include <unordered_map>

namespace salvo {

class EngineLocals {
  public:
    // The slot keyed by `key` (the address of the static that names it), set to `initial` on
    // first use.
    template <class V>
    V& slot(const void* key, const V& initial) {
        auto it = slots_.find(key);
        if (it == slots_.end()) it = slots_.emplace(key, std::make_unique<Box<V>>(initial)).first;
        return static_cast<Box<V>*>(it->second.get())->value;
    }
    void clear() { slots_.clear(); }

  private:
    struct BoxBase {
        virtual ~BoxBase() = default;
    };
    template <class V>
    struct Box : BoxBase {
        explicit Box(const V& v) : value(v) {}
        V value;
    };
    std::unordered_map<const void*, std::unique_ptr<BoxBase>> slots_;
};

}  // namespace salvo
