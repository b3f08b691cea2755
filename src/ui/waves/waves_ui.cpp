/*
 * Cuts a graphic's quads into a grid of cells and shifts the grid's vertices along sine waves.
 * Each update advances the phase and marks the vertices dirty; ModifyMesh displaces the stored
 * grid and hands it over in place of the graphic's own mesh. The grid is built once, from the
 * first mesh that has quads, and vertexPosList keeps its resting positions index for index with
 * vertexList. Displace relies on that pairing.
 */
#include "ui/waves/waves_ui.h"

namespace Tessark {
namespace {

constexpr size_t kStreamVerticesPerQuad = 6;

/// A finer grid than this, over the whole graphic, is made coarser.
constexpr float kMostCells = 1 << 16;

/// How much the left and bottom edges move, and the right and top ones.
struct Edges {
  // In low, x is the left edge and y the bottom one; in high, x is the right edge and y the top. 1
  // moves an edge by the whole wave, 0 holds it still.
  Vector2 low;
  Vector2 high;
};

/// In the order of `enumWavesDirection`.
constexpr std::array<Edges, 8> kEdges{{{{0, 0}, {0, 0}},
                                       {{0, 0}, {0, 1}},
                                       {{0, 1}, {0, 0}},
                                       {{0, 1}, {0, 1}},
                                       {{1, 0}, {0, 0}},
                                       {{0, 0}, {1, 0}},
                                       {{1, 0}, {1, 0}},
                                       {{1, 1}, {1, 1}}}};

}  // namespace

void WavesUI::OnUpdate() {
  // Summed up frame by frame, so a new speed changes the rate without a jump in the phase.
  time += Time::delta_time() * speed;
  SetVerticesDirty();
}

void WavesUI::ModifyMesh(UI::VertexBuffer& vh) {
  if (vertexList.empty()) {
    vertexList = vh.GetTriangleStream();
    tessellateGraphic(vertexList);
    for (const UI::Vertex& vertex : vertexList) vertexPosList.push_back(vertex.position);
  }
  Displace(UI::RectTransform::Of(object()).rect());
  vh.Clear();
  vh.AddTriangleStream(vertexList);
}

void WavesUI::ChangeWaveDirection(int wave) {
  // The bound keeps the index into kEdges valid: -1 and 8 leave the direction as it was.
  if (wave >= 0 && wave < std::ssize(kEdges)) waveDirection = static_cast<enumWavesDirection>(wave);
}

void WavesUI::Displace(const Rect& rect) {
  const bool has_area = rect.width != 0 && rect.height != 0;
  // Without an area, place below divides by zero; edges of all zeros skip both axes, so it goes
  // unused.
  const Edges edges = has_area ? kEdges[static_cast<size_t>(waveDirection)] : Edges();
  const float phase_change =
      moveDirection == enumMoveDirection::MoveToLeft ? wavesDistance : -wavesDistance;
  // A vertex's place is read from where the last frame left it. With an amplitude as large as the
  // rectangle that would feed on itself without bound.
  const auto from_rest =
      glm::greaterThanEqual(Vector2(std::abs(wavesHeight)), glm::abs(rect.size()));
  for (size_t i = 0; i < vertexList.size(); ++i) {
    Vector3& position = vertexList[i].position;
    const Vector2 rest = vertexPosList[i];
    // Chosen per axis: in a rectangle 200 by 8 with a wave height of 10, y is read from rest and x
    // from the last frame.
    const Vector2 place = (glm::mix(Vector2(position), rest, from_rest) - rect.min()) / rect.size();
    Vector2 shift;
    for (int axis = 0; axis < 2; ++axis) {
      if (edges.low[axis] == 0 && edges.high[axis] == 0) continue;
      // Unclamped, since the last frame may have moved a vertex past the edge. With WavesTop, a
      // wave height of 10 and a phase change of 10, the place (0.25, 0.5) gives a y shift of 5 *
      // sin(time + 2.5).
      const float weight = LerpUnclamped(edges.low[axis], edges.high[axis], place[axis]);
      shift[axis] = weight * wavesHeight * std::sin(time + place[1 - axis] * phase_change);
    }
    position = {IsFinite(shift) ? rest + shift : rest, position.z};
  }
}

void WavesUI::tessellateGraphic(std::vector<UI::Vertex>& verts) const {
  const std::vector<UI::Vertex> source = std::exchange(verts, {});
  const size_t quads = source.size() / kStreamVerticesPerQuad;
  for (size_t i = 0; i < quads; ++i) {
    const UI::Vertex* first = &source[i * kStreamVerticesPerQuad];
    // Vertices 3 and 5 of the six repeat 2 and 0, so these are the corners bottom left, top left,
    // top right and bottom right. The quads share the budget: four get 16384 cells each.
    tessellateQuad({first[0], first[1], first[2], first[4]}, kMostCells / static_cast<float>(quads),
                   verts);
  }
}

void WavesUI::tessellateQuad(const Quad& quad, float most_cells,
                             std::vector<UI::Vertex>& verts) const {
  // The length of one cell: at a resolution of 10 it is 10, so an edge of 35 gets 4 cells.
  const float unit = 100 / resolution;
  const auto cells_along = [&](const UI::Vertex& a, const UI::Vertex& b) {
    const float cells = std::min(std::ceil(Distance(a.position, b.position) / unit), most_cells);
    // Also turns 0 and NaN into one cell, as for an edge without length.
    return cells > 1 ? cells : 1;
  };
  Vector2 cells(cells_along(quad[1], quad[2]), cells_along(quad[0], quad[1]));
  // Against a budget of 65536, 512 by 512 cells are scaled by 0.5 to 256 by 256. Rounding up keeps
  // at least one cell each way and can end slightly over the budget.
  if (cells.x * cells.y > most_cells)
    cells = glm::ceil(cells * std::sqrt(most_cells / (cells.x * cells.y)));
  for (float column = 0; column < cells.x; ++column) {
    for (float row = 0; row < cells.y; ++row) {
      for (const Vector2& corner : {Vector2(0, 0), {0, 1}, {1, 1}, {1, 1}, {1, 0}, {0, 0}}) {
        // Neighbouring cells work out a shared corner from the same sum, so no gap opens between
        // them: of 20 columns, 3 + 1 and 4 + 0 both give 0.2.
        const Vector2 at = (Vector2(column, row) + corner) / cells;
        verts.push_back(uiVertexBerp(quad[0], quad[1], quad[2], quad[3], at.x, at.y));
      }
    }
  }
}

UI::Vertex WavesUI::uiVertexBerp(const UI::Vertex& bottomLeft, const UI::Vertex& topLeft,
                                 const UI::Vertex& topRight, const UI::Vertex& bottomRight,
                                 float xTime, float yTime) {
  return uiVertexLerp(uiVertexLerp(bottomLeft, bottomRight, xTime),
                      uiVertexLerp(topLeft, topRight, xTime), yTime);
}

UI::Vertex WavesUI::uiVertexLerp(const UI::Vertex& a, const UI::Vertex& b, float time) {
  return {.position = Lerp(a.position, b.position, time),
          .normal = Lerp(a.normal, b.normal, time),
          .tangent = {Lerp(Vector3(a.tangent), Vector3(b.tangent), time), 0},
          .color = Pixel::From(Lerp(a.color.ToColor(), b.color.ToColor(), time)),
          .uv0 = Lerp(a.uv0, b.uv0, time),
          .uv1 = Lerp(a.uv1, b.uv1, time)};
}

void Declare(Enum<WavesUI::enumMoveDirection>& e) {
  using enum WavesUI::enumMoveDirection;
  e.Name("Tessark.WavesUI.enumMoveDirection");
  e.Value("MoveToLeft", MoveToLeft);
  e.Value("MoveToRight", MoveToRight);
}

void Declare(Enum<WavesUI::enumWavesDirection>& e) {
  using enum WavesUI::enumWavesDirection;
  e.Name("Tessark.WavesUI.enumWavesDirection");
  e.Value("NONE", NONE);
  e.Value("WavesTop", WavesTop);
  e.Value("WavesBottom", WavesBottom);
  e.Value("WavesTopAndBottom", WavesTopAndBottom);
  e.Value("WavesLeft", WavesLeft);
  e.Value("WavesRight", WavesRight);
  e.Value("WavesLeftAndRight", WavesLeftAndRight);
  e.Value("WavesAll", WavesAll);
}

void WavesUI::Declare(Class<WavesUI>& c) {
  using T = WavesUI;
  c.Name("Tessark.WavesUI").Base<UI::MeshModifier>();
  c.Field<&T::speed>("speed");
  c.Field<&T::resolution>("resolution");
  c.Field<&T::moveDirection>("moveDirection");
  c.Field<&T::waveDirection>("waveDirection");
  c.Field<&T::wavesHeight>("wavesHeight");
  c.Field<&T::wavesDistance>("wavesDistance");
  c.Field<&T::wavesOffset>("wavesOffset");
  c.Method<&T::ModifyMesh>("ModifyMesh");
  c.Method<&T::ModifyFinishedMesh>("ModifyMesh");
  c.Method<Pick<int>(&T::ChangeWaveDirection)>("ChangeWaveDirection");
  c.Method<Pick<enumWavesDirection>(&T::ChangeWaveDirection)>("ChangeWaveDirection");
}

}  // namespace Tessark
