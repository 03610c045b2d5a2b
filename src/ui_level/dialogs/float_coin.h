#pragma once

#include "engine/anim/ease.h"
#include "shell/prelude.h"

namespace engine {
class Text;
}  // namespace engine

namespace Korvane::Vardelle {

/// The win panel's coin badge: a number that flies out of the gift and can count up.
class FloatCoin final : public Component {
public:
    void SetNumber(int num);
    int GetCurrentNumber() const { return m_Number; }
    /// Grows from nothing on its way to `target`.
    void MoveTo();
    void NumberTo(int numTo);
    void NumberX2() { NumberTo(2 * m_Number); }

    // Set by the scene.
    Ref<SceneObject> target;
    Ease ease = Ease::OutQuad;

private:
    void OnCreate() override;

    Ref<Text> textNumber;
    int m_Number = 0;
};

}  // namespace Korvane::Vardelle
