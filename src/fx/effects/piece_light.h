#pragma once

#include "shell/prelude.h"

namespace Korvane::Vardelle {

/// The light of each colour of piece, in their order.
inline constexpr Color kPieceLights[] = {Color::Hex(0xff4560), Color::Hex(0x5ee23c), Color::Hex(0x3db8ff),
                                         Color::Hex(0xffc61a), Color::Hex(0xc560ff), Color::Hex(0xe6e0ff)};

/// Tints a white effect, if there is one, with the light of a piece's colour, counted from 1.
void TintLikePiece(Ref<SceneObject> effect, int color);

}  // namespace Korvane::Vardelle
