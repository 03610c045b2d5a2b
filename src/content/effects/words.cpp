#include "content/effects/effects.h"
#include "content/kit/elements.h"
#include "engine/anim/clips/clip_player.h"
#include "engine/particles/particle_system.h"
#include "engine/ui/canvas_group.h"
#include "shell/config/paths/effect_paths.h"

namespace Korvane::Vardelle::Fx {
namespace {

using namespace Kit;

/// Layout pixels for each unit that an emitter is written in.
constexpr float kPixelsPerUnit = 60;
constexpr float kLetterInterval = 0.035f;
constexpr float kLeaveSeconds = 0.25f;
/// How far the ends of a word hang below its middle.
constexpr float kArch = 16;

struct Word {
    std::string_view path;
    std::string_view text;
    float size;
    Color color, outline;
    /// When it starts to leave. Play goes on under a word of praise, so those are brief.
    float stay;
    int stars;
    /// A smaller line above it.
    std::string_view caption = {};
};

constexpr Word kWords[] = {
    {Configure::effect_amazing, "Amazing!", 68, kFoam, Color::Hex(0x0b57b8), 0.95f, 10},
    {Configure::effect_exciting, "Exciting!", 74, Color::Hex(0xffe3f6), Color::Hex(0xb81f7a), 1, 16},
    {Configure::effect_incredible, "Incredible!", 78, Color::Hex(0xffe24a), Color::Hex(0xb5380f), 1.15f, 26},
    {Configure::effect_bonustime, "Bonus Time!", 72, Color::Hex(0xffe24a), Palette::kWine, 2.9f, 30,
     "Level complete"},
    {Configure::effect_nomorematches, "Shuffling!", 64, kWhite, Palette::kNavy, 1.5f, 0, "No more matches"},
};

float WidthOf(std::string_view text, const TextStyle& style) {
    TextBlock block;
    block.Set(text, style, Rect::Around({}, {kLayoutWidth, kLayoutHeight}));
    return block.Size().x;
}

/// A letter springs up in its turn, then rides a swell that runs along the word.
Track LetterTrack(std::string target, int index, float stay) {
    constexpr float kSwellSeconds = 0.8f;
    const float start = kLetterInterval * static_cast<float>(index);
    const int swells = static_cast<int>((stay + kLeaveSeconds) / kSwellSeconds) + 1;
    return {
        .target = std::move(target),
        .y = Wave({.amplitude = 4,
                   .length = kSwellSeconds * static_cast<float>(swells),
                   .cycles = swells,
                   .phase = 1 - start * 2}),
        .scale = {{start, 0}, {start + 0.12f, 1.35f, Ease::OutQuad}, {start + 0.26f, 1, Ease::InOutSine}}};
}

/// Sets the word on an arch, each letter an object of its own, and gives the clip their tracks.
void AddLetters(SceneObject& line, const Word& word, Clip& clip) {
    const Lettering look = Outlined(word.size, word.outline, word.color);
    const float tracking = look.style.outlineWidth / 2;
    const auto edgeAfter = [&](std::size_t count) {
        return WidthOf(word.text.substr(0, count), look.style) + tracking * static_cast<float>(count);
    };
    const float halfWidth = edgeAfter(word.text.size()) / 2;

    for (std::size_t index = 0; index < word.text.size(); ++index) {
        const std::string_view letter = word.text.substr(index, 1);
        if (letter == " ") continue;
        const float x = edgeAfter(index + 1) - (WidthOf(letter, look.style) + tracking) / 2 - halfWidth;
        const float across = x / halfWidth;
        const std::string name = "Letter" + std::to_string(index);
        SceneObject& label =
            AddLabel(line, name, At(x, -kArch * across * across, 2 * word.size), letter, look).Object();
        label.SetLocalRotation(glm::angleAxis(-2 * kArch * across / halfWidth, Vec3{0, 0, 1}));
        label.SetLocalScale(0);
        clip.tracks.push_back(LetterTrack(line.Name() + "/" + name, static_cast<int>(index), word.stay));
    }
}

void AddConfetti(SceneObject& root, const Word& word) {
    SceneObject& confetti = AddGroup(root, "Confetti", At(0, 0, 1));
    confetti.SetLocalScale(kPixelsPerUnit);
    const Vec2 alongWord{4.5f, 0.3f};
    AddInterfaceParticles(confetti, After(0.1f, Over(alongWord, Bubbles(12, 1.4f))));
    if (word.stars == 0) return;
    AddInterfaceParticles(confetti, After(0.15f, Over(alongWord, Stars(word.stars, 3, Spectrum()))));
    Emitter glints = Over({6, 1.6f}, Twinkles(0, 0.2f, {kWhite, kCream}));
    glints.rate = 14;
    glints.duration = word.stay - 0.2f;
    AddInterfaceParticles(confetti, glints);
}

void BuildWord(SceneObject& root, const Word& word) {
    Place(root, At(0, 0, kLayoutWidth, 2 * word.size));
    AddConfetti(root, word);
    SceneObject& line = AddGroup(root, "Line");
    line.Add<CanvasGroup>();

    // The board is bright and busy, so the word stands on a patch of deep water.
    Image& shade = AddPlate(line, "Shade", At(0, 4, 1.3f * kLayoutWidth, 3.6f * word.size), Picture("glow"));
    shade.color = Color::Hex(0x06194d, 0.85f);
    shade.takesPointer = false;
    if (!word.caption.empty()) {
        AddLabel(line, "Caption", At(0, 0.85f * word.size, kLayoutWidth, 50), word.caption, Outlined(34));
    }

    const float gone = word.stay + kLeaveSeconds;
    Clip clip{.tracks = {{.target = "Line",
                          .y = {{word.stay, 0}, {gone, 50, Ease::InQuad}},
                          .alpha = {{0, 0}, {0.08f, 1}, {word.stay, 1}, {gone, 0}}}}};
    AddLetters(line, word, clip);
    root.Add<ClipPlayer>().AddClip("Show", std::move(clip)).autoPlay = "Show";
}

}  // namespace

void AddWords(Catalog& catalog) {
    for (const Word& word : kWords) {
        catalog.AddTemplate(word.path, [&word](SceneObject& root) { BuildWord(root, word); });
    }
}

}  // namespace Korvane::Vardelle::Fx
