#pragma once

#include <string>

#include "presentation/effects/animations/effect_material_anim_base.h"

namespace Tessark {

/// Hides its renderer or graphic at the end of one run, which only the message "Play" starts.
class EffectDelayKill : public EffectMaterialAnimBase {
 public:
  /// Whether the alpha runs down on the way.
  bool fade_ = false;
  std::string param_name_ = "_Color";
  bool change_ui_color_ = true;
  /// Whether the object is destroyed at the end too.
  bool destroy_go_ = false;

  void Play() override;
  void SetAnim(float time, float process) override;

  /// Undoes a kill, finished or not.
  void Reset();

  static void Declare(Class<EffectDelayKill>& c);

 private:
  void OnCreate() override { is_loop_ = auto_play_ = false; }

  bool _GetEnable() const;
  void _SetEnable(bool enable);

  ColorPlace place_;
  bool is_org_enable_ = false;
  Color org_color_;
  bool is_killing_ = false;
};

}  // namespace Tessark
