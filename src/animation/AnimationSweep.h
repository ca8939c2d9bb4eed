// Bringing what is built on an animation's points up to date after one of its steps, through the
// document's one re-derivation (document/DerivationOrder).
#pragma once

class CAnimation;

class AnimationSweep {
public:
    // Everything built on the animation's collected points and on the objects bound to it, placed
    // again once, parents first; at step 0 also the intersection and tangent points it kept. Shows
    // nothing, pushes nothing, draws nothing.
    static void Run(const CAnimation& animation);
    // After a player's steps: slot 0 of the loci that trace, then every curve and graph sampled again
    // (parameters may have moved) with everything built on them.
    static void AfterSteps();
    // The end of a tick or a seek: AfterSteps, and where the run leaves the points on curves. Reaching
    // step 0 the points on curves stand where the run left step 0 (or an edit since put them), and the
    // loci start where a reading of the text starts them.
    static void AfterTickOrSeek();
    // Every note, curve and graph computed and sampled again, with the derived surfaces and lines
    // and everything built on them: what a parameter's value reaches. Slot 0 of the loci is left.
    static void Resample();
    // A point a path step left off its host that no animation off step 0 drives any more goes back
    // onto its host first. Every animation collects its points as a reading of the document's text would: first each
    // translation, rotation and scaling standing at step 0 where its points stand with every animation
    // standing off step 0 put there (a point moved while its player stood at step 0 starts the run from
    // there, a place another player's run gave it does not), a point on a path moved by hand at step 0
    // where it stands, a colouring at step 0 colouring again what was coloured by hand; then every
    // animation but a point on a path again from the objects it names now, each point at its place in
    // the text (its step-0 place). So a delete, a new lying point or a moved point leaves them as the
    // text reads back. A point on a curve an edit moved off step 0 starts from where it stands; a point
    // driven along a path that step 0 puts elsewhere than its start (its host changed) starts there.
    static void CollectAsRead();
};
