// Bringing what is built on an animation's points up to date after one of its steps, through the
// document's one re-derivation (document/DerivationOrder).
#pragma once

class CAnimation;

class AnimationSweep {
public:
    // Everything built on the animation's collected points and on the objects bound to it, placed
    // again once, parents first. Shows nothing, pushes nothing, draws nothing.
    static void Run(const CAnimation& animation);
    // After a player's steps: slot 0 of the loci that trace, then every curve and graph sampled again
    // (parameters may have moved) with everything built on them.
    static void AfterSteps();
    // Every translation, rotation and scaling standing at step 0 collects its points again where
    // they stand: a point moved while its player stood at step 0 starts the run from there, as the
    // document's text read back does.
    static void CollectAtStepZero();
};
