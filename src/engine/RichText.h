#pragma once
// Rich text: plain UTF-8 with <color=#RRGGBB> ... </color> spans (also #RRGGBBAA), nested,
// and <nobr> ... </nobr> spans that a line never breaks inside (a name set into a message).
// A tag that does not parse, or a closing tag with nothing open, stays as literal text so a
// player's own text can never break the spans around it.

#include <string>
#include <string_view>
#include <vector>

#include "engine/Geometry.h"

namespace bellacove::engine {

struct TextRun {
    std::string text;
    Color color;
    bool noBreak = false;  ///< inside a <nobr> span: one name, kept on one line
    friend bool operator==(const TextRun&, const TextRun&) = default;
};

std::vector<TextRun> parseRichText(std::string_view text, Color base);

/// The text without its tags, as a reader sees it.
std::string plainText(std::string_view richText);

/// The rich text as one unbreakable span: a shop's, bag's or player's name wherever it is
/// shown. Escape a player's text first (escapeRichText); the span's own tags stay markup.
std::string unbreakable(std::string_view richText);

/// Escapes a player's text so that tag-like content is shown literally.
std::string escapeRichText(std::string_view text);

}  // namespace bellacove::engine
