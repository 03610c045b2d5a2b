#pragma once

#include <string_view>
#include <vector>

#include "pieces/blocks/symbol_base.h"

namespace Korvane::Vardelle {

/// One of the four parts of a block of two by two cells. The main part, at the lower left, draws the block
/// and takes the blows of all four. When no part has a layer left, the block sets off a wave and goes.
class BlockSymbolBase : public SymbolBase {
public:
    void OnHit() override;

    bool Matchable() const override { return false; }
    bool Movable() const override { return false; }
    bool Destroyable() const override { return layer > 0; }
    bool NeighborDestroyable() const override { return false; }

    /// The middle of the block in the world. Ask the main part.
    Vec3 Center() const;

    /// The layers left on this part.
    int layer;

    // Linked by the board.
    bool isMain = false;
    Ref<BlockSymbolBase> mainNode;
    /// On the main part: all four.
    std::vector<Ref<BlockSymbolBase>> symbols;

protected:
    /// `drawing` is the path of the block's template.
    BlockSymbolBase(int layers, std::string_view drawing) : layer(layers), drawing(drawing) {}

    /// The effect of the layer with that number going.
    virtual std::string LayerEffect(int number) const = 0;
    /// A part has lost its last layer; `container` is its quarter of the drawing.
    virtual void OnPartCleared(SceneObject& /*container*/) {}
    /// Starts the wave and shows the burst. Gives the seconds until the parts go.
    virtual float Burst() = 0;

    /// Hides a child of the drawing, and gives where it stood.
    Vec3 Hide(std::string_view path) const;

private:
    void OnStart() override;
    void ProcessHit(BlockSymbolBase& part);
    void Destroy();

    std::string_view drawing;
    Ref<SceneObject> symbolObject;
    bool destroying = false;
};

/// A block with two layers to a part.
class CakeSymbol final : public BlockSymbolBase {
public:
    CakeSymbol();

private:
    std::string LayerEffect(int number) const override;
    void OnPartCleared(SceneObject& container) override;
    float Burst() override;
};

/// A block with five layers to a part.
class FiveLayerBombSymbol final : public BlockSymbolBase {
public:
    FiveLayerBombSymbol();

private:
    std::string LayerEffect(int number) const override;
    float Burst() override;
};

}  // namespace Korvane::Vardelle
