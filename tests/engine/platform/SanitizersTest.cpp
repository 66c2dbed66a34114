#include <gmock/gmock.h>

#ifdef __has_feature
#if __has_feature(address_sanitizer)
#define TORVANE_SANITIZED 1
#include <sanitizer/common_interface_defs.h>
#endif
#endif

namespace torvane {
namespace {

#ifdef TORVANE_SANITIZED
/// The function that called this one, as the sanitizer's reports name it.
[[gnu::noinline]] std::string NameOfCaller() {
    std::array<char, 512> name{};
    __sanitizer_symbolize_pc(__builtin_return_address(0), "%f", name.data(), name.size());
    return name.data();
}
#endif

// Without its symbolizer a report gives only addresses.
TEST(SanitizersTest, ReportsNameTheFunctionsOnTheirStacks) {
#ifdef TORVANE_SANITIZED
    EXPECT_THAT(NameOfCaller(), testing::HasSubstr("ReportsNameTheFunctionsOnTheirStacks"));
#else
    GTEST_SKIP() << "only the sanitizer's build makes reports";
#endif
}

}  // namespace
}  // namespace torvane
