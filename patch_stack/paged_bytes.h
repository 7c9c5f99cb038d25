// A value for each offset of a file, kept only for the pages something was
// written to, so that what a patch does costs what it writes, not the size
// of the file it applies to. A page is made, every value T{}, when first
// written to.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

namespace patch_stack {

template <typename T>
class TPagedArray {
public:
    // Small pages: patches change bytes scattered over a file, a few here
    // and there, and each touches a page whole.
    static constexpr std::size_t PageSize = 256;
    using TPage = std::array<T, PageSize>;

    T& At(std::uint64_t offset) { return PageOf(offset)[offset % PageSize]; }
    // The page that holds offset, made where nothing was written to it yet.
    TPage& PageOf(std::uint64_t offset) { return Page(offset / PageSize); }
    // The page that holds offset, or none where nothing was written to it.
    const TPage* FindPage(std::uint64_t offset) const {
        const auto page = pages_.find(offset / PageSize);
        return page == pages_.end() ? nullptr : page->second.get();
    }

    // The pages written to, by their first offset, in order.
    std::vector<std::pair<std::uint64_t, const TPage*>> SortedPages() const {
        std::vector<std::pair<std::uint64_t, const TPage*>> sorted;
        sorted.reserve(pages_.size());
        for (const auto& [index, page] : pages_) {
            sorted.emplace_back(index * PageSize, page.get());
        }
        std::sort(sorted.begin(), sorted.end(),
                  [](const auto& a, const auto& b) { return a.first < b.first; });
        return sorted;
    }

private:
    TPage& Page(std::uint64_t index) {
        std::unique_ptr<TPage>& page = pages_[index];
        if (!page) {
            page = std::make_unique<TPage>();  // value-initialised: every T{}
        }
        return *page;
    }

    std::unordered_map<std::uint64_t, std::unique_ptr<TPage>> pages_;
};

}  // namespace patch_stack
