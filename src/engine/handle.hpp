#pragma once
// Generational ids: a slot index plus the generation the slot had when the id was made.
// A slot's generation grows each time it is freed, so an old id never reads a new occupant.
// An id also carries the serial of the table's owner (an engine), so an id made by one owner
// never reads another owner's occupant of the same slot.
#include <cstdint>
#include <vector>

namespace salvo {

struct Handle {
    uint32_t index = 0;  // slot 0 is never used: a default Handle is null
    uint32_t generation = 0;
    uint32_t owner = 0;  // serial of the table that made it
    explicit operator bool() const { return index != 0; }
    bool operator==(const Handle&) const = default;
};

template <class P>
class HandleTable {
  public:
    explicit HandleTable(uint32_t owner = 0) : owner_(owner) { slots_.push_back({nullptr, 0}); }

    Handle insert(P* ptr) {
        uint32_t index;
        if (!free_.empty()) {
            index = free_.back();
            free_.pop_back();
        } else {
            index = static_cast<uint32_t>(slots_.size());
            slots_.push_back({nullptr, 1});
        }
        slots_[index].ptr = ptr;
        return {index, slots_[index].generation, owner_};
    }

    void erase(Handle h) {
        if (!get(h)) return;
        slots_[h.index].ptr = nullptr;
        ++slots_[h.index].generation;
        free_.push_back(h.index);
    }

    P* get(Handle h) const {
        if (h.owner != owner_ || h.index == 0 || h.index >= slots_.size()) return nullptr;
        const Slot& s = slots_[h.index];
        return s.generation == h.generation ? s.ptr : nullptr;
    }

    uint32_t owner() const { return owner_; }

  private:
    struct Slot {
        P* ptr;
        uint32_t generation;
    };
    uint32_t owner_;
    std::vector<Slot> slots_;
    std::vector<uint32_t> free_;
};

}  // namespace salvo
