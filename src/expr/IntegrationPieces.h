// The pieces of one range as the adaptive rule refines them.
#pragma once

#include "expr/IntegrationSamples.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

namespace Integration::detail {

// A piece whose error exceeds this share of its magnitude once the integral meets its accuracy holds
// what is not smooth (a jump, a kink, a domain's edge): halved on, a stretch without a value comes to light.
constexpr double kSuspect = 1e-4;

inline bool Suspect(const Piece& p) { return p.error > kSuspect * p.magnitude; }

// The pieces of one range: all made, a heap of leaves by error, the suspect leaves, and the sums.
class Pieces {
public:
    explicit Pieces(const std::vector<Piece>& first)
        : all_(first), leaves_(static_cast<int>(first.size())), firstCount_(first.size()) {
        for (size_t k = 0; k < all_.size(); ++k) {
            byError_.push_back(k);
            error_ += all_[k].error;
            magnitude_ += all_[k].magnitude;
        }
        std::make_heap(byError_.begin(), byError_.end(), LargerError{&all_});
    }

    // The error of the leaves still open, and of the pieces settled at what their samples allow.
    double Error() const { return error_; }
    double SettledError() const { return settledError_; }
    double Magnitude() const { return magnitude_; }
    int Count() const { return leaves_; }
    const Piece& operator[](size_t k) const { return all_[k]; }
    // Whether the piece is one of the first pieces, not a half of one.
    bool First(size_t k) const { return k < firstCount_; }

    // The leaf with the largest error, taken out of the heap; a suspect leaf.
    std::optional<size_t> TakeWorst() { return TakeLeaf(byError_, true); }
    std::optional<size_t> TakeSuspect() { return TakeLeaf(suspect_, false); }
    // A piece's halves in place of the piece. Each half's error is its own estimate or half the
    // difference between the piece's estimate and theirs, whichever is larger: the rule's estimate
    // alone misjudges a sharp turn, and estimates that cancel about an odd pole.
    void Split(size_t k, Piece left, Piece right) {
        const Piece piece = all_[k];
        all_[k].leaf = false;
        ++leaves_;
        const double difference = std::fabs(piece.value - left.value - right.value);
        for (Piece* half : {&left, &right}) {
            const double own = half->error;
            half->error = std::max(own, difference / 2);
            half->inherited = half->error - own;
        }
        error_ += left.error + right.error - piece.error;
        magnitude_ += left.magnitude + right.magnitude - piece.magnitude;
        for (const Piece& half : {left, right}) Push(half);
    }
    // The piece kept with the value and error given (its own estimate, or a fit at a bound).
    void Settle(size_t k, double value, double error) {
        all_[k].leaf = false;
        error_ -= all_[k].error;
        settledError_ += error;
        settledValue_ += value;
    }
    // A piece at a bound kept with the value and error of the fit up to the bound. Where the fit's point
    // lies beyond the bound (beyond), its sibling, a leaf still, drops its share of the difference its
    // parent's estimate made with the halves: that came from the pole the rule misjudged, now fitted.
    void SettleByFit(size_t k, double value, double error, bool beyond) {
        Settle(k, value, error);
        if (!beyond) return;
        const Piece& piece = all_[k];
        const auto sibling = std::find_if(all_.begin(), all_.end(), [&](const Piece& p) {
            return p.leaf && p.to - p.from == piece.to - piece.from && (p.from == piece.to || p.to == piece.from);
        });
        if (sibling == all_.end() || !(sibling->inherited > 0)) return;
        Piece relieved = *sibling;
        sibling->leaf = false;
        relieved.error -= relieved.inherited;
        error_ -= relieved.inherited;
        relieved.inherited = 0;
        Push(relieved);
    }
    // Every suspect leaf, once the accuracy is met.
    void GatherSuspects() {
        suspect_.clear();
        for (size_t k = 0; k < all_.size(); ++k)
            if (all_[k].leaf && Suspect(all_[k])) suspect_.push_back(k);
    }
    double Value() const {
        double value = settledValue_;
        for (const Piece& p : all_)
            if (p.leaf) value += p.value;
        return value;
    }

private:
    // The next leaf of the list (the top of the heap by error, where it is one), dropping the pieces no longer leaves.
    std::optional<size_t> TakeLeaf(std::vector<size_t>& list, bool heap) {
        while (!list.empty()) {
            if (heap) std::pop_heap(list.begin(), list.end(), LargerError{&all_});
            const size_t k = list.back();
            list.pop_back();
            if (all_[k].leaf) return k;
        }
        return std::nullopt;
    }
    // A new leaf, in the heap by error and among the suspects where it is one.
    void Push(const Piece& leaf) {
        all_.push_back(leaf);
        byError_.push_back(all_.size() - 1);
        std::push_heap(byError_.begin(), byError_.end(), LargerError{&all_});
        if (Suspect(leaf)) suspect_.push_back(all_.size() - 1);
    }
    struct LargerError {
        const std::vector<Piece>* all;
        bool operator()(size_t a, size_t b) const { return (*all)[a].error < (*all)[b].error; }
    };
    std::vector<Piece> all_;
    std::vector<size_t> byError_, suspect_;
    int leaves_ = 0;
    size_t firstCount_ = 0;
    double error_ = 0, magnitude_ = 0, settledValue_ = 0, settledError_ = 0;
};

}  // namespace Integration::detail
