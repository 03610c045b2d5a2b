#pragma once

#include "engine/render/renderers/renderer.h"
#include "shell/prelude.h"

namespace Korvane::Vardelle {

/// Keeps its object's renderer at one sorting order, whoever else sets it.
class RenderOrderSetting final : public Component {
public:
    int order = 0;

    void Update() override { Object().Get<Renderer>()->sortingOrder = order; }
};

}  // namespace Korvane::Vardelle
