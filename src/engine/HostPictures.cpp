// The pictures of a scene at the sizes its layout gives them, for a renderer to prepare.
#include <algorithm>
#include <string>
#include <unordered_map>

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
    // One request a picture, at the largest size anything shows it; what is shown now first,
    // then what most hidden elements share (a panel's card and veil before one panel's icon).
    std::unordered_map<std::string, size_t> at;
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
            auto [it, added] = at.emplace(s->path, out.size());
            if (added) {
                out.push_back({s->path, {r.w, r.h}});
                uses.push_back(1);
                continue;
            }
            ++uses[it->second - base];
            Vec2& size = out[it->second].size;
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
    auto it = builders_.find(name);
    if (it == builders_.end()) return {};
    Scene scene(*this, name);
    bool wasBuilding = building_;
    building_ = true;
    it->second(scene);
    building_ = wasBuilding;
    float scale = scene.canvasScaler().scaleFor(screen_);
    layoutInterface(scene.canvas(), {0, 0, screen_.x / scale, screen_.y / scale}, scale, false,
                    nullptr);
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
