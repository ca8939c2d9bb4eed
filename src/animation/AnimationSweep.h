// Bringing what is built on an animation's points up to date after one of its steps.
#pragma once

class CAnimation;

class AnimationSweep {
public:
    // The constructions' passes in order (perpendicular, image and parallel lines, constructed
    // points, transformed circles, arcs and polygons, bisectors, intersection and tangent points),
    // then the points lying on every figure that is bound to the animation, turns about its centre
    // or is defined by one of its collected points. Shows nothing, pushes nothing, draws nothing.
    static void Run(const CAnimation& animation);
    // After a player's steps: curves and surfaces sampled again (parameters may have moved), then
    // every surface built on other objects and every intersecting line. Leaves the document settled.
    static void AfterSteps();
};
