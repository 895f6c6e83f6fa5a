#pragma once
// What the fuzz targets share: the entry point libFuzzer calls, a byte reader that splits one input
// into several values, and a scratch folder of the process's own for the files a reader opens.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

namespace salvo::fuzz {

// Takes values off the front of the input; past its end every value is zero or empty.
class Bytes {
  public:
    Bytes(const uint8_t* data, size_t size) : p_(data), end_(data + size) {}
    bool empty() const { return p_ == end_; }
    uint8_t byte() { return p_ == end_ ? 0 : *p_++; }
    int64_t int64() {
        uint64_t v = 0;
        for (int i = 0; i < 8; ++i) v = (v << 8) | byte();
        return static_cast<int64_t>(v);
    }
    // A text of up to `max` bytes, its length taken from the input.
    std::string text(size_t max) {
        size_t n = byte();
        n = (n << 8 | byte()) % (max + 1);
        n = std::min(n, static_cast<size_t>(end_ - p_));
        std::string s(reinterpret_cast<const char*>(p_), n);
        p_ += n;
        return s;
    }
    std::string rest() {
        std::string s(reinterpret_cast<const char*>(p_), static_cast<size_t>(end_ - p_));
        p_ = end_;
        return s;
    }

  private:
    const uint8_t* p_;
    const uint8_t* end_;
};

// A folder of this process's own under the temporary folder, removed when the process ends.
const std::filesystem::path& scratch();
// Writes `bytes` to the file `relative` under scratch() (folders made as needed); returns its path.
std::filesystem::path writeFile(std::string_view relative, std::string_view bytes);

}  // namespace salvo::fuzz
