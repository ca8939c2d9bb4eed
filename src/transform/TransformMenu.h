// The Transform menu's commands: each sets the animation kind and shows its dialog modeless, one
// instance at a time; opening records no undo snapshot (the dialog's OK does).
#pragma once

namespace TransformMenu {

inline constexpr const char* kTranslateForm = "TranslateDialog";
inline constexpr const char* kRotateForm = "RotateDialog";
inline constexpr const char* kScaleForm = "ScaleDialog";
inline constexpr const char* kMirrorForm = "MirrorDialog";

void Translation();
void Rotation();
void Scaling();
void Reflection();

}  // namespace TransformMenu
