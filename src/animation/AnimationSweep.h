// Bringing what is built on an animation's points up to date after one of its steps.
#pragma once

class CAnimation;

class AnimationSweep {
public:
    // The constructions' passes in order (perpendicular, image and parallel lines, constructed
    // points, transformed circles, arcs and polygons, bisectors, intersection and tangent points),
    // then the points lying on every figure that is bound to the animation, turns about its centre
    // or is defined by one of its collected points, again until no point moves. Shows nothing,
    // pushes nothing, draws nothing.
    static void Run(const CAnimation& animation);
    // After a player's steps: slot 0 of the loci that trace, curves and surfaces sampled again
    // (parameters may have moved), then every surface built on other objects and every
    // intersecting line.
    static void AfterSteps();
    // Every translation, rotation and scaling standing at step 0 collects its points again where
    // they stand: a point moved while its player stood at step 0 starts the run from there, as the
    // document's text read back does.
    static void CollectAtStepZero();
};
