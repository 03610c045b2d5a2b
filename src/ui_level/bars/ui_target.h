#pragma once

#include <vector>

#include "shell/prelude.h"

namespace engine {
class CanvasGroup;
class Text;
}  // namespace engine

namespace Korvane::Vardelle {

class Board;
struct GameTarget;

/// The panel of the level's targets, each with the count still to collect or a tick. A target is known by
/// its address in the board's own level record.
class UITarget final : public Component {
public:
    static constexpr std::string_view kRowPath = "Prefabs/UI/TargetItem";

    /// Builds the rows.
    void Init();
    /// Shows the live amount of every target.
    void UpdateTargetAmount();
    /// One icon of `target` has landed. The row counts these apart from the live amount.
    void UpdateTargetAmount(const GameTarget& target);
    /// Where the target's icons land; for a target with no row, that is the first row.
    Vec3 GetTargetItemPosition(const GameTarget& wantTarget) const;
    /// Fades the panel out.
    void Hide() { hide = true; }

    // Set by the scene.
    Ref<Board> board;
    Ref<CanvasGroup> canvasGroup;

private:
    struct Row {
        const GameTarget* target;
        Ref<SceneObject> object;
        Ref<Text> text;
        /// The number in `text`, and the icons that have yet to land.
        int shown;
        int awaited;

        void Show(int count);
        void Complete() const;
    };

    void Update() override;

    std::vector<Row> targetItems;
    bool hide = false;
};

}  // namespace Korvane::Vardelle
