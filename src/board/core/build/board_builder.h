#pragma once

namespace Korvane::Vardelle {

class Board;

/// The steps that turn a board's level record into cells and pieces. Only `Board::OnEnterReadying` runs
/// them, once each: later ones read what earlier ones built.
namespace BoardBuilder {

// ground_layers.cpp: what lies under the pieces.
void GenerateNodeLayer(Board& board);
void GenerateTileLayer(Board& board);
/// The frame around the tiles.
void GenerateTileBoard(Board& board);
void GenerateBar(Board& board);
void GenerateJellyLayer(Board& board);
void GenerateFootclothLayer(Board& board);
void GenerateBearLayer(Board& board);

// passages.cpp: the ways by which pieces travel.
void GenerateRoadLayer(Board& board);
void GenerateMapExitSprite(Board& board);
void InitFromToData(Board& board);

// piece_layers.cpp: the pieces and what lies over them.
void GenerateItemLayer(Board& board);
void GenerateOilLayer(Board& board);
void GenerateLockLayer(Board& board);
void InitCakeBlock(Board& board);
void InitFiveLayerBombBlock(Board& board);
void GenerateCoveringLayer(Board& board);
/// Breaks up ready-made lines by recolouring pieces whose colour the level left to chance.
void GenerateNoMatches(Board& board);
/// Last, since the oil would be lost with a piece that is recoloured.
void GenerateMovableOil(Board& board);

}  // namespace BoardBuilder
}  // namespace Korvane::Vardelle
