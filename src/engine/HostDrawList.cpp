// The draw list of a frame: the world by depth, then the interface by drawing order, with the
// tweens' motion applied to what is drawn (never to the layout).
#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/DrawOrder.h"
#include "engine/Host.h"

namespace bellacove::engine {
namespace {

// How the tweens of an element and of its ancestors move what it draws: each scales about the
// centre of the element that carries it (so a popping card's children scale with the card),
// offsets, rotates and fades.
struct Motion {
    RectF rect;
    float scale = 1;  ///< accumulated, for font sizes
    float rotation = 0;
    float opacity = 1;
};

Motion motionOf(const Element& e, float pixelScale) {
    Motion m{e.screenRect};
    for (const Element* at = &e; at; at = at->parent()) {
        const Animation* a = at->animationPart();
        if (!a || a->tween == Tween::None) continue;
        float period = a->period > 0 ? a->period : 1;
        float phase = a->time / period;
        float wave = std::sin(phase * 6.2831853f);
        Vec2 offset;
        float scale = 1;
        switch (a->tween) {
            case Tween::Bob:
                // In whole pixels: a slow bob moves a pixel every few frames, and the frames
                // between draw the same, so the window keeps them instead of drawing them again.
                offset.y += std::round(wave * a->amplitude * pixelScale);
                break;
            case Tween::Pulse: {
                scale = 1 + 0.05f * a->amplitude * wave;
                // Its width in whole pixels, as a bob's offset: a small badge's pulse changes
                // its size a few times a cycle, not every frame.
                float w = at->screenRect.w;
                if (w >= 1) scale = std::round(w * scale) / w;
                break;
            }
            case Tween::Pop: {
                float t = std::min(phase, 1.f);
                scale = t < 1 ? 0.6f + 0.4f * t + 0.25f * std::sin(t * 3.14159f) : 1;
                break;
            }
            case Tween::Swing:
                m.rotation += wave * a->amplitude;
                break;
            case Tween::Spin:
                m.rotation += phase * 360.f;
                break;
            case Tween::Blink:
                m.opacity *= 0.55f + 0.45f * (0.5f + 0.5f * wave);
                break;
            case Tween::FadeIn:
                m.opacity *= std::min(phase, 1.f);
                break;
            case Tween::FadeOut:
                m.opacity *= 1 - std::min(phase, 1.f);
                break;
            case Tween::None:
                break;
        }
        if (scale != 1 || offset.x != 0 || offset.y != 0) {
            Vec2 c = at->screenRect.center();
            RectF& r = m.rect;
            r = {c.x + (r.x - c.x) * scale + offset.x, c.y + (r.y - c.y) * scale + offset.y,
                 r.w * scale, r.h * scale};
            m.scale *= scale;
        }
    }
    return m;
}

// The lists that clip e, as drawn this frame (they move with their own tweens).
std::optional<RectF> clipOf(const Element& e, float pixelScale) {
    std::optional<RectF> clip;
    for (const Element* c = e.clippedBy; c; c = c->clippedBy) {
        RectF r = motionOf(*c, pixelScale).rect;
        clip = clip ? clip->intersection(r) : r;
    }
    return clip;
}

}  // namespace

RectF Host::spriteRect(const Sprite& s, RectF r) {
    if (s.preserveAspect)
        if (auto native = resources_.imageSize(s.path); native && native->x > 0 && native->y > 0) {
            float k = std::min(r.w / native->x, r.h / native->y);
            Vec2 c = r.center();
            r = {c.x - native->x * k / 2, c.y - native->y * k / 2, native->x * k, native->y * k};
        }
    return r;
}

std::vector<Element*> Host::interfaceDrawOrder(std::vector<WorldItem>* amongWorld) {
    std::vector<Layered> items;
    for (Scene* s : {scene_.get(), persistent_.get()}) {
        if (!s) continue;
        size_t base = items.size();
        collectInterface(s->canvas(), 0, items, amongWorld);
        for (size_t i = base; i < items.size(); ++i) items[i].sequence = i;
    }
    std::stable_sort(items.begin(), items.end(), [](const Layered& a, const Layered& b) {
        return a.order != b.order ? a.order < b.order : a.sequence < b.sequence;
    });
    std::vector<Element*> out;
    out.reserve(items.size());
    for (auto& i : items) out.push_back(i.element);
    return out;
}

std::vector<WorldItem> Host::worldDrawOrder(std::vector<WorldItem> among) {
    std::vector<WorldItem> world;
    if (worldShown())
        for (Scene* s : {scene_.get(), persistent_.get()})
            if (s) collectWorld(s->world(), 0, world);
    for (WorldItem& w : among) {
        w.sequence = world.size();
        world.push_back(w);
    }
    // A smaller z is nearer the camera, so it is drawn later.
    std::stable_sort(world.begin(), world.end(), [](const WorldItem& a, const WorldItem& b) {
        return a.z != b.z ? a.z > b.z : a.sequence < b.sequence;
    });
    return world;
}

DrawList Host::buildDrawList() {
    layout();
    DrawList list;
    list.width = static_cast<int>(screen_.x);
    list.height = static_cast<int>(screen_.y);
    list.background = scene_ ? scene_->camera().background : Color{0, 0, 0, 1};
    float uiScale = canvasScale();
    float ppu = scene_ ? scene_->camera().pixelsPerUnit(gameArea()) : 100;

    auto emit = [&](Element& e, float pixelScale, float fontScale) {
        Motion m = motionOf(e, pixelScale);
        std::optional<RectF> clip = clipOf(e, pixelScale);
        // What a list has scrolled out of view costs a bound check and nothing more.
        if (clip && !clip->intersects(m.rect)) return;
        if (const Sprite* s = e.spritePart(); s && !s->path.empty() && s->tint.a > 0) {
            RectF r = spriteRect(*s, m.rect);
            Color tint = s->tint;
            if (const Button* b = e.buttonPart(); b && &e == pressed_ && b->pressable)
                tint = {tint.r * b->pressedTint.r, tint.g * b->pressedTint.g,
                        tint.b * b->pressedTint.b, tint.a};
            tint.a *= m.opacity;
            Vec2 rest = m.scale > 0 ? Vec2{r.w / m.scale, r.h / m.scale} : Vec2{r.w, r.h};
            list.commands.push_back(
                DrawSprite{s->path, r, tint, e.transform().rotation + m.rotation, clip, rest});
        }
        if (const Text* t = e.textPart()) {
            std::string shown = t->text;
            if (const TextInput* in = e.textInputPart()) {
                shown = escapeRichText(in->text);
                // What the IME composes is letters too, never markup.
                if (&e == focused_) shown += escapeRichText(composition_) + "|";
                if (in->text.empty() && &e != focused_) shown = in->placeholder;
            }
            if (!shown.empty()) {
                float scale = fontScale * m.scale;
                list.commands.push_back(
                    DrawText{parseRichText(shown, t->color), m.rect, t->fontSize * scale, t->align,
                             t->wrap, t->shrinkToFit, t->bold, t->outline, m.opacity, clip,
                             t->language.empty() ? textLanguage_ : t->language,
                             t->minFontSize * scale, t->sizeGroup, &e, m.scale});
            }
        }
    };

    std::vector<WorldItem> among;
    std::vector<Element*> interface = interfaceDrawOrder(worldShown() ? &among : nullptr);
    for (auto& w : worldDrawOrder(std::move(among)))
        w.interface ? emit(*w.element, uiScale, uiScale) : emit(*w.element, ppu, ppu / 100.f);
    for (Element* e : interface) emit(*e, uiScale, uiScale);
    return list;
}
}  // namespace bellacove::engine
