#pragma once
// The one reading of a decimal number text as a float, for the data tables and the culture
// alike. The plain syntax is the tables': ASCII white space at the edges, an ASCII sign,
// digits with group separators (only after a digit, only before the decimal separator), one
// decimal separator, an exponent with an ASCII sign; nothing else. The culture adds what
// typed text needs, each an option: its own signs, named values (infinity, NaN), any kind of
// space as a space-like group separator, and overflow to infinity.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace bellacove::platform {

struct FloatSyntax {
    std::string decimal = ".";  ///< UTF-8 of the decimal separator
    std::string group = ",";    ///< UTF-8 of the group separator

    enum class Spaces {
        Exact,            ///< separators match their own bytes only
        PlainForNoBreak,  ///< a U+00A0 or U+202F separator also matches a plain space
        AnyForSpace,      ///< a space-like group separator matches ' ', U+00A0 and U+202F
    };
    Spaces spaces = Spaces::Exact;

    /// The culture's own signs, tried before '-' and '+' (also in the exponent); with
    /// `unicodeMinus` U+2212 is a minus too.
    std::string minus;
    std::string plus;
    bool unicodeMinus = false;

    /// "infinity" and "nan" in any case, U+221E, and the culture's symbols for both.
    bool namedValues = false;
    std::string infinity;
    std::string nan;

    /// Beyond the float range: infinity, or no number at all (nullopt).
    bool overflowToInfinity = false;
    /// Rounds the decimal text to a double first, then to a float (the tables' reading of
    /// old); else straight to the nearest float.
    bool roundThroughDouble = false;

    /// The tables' syntax with the given separators (UTF-8).
    static FloatSyntax plain(std::string decimal, std::string group);
};

/// Reads numbers under one syntax, its separator rules worked out once.
class FloatParser {
public:
    explicit FloatParser(FloatSyntax syntax = FloatSyntax::plain(".", ","));

    /// `text` as a float, or nullopt unless the whole text is one number. Underflow gives a
    /// zero of the number's sign. Does not allocate for short texts.
    std::optional<float> parse(std::string_view text) const;
    const FloatSyntax& syntax() const { return syntax_; }

private:
    std::size_t matchDecimal(std::string_view s) const;
    std::size_t matchGroup(std::string_view s) const;
    std::size_t matchSign(std::string_view s, bool& negative) const;

    FloatSyntax syntax_;
    bool decimalPlainSpace_ = false;  ///< a plain space stands for the decimal separator
    bool groupPlainSpace_ = false;    ///< a plain space stands for the group separator
    bool groupAnySpace_ = false;      ///< ' ', U+00A0 and U+202F all stand for it
};

/// UTF-8 of one Unicode scalar value; throws std::invalid_argument for anything else.
std::string utf8Of(char32_t codePoint);

}  // namespace bellacove::platform
