#include "engine/render/triangles/draw_list.h"

#include "engine/render/sprites/page.h"
#include "engine/render/sprites/sprite.h"
#include "engine/render/triangles/polygon.h"

namespace engine {
namespace {

/// In pixels. Below this, skipping the blend saves less than the batch of its own costs.
constexpr float kLeastOpaqueArea = 128 * 128;
/// The filter reads two by two texels. With many more than that to a pixel, a picture turns grainy.
constexpr float kMostTexelsPerPixel = 2.8f;
/// Alphas closer than this to 0 or 1 round to it.
constexpr float kAlphaStep = 0.5f / 255;
/// How many batches back a draw looks for one of its source, so that a long list costs no more than a short
/// one for each of its draws.
constexpr std::size_t kBatchesLookedBack = 48;

std::array<Vec2, 4> CornersOf(Rect rect) {
    return {rect.min, {rect.max.x, rect.min.y}, rect.max, {rect.min.x, rect.max.y}};
}

Rect Intersection(Rect a, Rect b) {
    return {glm::max(a.min, b.min), glm::min(a.max, b.max)};
}

bool Overlap(Rect a, Rect b) {
    const Vec2 shared = Intersection(a, b).Size();
    return shared.x > 0 && shared.y > 0;
}

Pixel ToPixel(Color color, Blend blend) {
    const float alpha = Clamp01(color.a);
    const auto channel = [alpha](float value) {
        // NOLINTNEXTLINE(bugprone-incorrect-roundings): never negative, and this runs for every vertex.
        return static_cast<std::uint8_t>(Clamp01(value) * alpha * 255 + 0.5f);
    };
    return {channel(color.r), channel(color.g), channel(color.b), channel(blend == Blend::Additive ? 0 : 1)};
}

/// Whether the corners are those of `rect`, give or take rounding.
bool Fills(std::span<const Vertex> corners, Rect rect) {
    return std::ranges::all_of(CornersOf(rect), [&](Vec2 wanted) {
        return std::ranges::any_of(
            corners, [&](const Vertex& corner) { return glm::distance(corner.position, wanted) < 0.1f; });
    });
}

}  // namespace

void DrawList::Begin(Rect newView, Vec2i pixels) {
    view = newView;
    screenSize = pixels;
    batchCount = 0;
    covered = false;
    SetState({});
}

Vec2 DrawList::WorldToPixels(Vec2 world) const {
    return Vec2{world.x - view.min.x, view.max.y - world.y} / view.Size() * screenSize;
}

void DrawList::SetState(const State& value) {
    const State wanted = value;
    SetTransform(wanted.transform);
    SetMaterial(wanted.material);
    SetBlend(wanted.blend);
    state.clip.reset();
    bounds = {{}, screenSize};
    if (wanted.clip) ClipTo(*wanted.clip);
}

void DrawList::SetTransform(const Mat4& localToWorld) {
    state.transform = localToWorld;
    const Vec2 scale = Vec2{1, -1} * screenSize / view.Size();
    origin = WorldToPixels(Vec2{localToWorld[3]});
    axisX = Vec2{localToWorld[0]} * scale;
    axisY = Vec2{localToWorld[1]} * scale;
}

void DrawList::SetMaterial(const Material* material) {
    state.material = material;
    state.blend = material ? material->blend : Blend::Normal;
    mask.reset();
    if (!material || !material->Has("_yMax")) return;

    const float top = material->GetFloat("_yMin"), bottom = material->GetFloat("_yMax");
    mask = {top - material->GetFloat("_yRangeTop"), top, bottom,
            bottom + material->GetFloat("_yRangeBottom")};
    for (float& edge : *mask) edge *= screenSize.y;
}

void DrawList::ClipTo(Rect world) {
    state.clip = state.clip ? Intersection(*state.clip, world) : world;
    bounds = Intersection(
        bounds, {WorldToPixels({world.min.x, world.max.y}), WorldToPixels({world.max.x, world.min.y})});
}

float DrawList::PixelsPerUnit() const {
    return std::max(glm::length(axisX), glm::length(axisY));
}

bool DrawList::IsVisible(Rect rect) const {
    const Vec2 half = glm::abs(rect.Size()) / 2.0f;
    const Vec2 reach = glm::abs(axisX) * half.x + glm::abs(axisY) * half.y;
    return Overlap(Rect::Around(ToPixels(rect.Center()), 2.0f * reach), bounds);
}

void DrawList::Add(const Sprite* sprite, Rect rect, Color color) {
    AddInked(sprite, rect, color, HalvingsFor(sprite, rect.Size()));
}

void DrawList::AddInked(const Sprite* sprite, Rect rect, Color color, int halvings) {
    const Rect part = sprite ? sprite->inked : Rect{{0, 0}, {1, 1}};
    const Rect inked{rect.min + part.min * rect.Size(), rect.min + part.max * rect.Size()};
    AddQuad(sprite, part, CornersOf(inked), color, halvings);
}

// It goes by the side that is shrunk less, so that a squeezed picture is not blurred along the other.
int DrawList::HalvingsFor(const Sprite* sprite, Vec2 size) const {
    if (!sprite || !sprite->page) return 0;
    const Vec2 pixels = glm::abs(size) * Vec2{glm::length(axisX), glm::length(axisY)};
    Vec2 texels = glm::abs(sprite->uv.Size()) * Vec2{sprite->page->Size()};
    int halvings = 0;
    while (halvings < Page::kMostHalvings &&
           glm::all(glm::greaterThan(texels, pixels * kMostTexelsPerPixel))) {
        texels /= 2;
        ++halvings;
    }
    return halvings;
}

void DrawList::AddQuad(const Sprite* sprite, const std::array<Vec2, 4>& corners, Color color) {
    AddQuad(sprite, {{0, 0}, {1, 1}}, corners, color);
}

void DrawList::AddPart(const Sprite* sprite, Rect part, Rect rect, Color color) {
    AddQuad(sprite, part, CornersOf(rect), color);
}

void DrawList::AddQuad(const Sprite* sprite, Rect part, const std::array<Vec2, 4>& corners, Color color,
                       int halvings) {
    const auto uvs = CornersOf(sprite ? Rect{sprite->Uv(part.min), sprite->Uv(part.max)} : Rect{});
    std::array<Vertex, 4> quad;
    for (std::size_t index = 0; index < quad.size(); ++index) {
        quad[index] = {corners[index], uvs[index], color};
    }
    AddPolygon(sprite ? Source{sprite->page, halvings, sprite->opaque} : Source{.opaque = true}, quad);
}

void DrawList::AddPolygon(Page* page, std::span<const Vertex> corners) {
    AddPolygon(Source{page}, corners);
}

void DrawList::AddPolygon(Source source, std::span<const Vertex> corners) {
    if (std::ranges::all_of(corners, [](const Vertex& corner) { return corner.color.a < kAlphaStep; })) {
        return;
    }

    Polygon polygon{corners};
    for (Vertex& corner : polygon.Corners()) corner.position = ToPixels(corner.position);
    const Rect extent = BoundsOf(polygon.Corners());
    if (!Overlap(extent, bounds)) return;
    if (Intersection(extent, bounds) != extent) polygon.KeepWithin(bounds);

    const Vec2 size = extent.Size();
    const auto isSolid = [](const Vertex& corner) { return corner.color.a > 1 - kAlphaStep; };
    source.opaque = source.opaque && !mask && size.x * size.y >= kLeastOpaqueArea &&
                    state.blend == Blend::Normal && std::ranges::all_of(corners, isSolid);
    if (mask) return AddMasked(source, polygon.Corners());
    Emit(source, polygon.Corners());
}

// Alpha runs evenly only within a band, so a polygon is cut where the bands meet.
void DrawList::AddMasked(Source source, std::span<const Vertex> corners) {
    constexpr MaskEdges kAlphas{0, 1, 1, 0};
    for (std::size_t band = 0; band + 1 < mask->size(); ++band) {
        const float top = (*mask)[band], bottom = (*mask)[band + 1];
        if (bottom <= top) continue;
        Polygon part{corners};
        part.Keep({0, top}, {0, 1});
        part.Keep({0, bottom}, {0, -1});
        for (Vertex& corner : part.Corners()) {
            corner.color.a *=
                Lerp(kAlphas[band], kAlphas[band + 1], (corner.position.y - top) / (bottom - top));
        }
        Emit(source, part.Corners());
    }
}

void DrawList::Emit(Source source, std::span<const Vertex> corners) {
    if (corners.size() < 3) return;
    if (source.opaque && Fills(corners, {{}, screenSize})) {
        batchCount = 0;
        covered = true;
    }

    // The device refuses a whole batch for one texture coordinate that rounding took past the page's edge.
    const auto convert = [this](const Vertex& corner) {
        return ScreenVertex{corner.position, glm::clamp(corner.uv, 0.0f, 1.0f),
                            ToPixel(corner.color, state.blend)};
    };
    Rect area{corners[0].position, corners[0].position};
    for (const Vertex& corner : corners) {
        area.min = glm::min(area.min, corner.position);
        area.max = glm::max(area.max, corner.position);
    }

    std::vector<ScreenVertex>& out = BatchFor(source, area).vertices;
    const ScreenVertex hub = convert(corners[0]);
    ScreenVertex last = convert(corners[1]);
    for (const Vertex& corner : corners.subspan(2)) {
        out.push_back(hub);
        out.push_back(last);
        last = out.emplace_back(convert(corner));
    }
}

// Only what covers the same pixels must keep its order: a pixel is drawn by the triangles whose corners
// surround its centre, so those whose bounds merely touch share none.
DrawList::Batch& DrawList::BatchFor(Source source, Rect area) {
    if (batchCount > 0 && batches[batchCount - 1].source == source) {
        Rect& run = batches[batchCount - 1].parts.back();
        run = {glm::min(run.min, area.min), glm::max(run.max, area.max)};
        return batches[batchCount - 1];
    }
    const std::size_t stop = batchCount > kBatchesLookedBack ? batchCount - kBatchesLookedBack : 0;
    for (std::size_t index = batchCount; index-- > stop;) {
        Batch& batch = batches[index];
        if (batch.source == source) {
            batch.parts.push_back(area);
            return batch;
        }
        if (std::ranges::any_of(batch.parts, [area](Rect part) { return Overlap(part, area); })) break;
    }

    if (batchCount == batches.size()) batches.emplace_back();
    Batch& batch = batches[batchCount++];
    batch.source = source;
    batch.vertices.clear();
    batch.parts.assign(1, area);
    return batch;
}

}  // namespace engine
