// The largest counts a user may ask a sampling or an export for, one per field, chosen from what a
// count costs: the dialogs refuse a larger number and the record readers raise a read error for it,
// both with the message made here.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace StepBounds {

// A 2D function curve's steps of x or u: four rows of samples, their vertices and the analyses,
// about 330 bytes a step with every analysis shown (33 MB and a fifth of a second at the bound).
inline constexpr int32_t kCurveSteps = 100000;
// A space curve's steps: one row of samples and its vertices, linear in the steps.
inline constexpr int32_t kSpaceCurveSteps = 100000;
// A surface's steps each way (also the turns of a surface of rotation): the grid holds
// (steps + 1)^2 nodes at about 800 bytes a node with its mesh, normals and colours (72 MB and half
// a second at the bound).
inline constexpr int32_t kSurfaceSteps = 300;
// An implicit surface's steps of its third variable: with both others at their largest the lattice
// holds 301 x 301 x 101 nodes, about 260 MB and a second and a half with its triangles.
inline constexpr int32_t kImplicitDepthSteps = 100;
// The frames of a video export: each a bitmap file of the canvas (6 MB at 1920 x 1080) waiting on
// disk, and again in an uncompressed video.
inline constexpr int32_t kVideoFrames = 1000;
// A player's steps of one run: every locus on the player keeps a trace point per step, written in
// its record, and each step runs every animation of the player. A document holding more is read
// with this many, and the user told.
inline constexpr int32_t kPlayerSteps = 1000;

// "<field> must not be larger than <largest>."
std::string Refusal(std::string_view field, int32_t largest);

// Raises the reader's error for a field past its largest value, with the refusal as its text.
void Require(int32_t value, int32_t largest, std::string_view field);

}  // namespace StepBounds
