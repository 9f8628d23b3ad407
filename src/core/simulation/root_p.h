// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The one root finder of the simulation and the exact design: the caller's steps (Newton's,
// the secant's, or any other) kept inside a bracket of a sign change, one stopping rule, and
// a result that says whether it stopped by that rule or at the step cap.
//
// The contract of FindRoot(x, bracket, tolerance, step):
//
//   step(x, bracket, f, next) evaluates f(x) into f and proposes the next point into next
//   (bracket.with(x, f) is the bracket the proposal will be kept in); it returns false to
//   abandon the search (FindRoot then returns x, not converged).
//
//   Each step, in this order:
//     1. a closed bracket no wider than the tolerance at x ends the search: x, converged;
//     2. past tolerance.maxSteps evaluations the search ends: x, not converged;
//     3. f(x) is evaluated; |f| <= tolerance.residual ends the search: x, converged;
//     4. x becomes the bracket's end of its sign (f < 0: neg, f > 0: pos);
//     5. a proposal no further from x than the tolerance at x ends the search, converged:
//        the proposal if it is inside the bracket, else x;
//     6. a proposal outside a closed bracket (or not a number) is replaced by the bracket's
//        midpoint; while the bracket is open on one side the proposal is kept as it is (the
//        caller keeps it finite, or abandons);
//     7. x moves to the proposal; a move no larger than the tolerance at the old x ends the
//        search: the new x, converged.
//   The tolerance at x is tolerance.absolute + tolerance.relative·|x|. iterations counts the
//   evaluations of f.
//
// Examples, f(x) = x² − 2 with Newton's proposal next = x − f/(2x) (ExampleNewton below):
//
//   FindRoot(1, {0, 2}, {.relative = 1e-15, .maxSteps = 50}, ExampleNewton)
//     -> 1.4142135623730949, converged, 6 iterations (one ulp below the double nearest
//        sqrt(2): the fixed point of Newton's step in rounding)
//   FindRoot(1, {0, 2}, {.relative = 1e-15, .maxSteps = 2}, ExampleNewton)
//     -> 17/12 (the proposal from 1.5), not converged, 2 iterations
//   FindRoot(1, {0, 2}, {.residual = 0.5, .maxSteps = 50}, ExampleNewton)
//     -> 1.5 (|f(1)| = 1 is over the residual, |f(1.5)| = 0.25 is not), converged, 2 iterations
//   FindRoot(1.45, {1.4, 1.5}, {.absolute = 0.2, .maxSteps = 50}, ExampleNewton)
//     -> 1.45, converged, 0 iterations (the bracket is within the tolerance already)
//   FindRoot(0.1, {0, 2}, {.relative = 1e-15, .maxSteps = 2}, ExampleNewton)
//     -> 1.4773809523809525, not converged, 2 iterations: the proposal from 0.1, 10.05, leaves
//        the bracket {0.1, 2}, so the second point is its midpoint 1.05
//   FindRoot(3, {}, {.relative = 1e-15, .maxSteps = 50}, ExampleNewton)
//     -> 1.4142135623730951, converged, 7 iterations (an open bracket keeps every proposal)
//   The same as the first, with a step that abandons at its third call
//     -> 17/12 (the point it was asked about), not converged, 3 iterations
//   FindRoot(1.4142135623730951, {0, 2}, {.relative = 1e-15, .maxSteps = 50}, ExampleNewton)
//     -> 1.4142135623730949, converged, 1 iteration (the proposal, one ulp away)
//   The same with a step that proposes x itself, as Newton's does where f(x) is rounding
//     -> 1.4142135623730951, converged, 1 iteration (x is the bracket's end: not halved)
#include <cmath>

namespace zelmarith::simulation {

// Two points where f has opposite signs; NaN where none is known yet (an open bracket).
struct RootBracket {
    double neg = NAN;  // f < 0 here
    double pos = NAN;  // f > 0 here

    bool closed() const { return !std::isnan(neg) && !std::isnan(pos); }
    bool contains(double x) const { return neg < pos ? x > neg && x < pos : x > pos && x < neg; }
    double width() const { return std::abs(pos - neg); }
    double mid() const { return 0.5 * (neg + pos); }
    // With x, where f(x) = f, as the end of its sign.
    RootBracket with(double x, double f) const
    {
        RootBracket b = *this;
        (f < 0 ? b.neg : b.pos) = x;
        return b;
    }
};

struct RootTolerance {
    double absolute = 0;  // on x: a move or a bracket within absolute + relative·|x| is done
    double relative = 0;
    double residual = 0;  // |f(x)| within this is a root
    int maxSteps = 100;   // evaluations of f at most
};

struct RootResult {
    double x = NAN;
    int iterations = 0;  // evaluations of f
    bool converged = false;
};

template <class Step>
RootResult FindRoot(double x, RootBracket bracket, const RootTolerance& tol, Step&& step)
{
    RootResult r;
    r.x = x;
    for (;;) {
        if (bracket.closed() && bracket.width() <= tol.absolute + tol.relative * std::abs(x)) {
            r.converged = true;
            return r;
        }
        if (r.iterations >= tol.maxSteps)
            return r;
        double f = NAN, next = NAN;
        ++r.iterations;
        if (!step(x, static_cast<const RootBracket&>(bracket), f, next))
            return r;
        if (std::abs(f) <= tol.residual) {
            r.converged = true;
            return r;
        }
        bracket = bracket.with(x, f);
        const double within = tol.absolute + tol.relative * std::abs(x);
        const bool inside = !bracket.closed() || bracket.contains(next);
        if (std::abs(next - x) <= within) {
            // x is an end of the bracket now: a proposal of no move at all is outside it,
            // and halving there would walk away from a root already found
            if (inside)
                x = next;
            r.x = x;
            r.converged = true;
            return r;
        }
        if (!inside)
            next = bracket.mid();
        const bool small = std::abs(next - x) <= within;
        x = next;
        r.x = x;
        if (small) {
            r.converged = true;
            return r;
        }
    }
}

// The examples' step: Newton's method on x² − 2.
inline bool ExampleNewton(double x, const RootBracket&, double& f, double& next)
{
    f = x * x - 2;
    next = x - f / (2 * x);
    return true;
}

}  // namespace zelmarith::simulation
