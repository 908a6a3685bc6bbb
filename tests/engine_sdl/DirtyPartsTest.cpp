// The parts drawn again cover every place that changed, in few rectangles that waste few
// pixels.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/sdl/DirtyParts.h"

namespace bellacove::engine::sdl {
namespace {

bool inside(const RectF& in, const RectF& out) {
    return in.x >= out.x && in.y >= out.y && in.x + in.w <= out.x + out.w &&
           in.y + in.h <= out.y + out.h;
}

TEST(DirtyPartsTest, JoinsOnlyWhatCostsNoMorePixelsUntilTooManyRemain) {
    struct Case {
        std::string name;
        std::vector<RectF> changed;
        size_t most;
        std::vector<RectF> parts;
    };
    const std::vector<Case> cases = {
        {"nothing", {}, 6, {}},
        {"empty ones dropped", {{5, 5, 0, 10}, {1, 1, 2, 2}, {3, 3, 4, 0}}, 6, {{1, 1, 2, 2}}},
        // A guest's twelve layers, each at the same place: one part.
        {"the same place many times",
         std::vector<RectF>(12, {10, 20, 30, 40}),
         6,
         {{10, 20, 30, 40}}},
        {"one inside another", {{0, 0, 100, 100}, {10, 10, 5, 5}}, 6, {{0, 0, 100, 100}}},
        {"a picture's old and new places, overlapping most",
         {{0, 0, 10, 10}, {2, 0, 10, 10}},
         6,
         {{0, 0, 12, 10}}},
        // Two guests at opposite corners: their bounds would be the whole screen.
        {"far apart stay apart",
         {{0, 0, 10, 10}, {990, 990, 10, 10}},
         6,
         {{0, 0, 10, 10}, {990, 990, 10, 10}}},
        // A third joins the two that joined: the new bounds take it in.
        {"a join that takes in a third",
         {{0, 0, 10, 10}, {10, 0, 10, 10}, {0, 10, 20, 10}},
         6,
         {{0, 0, 20, 20}}},
        {"too many: the nearest two join first",
         {{0, 0, 10, 10}, {12, 0, 10, 10}, {500, 500, 10, 10}},
         2,
         {{0, 0, 22, 10}, {500, 500, 10, 10}}},
    };
    for (const Case& c : cases) {
        std::vector<RectF> parts = joinParts(c.changed, c.most);
        EXPECT_EQ(parts, c.parts) << c.name;
        EXPECT_LE(parts.size(), c.most) << c.name;
        for (const RectF& r : c.changed) {
            if (!(r.w > 0) || !(r.h > 0)) continue;
            bool covered = false;
            for (const RectF& p : parts) covered = covered || inside(r, p);
            EXPECT_TRUE(covered) << c.name;
        }
    }
}

TEST(DirtyPartsTest, ManyScatteredChangesEndInTheMostAllowed) {
    std::vector<RectF> changed;
    for (int i = 0; i < 40; ++i)
        changed.push_back(
            {static_cast<float>(i % 8) * 130, static_cast<float>(i / 8) * 380, 20, 20});
    std::vector<RectF> parts = joinParts(changed, 6);
    EXPECT_EQ(parts.size(), 6u);
    for (const RectF& r : changed) {
        bool covered = false;
        for (const RectF& p : parts) covered = covered || inside(r, p);
        EXPECT_TRUE(covered);
    }
    EXPECT_DOUBLE_EQ(partsArea({{0, 0, 10, 10}, {5, 5, 10, 2}}), 120);
}

}  // namespace
}  // namespace bellacove::engine::sdl
