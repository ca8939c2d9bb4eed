// The stored codes of a transformation record: what made an image (TransType) and how a
// translation is given (MoveType).
#pragma once

#include <cstdint>

enum class TransType : int32_t { Translation = 1, Rotation = 2, Scaling = 3, Reflection = 4 };

enum class MoveType : int32_t { Polar = 1, Cartesian = 2, Vector = 3 };

// The Transform menu's choice of animation kind (gAniType), which the menu's openers set.
enum class AniType : int32_t { Translation = 1, Rotation = 2, Scaling = 3 };
