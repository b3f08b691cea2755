#pragma once

#include <array>
#include <vector>

#include "core/engine.h"
#include "platform/ui/graphics/mesh_modifier.h"

namespace Tessark {

/// Cuts the quads of its graphic into a grid, once, and moves the grid along sine waves.
class WavesUI : public UI::MeshModifier {
 public:
  /// Which way the waves run.
  enum class enumMoveDirection { MoveToLeft, MoveToRight };
  /// Which edges of the graphic wave.
  enum class enumWavesDirection {
    NONE,
    WavesTop,
    WavesBottom,
    WavesTopAndBottom,
    WavesLeft,
    WavesRight,
    WavesLeftAndRight,
    WavesAll
  };

  /// Phase per second.
  float speed = 1;
  /// Cells per 100 units of an edge.
  float resolution = 10;
  /// Which way the waves run.
  enumMoveDirection moveDirection = enumMoveDirection::MoveToLeft;
  /// The edges that ripple.
  enumWavesDirection waveDirection = enumWavesDirection::WavesTop;
  /// How far the edges rise and fall, in units of the graphic.
  float wavesHeight = 10;
  /// The change of phase across the whole graphic.
  float wavesDistance = 10;
  /// The phase at the start.
  float wavesOffset = 0;

  /// Cuts the graphic's quads into the grid and moves it along the waves.
  void ModifyMesh(UI::VertexBuffer& vh) override;

  void ChangeWaveDirection(enumWavesDirection direction) { waveDirection = direction; }
  /// Ignores a number that names no direction.
  void ChangeWaveDirection(int wave);

  static UI::Vertex uiVertexBerp(const UI::Vertex& bottomLeft, const UI::Vertex& topLeft,
                                 const UI::Vertex& topRight, const UI::Vertex& bottomRight,
                                 float xTime, float yTime);
  static UI::Vertex uiVertexLerp(const UI::Vertex& a, const UI::Vertex& b, float time);

  static void Declare(Class<WavesUI>& c);

 private:
  using Quad = std::array<UI::Vertex, 4>;

  void OnStart() override { time = wavesOffset; }
  void OnUpdate() override;

  /// Replaces a triangle stream of quads with that of their cells.
  void tessellateGraphic(std::vector<UI::Vertex>& verts) const;
  void tessellateQuad(const Quad& quad, float most_cells, std::vector<UI::Vertex>& verts) const;
  void Displace(const Rect& rect);

  /// The grid as a triangle stream, and where each of its vertices rests.
  std::vector<UI::Vertex> vertexList;
  std::vector<Vector3> vertexPosList;
  float time = 0;
};

void Declare(Enum<WavesUI::enumMoveDirection>& e);
void Declare(Enum<WavesUI::enumWavesDirection>& e);

}  // namespace Tessark
