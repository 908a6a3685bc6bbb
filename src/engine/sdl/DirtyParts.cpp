/*
 * Reduces a list of rectangles to a few that still cover them. joinParts drops empty ones, merges
 * pairs whose bounds cost no extra area until no pair qualifies, then merges the cheapest pairs
 * until the limit is met.
 */
#include "engine/sdl/DirtyParts.h"

#include <algorithm>
#include <limits>

namespace bellacove::engine::sdl {
namespace {

double area(const RectF& r) {
    return static_cast<double>(r.w) * r.h;
}

RectF bounds(const RectF& a, const RectF& b) {
    float x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
    float x1 = std::max(a.x + a.w, b.x + b.w), y1 = std::max(a.y + a.h, b.y + b.h);
    return {x0, y0, x1 - x0, y1 - y0};
}

// The pixels joining two adds to drawing both apart (their overlap is drawn once less).
double growth(const RectF& a, const RectF& b) {
    // For two 10x10 squares shifted by 5 in x, the bounds are 150, less 100 twice, plus the
    // overlap of 50: joining adds 0.
    return area(bounds(a, b)) - area(a) - area(b) + area(a.intersection(b));
}

}  // namespace

std::vector<RectF> joinParts(std::vector<RectF> parts, size_t most) {
    // The negated tests also drop a rectangle whose size is NaN.
    std::erase_if(parts, [](const RectF& r) { return !(r.w > 0) || !(r.h > 0); });
    // With a limit of 0 the last loop would go on at a single part, where there is no pair left to
    // join.
    most = std::max<size_t>(most, 1);
    // Joining two changes their bounds, which may then take in a third: until none is left.
    for (bool joined = true; joined;) {
        joined = false;
        for (size_t i = 0; i < parts.size() && !joined; ++i)
            for (size_t j = i + 1; j < parts.size() && !joined; ++j)
                if (area(bounds(parts[i], parts[j])) <= area(parts[i]) + area(parts[j])) {
                    // Two 10x10 squares side by side join, 200 against 200; a gap of 2 makes the
                    // bounds 220 and keeps them apart.
                    parts[i] = bounds(parts[i], parts[j]);
                    parts.erase(parts.begin() + static_cast<std::ptrdiff_t>(j));
                    joined = true;
                }
    }
    while (parts.size() > most) {
        size_t bi = 0, bj = 1;
        double least = std::numeric_limits<double>::infinity();
        for (size_t i = 0; i < parts.size(); ++i)
            for (size_t j = i + 1; j < parts.size(); ++j)
                if (double g = growth(parts[i], parts[j]); g < least) {
                    least = g;
                    bi = i;
                    bj = j;
                }
        parts[bi] = bounds(parts[bi], parts[bj]);
        parts.erase(parts.begin() + static_cast<std::ptrdiff_t>(bj));
    }
    return parts;
}

double partsArea(const std::vector<RectF>& parts) {
    double total = 0;
    for (const RectF& r : parts) total += area(r);
    return total;
}

}  // namespace bellacove::engine::sdl
