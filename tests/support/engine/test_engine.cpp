/*
 * Checks the faults and notices that have piled up by taking them, so that a later check meets
 * only what is left. This is how ExpectNoFaults, run last, passes over what a test has already
 * claimed.
 */
#include "support/engine/test_engine.h"

#include "engine/platform/notices.h"

namespace engine {

void ExpectFault(HeadlessRuntime& runtime, std::string_view text) {
    const std::vector<std::string> faults = runtime.TakeFaults();
    // Each holds for an empty list, so emptiness needs its own check.
    EXPECT_FALSE(faults.empty()) << "expected a fault about: " << text;
    EXPECT_THAT(faults, testing::Each(testing::HasSubstr(std::string{text})));
}

std::string ExpectNotice(std::string_view text) {
    const std::optional<Notice> notice = TakeNotice();
    EXPECT_TRUE(notice) << "expected a notice about: " << text;
    // EXPECT_TRUE does not return, and an empty optional must not be read.
    if (!notice) return {};
    const std::string said = fmt::format("{} ({})", notice->text, notice->detail);
    EXPECT_THAT(said, testing::HasSubstr(std::string{text}));
    return said;
}

void ExpectNoFaults(HeadlessRuntime& runtime) {
    for (const std::string& fault : runtime.TakeFaults()) ADD_FAILURE() << "unexpected fault: " << fault;
    while (const std::optional<Notice> notice = TakeNotice())
        ADD_FAILURE() << "unexpected notice: " << notice->text;
    if (const std::optional<std::string> reason = HaltReason())
        ADD_FAILURE() << "unexpected halt: " << *reason;
}

}  // namespace engine
