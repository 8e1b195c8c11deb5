#pragma once

#include <memory>

namespace engine {

/// Owns a C library's object and frees it with that library's function.
template <class T, auto Free>
struct CDeleter {
    void operator()(T* object) const { Free(object); }
};

template <class T, auto Free>
using CHandle = std::unique_ptr<T, CDeleter<T, Free>>;

}  // namespace engine
