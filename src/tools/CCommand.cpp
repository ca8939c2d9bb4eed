// The plain tool interface: every operation does nothing.
#include "tools/CCommand.h"

void CCommand::RButtonDown(Position&, Position&, float, float, const Position&, const Position&) {}
void CCommand::MouseMove(Position&, Position&, float, float, const Position&, const Position&) {}
void CCommand::LButtonDown(Position&, Position&, float, float, const Position&, const Position&) {}
