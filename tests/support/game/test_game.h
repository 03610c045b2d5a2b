#pragma once

#include "shell/prelude.h"
#include "support/engine/test_engine.h"

namespace Korvane::Vardelle {

/// The real game with no window. A fault that the test does not ask for fails it.
class TestGame : public TestEngine {
public:
    explicit TestGame(HeadlessOptions options = {});
};

}  // namespace Korvane::Vardelle
