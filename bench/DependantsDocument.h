// The benchmark document of the drag and animation benchmarks: a free point A at the origin with n
// dependent objects, half middle points between A and random free points, half segments from A to them;
// and the player of 40 steps that translates an object by (3, 2).
#pragma once

#include <cstdint>
#include <memory>
#include <string>

class CFunCurve;
class CPlayer;
class Position;

namespace DependantsDocument {

// Resets the document, makes a 2D view and fills it; returns A's ID. The free points are the same
// for every call (fixed seed).
std::string Make(int dependants);

// Records on the point that the line lineID is built on it, as its end pos (1 or 2).
void LinkToLine(Position& point, const std::string& lineID, int16_t pos);

// Adds the sampled curve y = sin(x) over [-6, 6]; returns it as the document holds it.
std::shared_ptr<CFunCurve> AddSineCurve();

// Adds a player of 40 steps, with the status and run mode given, whose one animation translates the
// object movedID by (3, 2); returns the player.
std::shared_ptr<CPlayer> AddTranslationPlayer(const std::string& movedID, int32_t status, int32_t runMode);

}  // namespace DependantsDocument
