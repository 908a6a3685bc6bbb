#pragma once
// The optional parts of an element. Each is plain data that the host reads when it lays out,
// draws and routes input; an element holds at most one of each kind.

#include <functional>
#include <string>

#include "engine/Geometry.h"

namespace bellacove::engine {

/// A picture from a resource path ("UI/Btn_Ok"), drawn at its own size or at the element's size.
struct Sprite {
    std::string path;
    Color tint = Color::white();
    bool nativeSize = false;      ///< the element takes the picture's own size
    bool preserveAspect = false;  ///< fit inside the element's rectangle, centred
};

enum class Align { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

/// Rich text (<color=#RRGGBB>...</color>) drawn inside the element's rectangle.
struct Text {
    /// The smallest size a player reads comfortably on a phone, in reference pixels: shrinking
    /// to fit stops here first, and the text check fails any text that needs less.
    static constexpr float kReadableSize = 32;

    std::string text;
    float fontSize = 48;  ///< in reference pixels (canvas) or world units * 100 (world)
    float minFontSize = kReadableSize;  ///< where shrinking to fit prefers to stop
    Color color = Color::black();
    Align align = Align::Center;
    bool wrap = true;
    bool shrinkToFit = true;  ///< shrink the font, never overflow the rectangle
    bool bold = false;
    Color outline{0, 0, 0, 0};  ///< drawn when its alpha is above 0
    std::string language;       ///< BCP 47 tag ("ja"); empty: the host's text language
    /// Texts of one group ("Shop/Description") drawn in one frame share the smallest size
    /// any of them needs, so a list's cells match; empty: sized alone.
    std::string sizeGroup;
};

/// Makes the element pressable. The press handler runs on release over the same element.
struct Button {
    bool pressable = true;
    std::function<void()> onPress;
    std::string handlerComponent;  ///< component type whose handler runs, for addressing
    std::string handlerName;       ///< e.g. "Btn_CloseGoals"
    Color pressedTint{0.85f, 0.85f, 0.85f, 1};
};

/// A single-line text field; the shown text is the element's Text part.
struct TextInput {
    std::string text;
    std::string placeholder;
    int characterLimit = 0;  ///< in characters (code points); 0 = none
    std::function<void(const std::string&)> onChanged;
    std::function<void(const std::string&)> onEndEdit;
};

enum class Tween { None, Bob, Pulse, Pop, Swing, Spin, Blink, FadeIn, FadeOut };

/// A looping motion (once only for Pop, FadeIn and FadeOut, which play again each time the
/// element is shown) applied when drawn; it never moves the layout.
struct Animation {
    Tween tween = Tween::None;
    bool playing = false;
    float time = 0;       ///< seconds into the tween; set to offset a figure's start
    float period = 1.0f;  ///< seconds per cycle
    float amplitude = 1;  ///< tween-specific strength (reference px, scale fraction, degrees)
};

/// Interface only: lays out the element's shown children one after another in a grid, so a
/// list closes up when some of its cells are hidden. Each child is then laid out inside its
/// cell as if the cell were its parent.
struct GridLayout {
    int columns = 1;
    Vec2 cell{100, 100};  ///< reference pixels
    Vec2 spacing;
    Vec2 start;    ///< top-left of the first cell, from the element's top-left
    int rows = 0;  ///< with columns 0: fixed rows, cells fill each column first (a horizontal list)
};

enum class ScrollAxis { Vertical, Horizontal };

/// Interface only: the element is a viewport. It clips its children to its rectangle (what lies
/// outside is neither drawn nor pressable) and scrolls its first child, the content, along one
/// axis: by a drag with momentum and a spring back past the ends, by the wheel, and by code.
/// The scroll position is the content's own `position` (0 at the start, negative as the list
/// moves on), so setting the content's position to (0, 0) shows the start.
struct ScrollView {
    ScrollAxis axis = ScrollAxis::Vertical;
    float velocity = 0;    ///< reference px per second while the list coasts
    bool held = false;     ///< a finger scrolls it now
    float extent = 0;      ///< the content's length along the axis, from the last layout
    float viewLength = 0;  ///< the viewport's length along the axis, from the last layout
};

}  // namespace bellacove::engine
