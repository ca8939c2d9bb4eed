// The Animation menu's commands: a new player, and the openers of the translation, rotation and
// scaling animation dialogs (modeless, one at a time; opening records no undo snapshot, OK does).
#pragma once

#include <string>

namespace AnimationCommands {

inline constexpr const char* kTranslationForm = "TranslationAnimationDialog";
inline constexpr const char* kRotationForm = "RotationAnimationDialog";
inline constexpr const char* kScalingForm = "ScalingAnimationDialog";
inline constexpr const char* kLocusForm = "LocusDialog";

// "Animation Player": a stopped player at the note cursor, back and forth, 40 steps in 4 s, with its
// timer; one undo snapshot; the cursor moves 5 percent down. Returns the player's ID.
std::string NewPlayer();

// "Translation Animation", "Rotating Animation", "Scaling Animation": set gAniType and show the
// dialog for a new animation.
void Translation();
void Rotation();
void Scaling();
// "Add a Locus": sets gAniType to the locus dialog's kind and shows it; an edit in progress stays.
void Locus();

}  // namespace AnimationCommands
