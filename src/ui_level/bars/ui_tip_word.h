#pragma once

#include "shell/prelude.h"

namespace engine {
class Image;
}  // namespace engine

namespace Korvane::Vardelle {

/// The words that pop up over the board.
class UITipWord final : public Component {
public:
    /// Shows the effect at `path` for `delayTime` seconds, with its sound. A word that comes soon after
    /// another, or after the level's start, is dropped; only that of bonus time always shows.
    void ShowWordEffect(std::string_view path, float delayTime);
    /// Shows the picture at `wordPath` for a moment, unless one is showing.
    void Show(std::string_view wordPath);

    Ref<SceneObject> currentWordObject;

private:
    void OnCreate() override;

    Ref<Image> imageWord;
    double lastPlayWordTime = 0;
};

}  // namespace Korvane::Vardelle
