// Putting a point that lies on an object back onto that object, as a drag and an animation step do.
#pragma once

class Position;

class PointOnHost {
public:
    // Puts the document point p, which lies on the object its first parent names, back onto that
    // object from where it is now, and rewrites the object's parameter for it; a point a path step
    // had left off its host (Position::LeftHost) is on it again. False, changing nothing, when the
    // host is missing or cannot take the point.
    static bool Move(Position& p);
};
