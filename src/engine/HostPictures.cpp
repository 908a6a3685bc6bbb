// The pictures of a scene at the sizes its layout gives them, for a renderer to prepare.
#include <algorithm>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/Host.h"

namespace bellacove::engine {
namespace {

void walk(Element& e, bool shown, std::vector<std::pair<const Element*, bool>>& out) {
    if (e.destroyed()) return;
    shown = shown && e.activeSelf();
    out.emplace_back(&e, shown);
    for (const auto& child : e.children()) walk(*child, shown, out);
}

}  // namespace

void Host::preparePictures(std::vector<PictureRequest> pictures) {
    if (preparer_ && !pictures.empty()) preparer_(std::move(pictures));
}

void Host::collectPictures(Scene& scene, std::vector<PictureRequest>& out) {
    std::vector<std::pair<const Element*, bool>> elements;
    walk(scene.world(), true, elements);
    walk(scene.canvas(), true, elements);
    // One request a picture and size class, at the largest size of the class: a raster serves
    // sizes down to half its own, so a guest's layer drawn small and the same layer drawn
    // large in a hidden panel are two rasters, and asking only for the large one would make
    // the small one as well, at its first draw. What is shown now comes first, then what most
    // hidden elements share (a panel's card and veil before one panel's icon).
    std::unordered_map<std::string, std::vector<size_t>> at;
    size_t base = out.size();
    size_t firstHidden = std::string::npos;
    std::vector<int> uses;
    for (bool shownPass : {true, false})
        for (auto [e, shown] : elements) {
            const Sprite* s = e->spritePart();
            if (shown != shownPass || !s || s->path.empty()) continue;
            RectF r = spriteRect(*s, e->screenRect);
            if (!(r.w > 0) || !(r.h > 0)) continue;
            if (!shownPass && firstHidden == std::string::npos) firstHidden = out.size();
            std::vector<size_t>& requests = at[s->path];
            auto same = std::find_if(requests.begin(), requests.end(), [&](size_t i) {
                const Vec2& size = out[i].size;
                return std::max(size.x, r.w) <= 2 * std::min(size.x, r.w) &&
                       std::max(size.y, r.h) <= 2 * std::min(size.y, r.h);
            });
            if (same == requests.end()) {
                requests.push_back(out.size());
                out.push_back({s->path, {r.w, r.h}});
                uses.push_back(1);
                continue;
            }
            ++uses[*same - base];
            Vec2& size = out[*same].size;
            size = {std::max(size.x, r.w), std::max(size.y, r.h)};
        }
    if (firstHidden == std::string::npos) return;
    std::vector<size_t> order(out.size() - firstHidden);
    for (size_t i = 0; i < order.size(); ++i) order[i] = firstHidden + i;
    std::stable_sort(order.begin(), order.end(),
                     [&](size_t a, size_t b) { return uses[a - base] > uses[b - base]; });
    std::vector<PictureRequest> hidden;
    for (size_t i : order) hidden.push_back(std::move(out[i]));
    std::move(hidden.begin(), hidden.end(), out.begin() + static_cast<long>(firstHidden));
}

std::vector<PictureRequest> Host::scenePictures(const std::string& name) {
    if (!buildAhead(name)) return {};
    return aheadPictures();
}

std::vector<PictureRequest> Host::aheadPictures() {
    if (!ahead_) return {};
    Scene& scene = *ahead_;
    // Laid out as layoutTree() will: a scene's canvas spans the game's area, not the screen.
    Vec2 area = gameArea();
    float scale = scene.canvasScaler().scaleFor(area);
    layoutInterface(scene.canvas(), {0, 0, area.x / scale, area.y / scale}, scale, false, nullptr);
    layoutWorld(scene.world(), {0, 0}, {1, 1}, scene.camera(), false);
    std::vector<PictureRequest> out;
    collectPictures(scene, out);
    return out;
}

std::vector<PictureRequest> Host::livePictures() {
    layout();
    std::vector<PictureRequest> out;
    if (scene_) collectPictures(*scene_, out);
    collectPictures(*persistent_, out);
    return out;
}

}  // namespace bellacove::engine
