#include "engine/platform/large_pages.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(LargePages, AreAddedToTheLibrarySettingsUnlessTheyAlreadySayHowToUseThem) {
    const std::optional<std::string> none;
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
    EXPECT_TRUE(detail::GivesLargePagesOnRequest("always [madvise] never\n"));
    EXPECT_FALSE(detail::GivesLargePagesOnRequest("[always] madvise never\n"));
    EXPECT_FALSE(detail::GivesLargePagesOnRequest("always madvise [never]\n"));
    EXPECT_FALSE(detail::GivesLargePagesOnRequest(""));
}

}  // namespace
}  // namespace engine
