// The Animation menu's commands: a new player, and the openers of the animation dialogs (modeless,
// one at a time; opening records no undo snapshot, OK does).
#pragma once

#include <string>

namespace AnimationCommands {

inline constexpr const char* kTranslationForm = "TranslationAnimationDialog";
inline constexpr const char* kRotationForm = "RotationAnimationDialog";
inline constexpr const char* kScalingForm = "ScalingAnimationDialog";
inline constexpr const char* kParameterForm = "ParameterDialog";
inline constexpr const char* kDynamicPointForm = "DynamicPointDialog";
inline constexpr const char* kColoringForm = "ColoringDialog";
inline constexpr const char* kLocusForm = "LocusDialog";

// "Animation Player": a stopped player at the note cursor, back and forth, 40 steps in 4 s, with its
// timer; one undo snapshot; the cursor moves 5 percent down. Returns the player's ID.
std::string NewPlayer();

// "Translation Animation", "Rotating Animation", "Scaling Animation": set gAniType and show the
// dialog for a new animation.
void Translation();
void Rotation();
void Scaling();
// "Parameter..." of the Measurement menu: the same for a new parameter.
void Parameter();
// "Dynamic Point Animation", "Coloring Animation": the same for their dialogs.
void DynamicPoint();
void Coloring();
// "Add a Locus": sets gAniType to the locus dialog's kind and shows it; an edit in progress stays.
void Locus();

}  // namespace AnimationCommands
