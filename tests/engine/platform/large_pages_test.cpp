/*
 * Table tests for two text helpers: one adds a glibc setting to a colon-separated list, the other
 * reads which mode the kernel has put in brackets.
 */
#include "engine/platform/large_pages.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(LargePages, AreAddedToTheLibrarySettingsUnlessTheyAlreadySayHowToUseThem) {
    const std::optional<std::string> none;
    // An empty optional means there is nothing to change: a hugetlb entry, whatever its value, is
    // left as it stands, while unrelated entries are kept in front.
    const std::pair<std::string_view, std::optional<std::string>> cases[] = {
        {"", "glibc.malloc.hugetlb=1"},
        {"glibc.malloc.tcache_count=0", "glibc.malloc.tcache_count=0:glibc.malloc.hugetlb=1"},
        {"glibc.malloc.hugetlb=0", none},
        {"glibc.malloc.arena_max=2:glibc.malloc.hugetlb=2", none},
    };
    for (const auto& [current, expected] : cases) {
        EXPECT_EQ(detail::SettingsWithLargePages(current), expected) << current;
    }
}

TEST(LargePages, AreAskedForOnlyWhereTheSystemGivesThemOnRequest) {
    // The brackets mark the mode in force, so merely finding the word madvise is not enough.
    const std::pair<std::string_view, bool> cases[] = {
        {"always [madvise] never\n", true},
        {"[always] madvise never\n", false},
        {"always madvise [never]\n", false},
        {"", false},
    };
    for (const auto& [mode, expected] : cases) EXPECT_EQ(detail::GivesLargePagesOnRequest(mode), expected) << mode;
}

}  // namespace
}  // namespace engine
