#pragma once

#include <array>
#include <cstdint>

#include "window_effects/control_kind.h"

// Which extended window style gives a control of each kind its flat, thin-edged border.
namespace fx {

inline constexpr std::uint32_t kStaticEdge = 0x00020000;      // WS_EX_STATICEDGE
inline constexpr std::uint32_t kClientEdge = 0x00000200;      // WS_EX_CLIENTEDGE
inline constexpr std::uint32_t kNoParentNotify = 0x00000004;  // WS_EX_NOPARENTNOTIFY
// What a control of another kind keeps of its style: every edge and every higher bit goes.
inline constexpr std::uint32_t kKeptByOtherKinds = 0x1FF;

struct FlatBorderRule {
  ControlKind kind;
  std::uint32_t style;
};

// Looked up in this order; the first rule of the control's kind decides.
inline constexpr std::array<FlatBorderRule, 5> kFlatBorderRules{{
    {ControlKind::Button, kStaticEdge | kNoParentNotify},
    {ControlKind::CheckBox, kStaticEdge | kNoParentNotify},
    {ControlKind::Label, kStaticEdge | kNoParentNotify},
    {ControlKind::RadioButton, kStaticEdge},
    {ControlKind::Edit, kStaticEdge | kClientEdge | kNoParentNotify},
}};

// The extended style that replaces `current` on a control of kind `type`: the whole value, not
// bits to combine with the old ones.
constexpr std::uint32_t FlatBorderStyle(ControlKind kind, std::uint32_t current) {
  for (const FlatBorderRule& rule : kFlatBorderRules) {
    if (rule.kind == kind) {
      return rule.style;
    }
  }
  return current & kKeptByOtherKinds;
}

}  // namespace fx
