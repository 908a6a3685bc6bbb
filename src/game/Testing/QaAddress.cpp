/*
 * Sorts the text of an address into one of four forms without consulting the running game, so a
 * well-formed address may still match nothing. The tests run in a fixed order: a slash makes a
 * path, then a leading @ and a trailing [N] are peeled off, and what is left is judged by its dot.
 * Refusals go through one lambda that fills the caller's error, if there is one, and yields
 * nullopt.
 */
#include "game/Testing/QaAddress.h"

#include <charconv>

namespace bellacove::game::qa {
namespace {

bool isIdentifier(std::string_view s) {
    if (s.empty()) return false;
    for (size_t i = 0; i < s.size(); ++i) {
        char c = s[i];
        bool letter = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_';
        bool digit = c >= '0' && c <= '9';
        if (!letter && !(digit && i > 0)) return false;
    }
    return true;
}

}  // namespace

std::optional<QaAddress> QaAddress::parse(std::string_view text, std::string* error) {
    auto fail = [&](std::string why) -> std::optional<QaAddress> {
        if (error) *error = why;
        return std::nullopt;
    };
    if (text.empty()) return fail("empty element address");
    QaAddress a;
    a.text = std::string(text);
    if (text.find('/') != std::string_view::npos) {
        if (text.front() == '/' || text.back() == '/' || text.find("//") != std::string_view::npos)
            return fail("bad element path \"" + a.text + "\": empty name between slashes");
        a.form = Form::Path;
        return a;
    }
    bool handler = text.front() == '@';
    std::string_view body = handler ? text.substr(1) : text;
    std::optional<size_t> index;
    if (size_t open = body.find('['); open != std::string_view::npos) {
        std::string_view digits = body.substr(open + 1);
        size_t value = 0;
        auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
        // What follows the number must be exactly one closing bracket. For "A.b[12]" the number is
        // 12 and the rest "]"; "A.b[1]x" leaves "]x" and is refused, as is a value too big for
        // size_t.
        const std::string_view after(end, static_cast<size_t>(digits.data() + digits.size() - end));
        if (ec != std::errc() || end == digits.data() || after != "]")
            return fail("bad index in \"" + a.text +
                        "\": expected [N] with N a number from 0 at the end");
        index = value;
        body = body.substr(0, open);
    }
    // Splits at the first dot. "A.b.c" leaves "b.c", which is no identifier, so without @ the
    // whole text is taken as an element name.
    size_t dot = body.find('.');
    bool dotted = dot != std::string_view::npos && isIdentifier(body.substr(0, dot)) &&
                  isIdentifier(body.substr(dot + 1));
    if (handler) {
        if (!dotted)
            return fail("bad handler address \"" + a.text +
                        "\": expected @Component.Handler or @Component.Handler[i]");
        a.form = Form::Handler;
    } else if (dotted) {
        a.form = Form::Field;
    } else {
        // An index makes sense only on a list field or a handler, so "Item[2]" is refused instead
        // of being looked up as a name.
        if (index)
            return fail("bad address \"" + a.text + "\": only Component.field takes an index");
        a.form = Form::Name;
        return a;
    }
    a.component = std::string(body.substr(0, dot));
    a.member = std::string(body.substr(dot + 1));
    a.index = index;
    return a;
}

}  // namespace bellacove::game::qa
