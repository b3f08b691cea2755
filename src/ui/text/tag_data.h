#pragma once

#include <optional>
#include <string>

#include "core/engine.h"

namespace Tessark {

/// One "<m=...>" tag of a `MixText`: a placeholder, or a link once `link` is set. Positions are
/// measured from the lower left corner of the text's rectangle.
class TagData : public HostObject {
 public:
  int Id = 1;
  /// How many quads a link's text makes; less than 1 counts as 1.
  int Length = 0;
  /// What takes the tag's place in the shown text.
  std::string PopulateText;
  std::string param_str;
  Vector3 StartPosition;
  float Width;
  float Height;
  int Size;
  /// Whether its first quad was drawn in the last mesh pass.
  bool Valid = false;
  std::string link;
  int _startIndex = 0;
  /// A link's rectangle on each of its lines: (min x, min y, max x, max y).
  std::optional<List<Vector4>> boundList;

  TagData(std::string param, int size);

  int64_t endIndex() const { return int64_t{_startIndex} + Length; }
  int QuadCount() const { return link.empty() ? 1 : std::max(Length, 1); }

  void SetStartIndex(int index) { _startIndex = index; }
  /// Stores it three units lower.
  void SetStartPosition(const Vector3& position);
  void SetValid(bool valid) { Valid = valid; }
  void AddBound(const Vector4& bound);
  void ClearBound();

  static void Declare(Class<TagData>& c);
};

}  // namespace Tessark
