#pragma once

#include "core/engine.h"
#include "platform/render/camera_callbacks.h"

namespace Tessark {

/// Turns its object, which needs a renderer, to each camera that is about to draw it.
class EffectBillboard : public ScriptComponent, public WillDrawListener {
 public:
  /// `Vertical` turns only about the vertical axis.
  enum class BillboardType { Normal, Vertical };

  BillboardType type_ = BillboardType::Normal;
  /// Euler angles to turn by afterwards.
  Vector3 offset_;

  static void Declare(Class<EffectBillboard>& c);

 private:
  void OnWillDraw(Camera& camera) override;
};

void Declare(Enum<EffectBillboard::BillboardType>& e);

}  // namespace Tessark
