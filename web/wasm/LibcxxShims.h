// Two C++20 library pieces that the libc++ of Debian's emscripten (LLVM 14) lacks, given to every source of the
// WebAssembly build (-include), so that the core builds unchanged; each only where the library has no such piece.
#pragma once

#include <cstddef>
#include <memory>
#include <type_traits>
#include <version>

#if defined(_LIBCPP_VERSION) && !defined(__cpp_lib_boyer_moore_searcher)
#include <experimental/functional>
#endif

namespace std {  // NOLINT(cert-dcl58-cpp): stands in for the standard's own, where it is missing

#if defined(_LIBCPP_VERSION) && !defined(__cpp_lib_smart_ptr_for_overwrite)
// An array left uninitialized, as the standard's make_unique_for_overwrite.
template <typename T>
requires std::is_unbounded_array_v<T> unique_ptr<T> make_unique_for_overwrite(size_t count)
{
    return unique_ptr<T>(new remove_extent_t<T>[count]);
}
#endif

#if defined(_LIBCPP_VERSION) && !defined(__cpp_lib_boyer_moore_searcher)
// The same searcher, with the same interface, under std::experimental there.
using experimental::boyer_moore_searcher;
#endif

}  // namespace std
