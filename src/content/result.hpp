#pragma once
// Outcome of reading a content file: the value, or an error that names the file, the record and the field.
#include <utility>
#include <variant>

#include "json/reader.hpp"

namespace salvo::content {

// file: as given to the loader, relative to the content root; owner: the record the fault is in
// ("Level12", "kind 'Gunner'", "scene 'Snow'"); field: the path inside that record.
using LoadError = json::Error;

template <class T>
class Loaded {
  public:
    Loaded(T value) : v_(std::move(value)) {}
    Loaded(LoadError error) : v_(std::move(error)) {}

    bool ok() const { return v_.index() == 0; }
    explicit operator bool() const { return ok(); }

    // Null when the load failed.
    T* get() { return std::get_if<0>(&v_); }
    const T* get() const { return std::get_if<0>(&v_); }
    // Only after ok(); otherwise std::bad_variant_access.
    T& value() { return std::get<0>(v_); }
    const T& value() const { return std::get<0>(v_); }
    // The error of a failed load; an empty error after a successful one.
    const LoadError& error() const {
        static const LoadError none;
        const LoadError* e = std::get_if<1>(&v_);
        return e ? *e : none;
    }

  private:
    std::variant<T, LoadError> v_;
};

}  // namespace salvo::content
