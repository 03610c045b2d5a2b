#include "support/engine/test_engine.h"

namespace engine {

void ExpectFault(HeadlessRuntime& runtime, std::string_view text) {
    const std::vector<std::string> faults = runtime.TakeFaults();
    EXPECT_FALSE(faults.empty()) << "expected a fault about: " << text;
    EXPECT_THAT(faults, testing::Each(testing::HasSubstr(std::string{text})));
}

void ExpectNoFaults(HeadlessRuntime& runtime) {
    for (const std::string& fault : runtime.TakeFaults()) ADD_FAILURE() << "unexpected fault: " << fault;
}

}  // namespace engine
