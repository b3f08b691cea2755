/*
 * Carries display hints for a field as plain data that is set at construction and then only read.
 * The first constructor fills the members common to all; the other three delegate to it and then
 * set their own extras in the body. Whatever a constructor does not mention keeps its in-class
 * default.
 */
#pragma once

#include <string>
#include <utility>

#include "core/engine.h"

namespace Tessark {

/// Tells an authoring inspector how to show a field; nothing reads it at run time.
class ToolTipsAttribute {
 public:
  // `enum_type` is kept as a bare pointer, so the type must outlive the attribute; the other
  // constructors pass null for it.
  ToolTipsAttribute(std::string tip_text, std::string alias_name, std::string dependent_property,
                    const Type* enum_type, bool override_draw, bool dev_only)
      : _tip_text_(std::move(tip_text)),
        _dependent_property_(std::move(dependent_property)),
        _alias_name_(std::move(alias_name)),
        _enum_type_(enum_type),
        _dev_only_(dev_only),
        _override_default_draw_(override_draw) {}

  // The only constructor with seven arguments; the others take six and are told apart by argument
  // types. The bounds are stored as given.
  ToolTipsAttribute(std::string tip_text, float min, float max, std::string alias_name,
                    std::string dependent_property, bool override_draw, bool dev_only)
      : ToolTipsAttribute(std::move(tip_text), std::move(alias_name), std::move(dependent_property),
                          nullptr, override_draw, dev_only) {
    _min_ = min;
    _max_ = max;
    _has_range_ = true;
  }

  // Exactly bool, since a text literal would rather become one than a string.
  ToolTipsAttribute(std::string tip_text, std::same_as<bool> auto allow_scene_objects,
                    std::string alias_name, std::string dependent_property, bool override_draw,
                    bool dev_only)
      : ToolTipsAttribute(std::move(tip_text), std::move(alias_name), std::move(dependent_property),
                          nullptr, override_draw, dev_only) {
    _allow_scene_objects_ = allow_scene_objects;
    // Records that a choice was made, so an explicit false differs from no choice at all.
    _is_scene_object_override_ = true;
  }

  // A bool in third place, after the alias, selects this constructor; a bool in second place
  // selects the one above.
  ToolTipsAttribute(std::string tip_text, std::string alias_name,
                    std::same_as<bool> auto treat_as_layer, std::string dependent_property,
                    bool override_draw, bool dev_only)
      : ToolTipsAttribute(std::move(tip_text), std::move(alias_name), std::move(dependent_property),
                          nullptr, override_draw, dev_only) {
    _treat_as_layer_ = treat_as_layer;
  }

  const std::string& TipText() const { return _tip_text_; }
  const std::string& DependentProperty() const { return _dependent_property_; }
  float Min() const { return _min_; }
  float Max() const { return _max_; }
  bool HasRange() const { return _has_range_; }
  const std::string& AliasName() const { return _alias_name_; }
  const Type* EnumType() const { return _enum_type_; }
  bool DevOnly() const { return _dev_only_; }
  bool IsSceneObjectOverride() const { return _is_scene_object_override_; }
  bool AllowSceneObjects() const { return _allow_scene_objects_; }
  bool TreatAsLayer() const { return _treat_as_layer_; }
  bool OverrideDefaultDraw() const { return _override_default_draw_; }

 private:
  std::string _tip_text_;
  std::string _dependent_property_;
  float _min_ = 0;
  float _max_ = 0;
  // Needed because `_min_` and `_max_` are 0 by default, which could also be a real range.
  bool _has_range_ = false;
  std::string _alias_name_;
  const Type* _enum_type_;
  // This member, `_enum_type_` and `_override_default_draw_` have no default, so a new constructor
  // must delegate or set them itself.
  bool _dev_only_;
  bool _allow_scene_objects_ = false;
  bool _is_scene_object_override_ = false;
  bool _treat_as_layer_ = false;
  bool _override_default_draw_;
};

/// Marks a field as read-only in an authoring inspector.
struct ReadOnlyAttribute {};

}  // namespace Tessark
