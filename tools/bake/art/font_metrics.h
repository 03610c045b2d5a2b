#pragma once

#include <filesystem>

namespace bake {

/// Writes the table by which the engine lays text out with no font library at hand
/// (engine/render/text/font_metrics.h has its format).
void WriteFontMetrics(const std::filesystem::path& mainFont, const std::filesystem::path& fallbackFont,
                      const std::filesystem::path& table);

}  // namespace bake
