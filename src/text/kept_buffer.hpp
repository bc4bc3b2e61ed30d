// A rewrite of a text written apart into a buffer the thread keeps from call
// to call, which then changes place with the text's: a rewrite costs no
// allocation once the buffers are as long as the texts. A rewrite called
// from within `write` finds the buffer taken and uses one of its own.
#pragma once

#include <cstddef>
#include <string>
#include <utility>

namespace routespeak::text {

// `write(out)` writes the new text into `out` (empty on entry) and gives the
// number of changes it made; `text` takes the new text when that is not 0.
template <typename Write>
std::size_t rewrite_into_kept_buffer(std::string& text, const Write& write) {
    constexpr std::size_t kKeptCapacity = 4096;
    thread_local std::string kept;
    std::string out = std::move(kept);
    out.clear();
    const std::size_t changes = static_cast<std::size_t>(write(out));
    if (changes != 0) text.swap(out);
    out.clear();
    if (out.capacity() <= kKeptCapacity) kept = std::move(out);
    return changes;
}

}  // namespace routespeak::text
