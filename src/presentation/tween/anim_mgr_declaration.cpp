#include "presentation/tween/anim_mgr.h"

namespace Tessark {
namespace {

/// Declares an operation without its trailing callback, and with one that must be a function.
template <auto kStart, class... A>
void DeclareBothForms(Class<AnimMgr>& c, std::string_view name) {
  c.Method(name, [](AnimMgr& self, A... arguments) { (self.*kStart)(arguments..., nullptr); });
  c.Method(name, [](AnimMgr& self, A... arguments, LuaFunction& cb_func) {
    (self.*kStart)(arguments..., Share(cb_func));
  });
}

/// The same for a path, whose callback stands before its options.
template <auto kStart>
void DeclareBothPathForms(Class<AnimMgr>& c, std::string_view name) {
  c.Method(name, [](AnimMgr& self, Transform& trans, const AnimMgr::Path& path, float time,
                    Ease ease, PathType type, PathMode mode, int resolution) {
    return (self.*kStart)(trans, path, time, ease, nullptr, type, mode, resolution);
  });
  c.Method(name, [](AnimMgr& self, Transform& trans, const AnimMgr::Path& path, float time,
                    Ease ease, LuaFunction& cb_func, PathType type, PathMode mode, int resolution) {
    return (self.*kStart)(trans, path, time, ease, Share(cb_func), type, mode, resolution);
  });
}

void DeclareStarts(Class<AnimMgr>& c) {
  using T = AnimMgr;
  using UI::Text;
  DeclareBothForms<&T::JumpTo, Transform&, Vector3, float, int, float, bool, Ease>(c, "JumpTo");
  DeclareBothForms<&T::MoveTo, Transform&, Vector3, float, Ease>(c, "MoveTo");
  DeclareBothForms<&T::LocalMoveTo, Transform&, Vector3, float, Ease>(c, "LocalMoveTo");
  DeclareBothPathForms<&T::MovePath>(c, "MovePath");
  DeclareBothPathForms<&T::LocalMovePath>(c, "LocalMovePath");
  c.Method<&T::LocalMovePathOnWaypointChange>("LocalMovePathOnWaypointChange");
  DeclareBothForms<&T::ScaleTo, Transform&, Vector3, float, Ease>(c, "ScaleTo");
  c.Method<&T::PunchScaleTo>("PunchScaleTo");
  DeclareBothForms<&T::RotationTo, Transform&, Quaternion, float, Ease>(c, "RotationTo");
  DeclareBothForms<&T::SpinTo, Transform&, Vector3, float, Ease, RotateMode>(c, "SpinTo");
  DeclareBothForms<&T::AroundTo, Transform&, Vector3, Vector3, float, float, Ease>(c, "AroundTo");
  DeclareBothForms<&T::NumberTo, Text&, float, float, float, Ease>(c, "NumberTo");
  c.Method<&T::JustNumberTo>("JustNumberTo");
  DeclareBothForms<&T::ImageColorTo, UI::Image&, Color, float, Ease>(c, "ImageColorTo");
  DeclareBothForms<&T::TextColorTo, Text&, Color, float, Ease>(c, "TextColorTo");
  DeclareBothForms<&T::TextTo, Text&, const std::string&, float, Ease>(c, "TextTo");
}

void DeclareStops(Class<AnimMgr>& c) {
  using T = AnimMgr;
  c.Method<&T::StopMoveTo>("StopMoveTo");
  c.Method<&T::StopScaleTo>("StopScaleTo");
  c.Method<&T::StopRotationTo>("StopRotationTo");
  c.Method<&T::StopSpinTo>("StopSpinTo");
  c.Method<&T::StopAroundTo>("StopAroundTo");
  c.Method<&T::StopMoveAnim>("StopMoveAnim");
  c.Method<&T::StopRotationAnim>("StopRotationAnim");
  c.Method<Pick<UI::Text&, bool>(&T::StopNumberTo)>("StopNumberTo");
  c.Method<Pick<int, bool>(&T::StopNumberTo)>("StopNumberTo");
  c.Method<&T::StopImageColorTo>("StopImageColorTo");
  c.Method<&T::StopTextColorTo>("StopTextColorTo");
  c.Method<&T::StopTextTo>("StopTextTo");
}

}  // namespace

void AnimMgr::Declare(Class<AnimMgr>& c) {
  using T = AnimMgr;
  c.Name("AnimMgr").Base<ScriptComponent>();
  DeclareStarts(c);
  DeclareStops(c);
  c.Method<&T::CleanAll>("CleanAll");
  c.Method<&T::PlayAnim>("PlayAnim");
  c.Method<Pick<Transform&, bool>(&T::SetUpdate)>("SetUpdate");
  c.Method<Pick<UI::Text&, bool>(&T::SetUpdate)>("SetUpdate");
  c.Method<Pick<UI::Image&, bool>(&T::SetUpdate)>("SetUpdate");
  c.Method<&T::SetTimeScale>("SetTimeScale");
  c.Field<&T::rotation_list>("rotation_list", kScripted);
  c.Field<&T::around_list>("around_list", kScripted);
  c.Field<&T::spin_list>("spin_list", kScripted);
  c.Field<&T::scale_list>("scale_list", kScripted);
  c.Field<&T::move_list>("move_list", kScripted);
  c.Field<&T::number_list>("number_list", kScripted);
  c.Field<&T::image_color_list>("image_color_list", kScripted);
  c.Field<&T::text_color_list>("text_color_list", kScripted);
  c.Field<&T::text_list>("text_list", kScripted);
  c.Field<&T::just_number_list>("just_number_list", kScripted);
}

}  // namespace Tessark
