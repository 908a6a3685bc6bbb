// Every language keeps its settled terms: no text of a language, in any shipped table or in the
// house services' texts, holds a word that docs/glossary.md lists as "never" for it.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

const fs::path kSource = BELLACOVE_SOURCE_DIR;

std::string lower(std::string s) {
    // Only ASCII letters are folded. Bytes of multi-byte UTF-8 characters pass unchanged, so those
    // characters match only in the same case. Taking unsigned char keeps negative values away from
    // tolower.
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) {
        return c < 0x80 ? static_cast<char>(std::tolower(c)) : static_cast<char>(c);
    });
    return s;
}

std::string trim(const std::string& s) {
    size_t a = s.find_first_not_of(" \t");
    size_t b = s.find_last_not_of(" \t");
    // For an empty or all-blank string both searches find nothing, and the test on the first
    // avoids a substr call that would throw.
    return a == std::string::npos ? std::string() : s.substr(a, b - a + 1);
}

std::vector<std::string> split(const std::string& s, char sep) {
    std::vector<std::string> parts;
    std::string part;
    std::istringstream in(s);
    while (std::getline(in, part, sep)) parts.push_back(part);
    // getline gives no last part after a closing separator, so it is added here: "a,b," yields
    // three parts, the last one empty. This keeps cell positions true for rows that end in an
    // empty cell. An empty string yields no parts at all.
    if (!s.empty() && s.back() == sep) parts.emplace_back();
    return parts;
}

std::vector<std::string> lines(const fs::path& file) {
    std::ifstream in(file);
    std::vector<std::string> out;
    for (std::string line; std::getline(in, line);) out.push_back(line);
    return out;
}

// Language code ("De") -> words its texts must not hold, from the "## Xx" tables.
std::map<std::string, std::vector<std::string>> forbiddenWords() {
    std::map<std::string, std::vector<std::string>> words;
    std::string language;
    for (const std::string& line : lines(kSource / "docs" / "glossary.md")) {
        // A heading stays in force until the next one, so every table row below it belongs to that
        // language. Rows before the first heading are skipped.
        if (line.rfind("## ", 0) == 0) language = trim(line.substr(3));
        if (language.empty() || line.rfind("| ", 0) != 0) continue;
        // The leading bar makes cells[0] empty: "| a | b | c; d |" puts "c; d" in cells[3], the
        // third visible column, whose words are then split at the semicolons.
        std::vector<std::string> cells = split(line, '|');
        // Rows with too few cells and the row of column titles carry no words.
        if (cells.size() < 4 || trim(cells[1]) == "meaning") continue;
        for (const std::string& word : split(cells[3], ';'))
            if (!trim(word).empty()) words[language].push_back(trim(word));
    }
    return words;
}

struct Text {
    std::string where;  ///< file:line:column
    std::string text;
};

// The localised cells of every table ("messageDe", "tabNameDe", ...) and the services' texts
// ("consent.title.De = ..."), by language code.
std::map<std::string, std::vector<Text>> textsByLanguage(const std::vector<std::string>& codes) {
    std::map<std::string, std::vector<Text>> texts;
    const std::vector<std::string> prefixes = {"message", "tabName", "shopName", "description"};
    for (const auto& entry : fs::directory_iterator(kSource / "content" / "CSV")) {
        std::vector<std::string> rows = lines(entry.path());
        if (rows.empty()) continue;
        std::vector<std::string> header = split(rows[0], ',');
        // A column counts only when its whole name is a prefix plus a code, such as messageDe. A
        // plain "description" therefore matches nothing.
        for (size_t c = 0; c < header.size(); ++c)
            for (const std::string& code : codes)
                for (const std::string& prefix : prefixes)
                    if (header[c] == prefix + code)
                        for (size_t r = 1; r < rows.size(); ++r) {
                            std::vector<std::string> cells = split(rows[r], ',');
                            // A row may have fewer cells than the header; the missing ones are
                            // skipped.
                            if (c < cells.size())
                                texts[code].push_back({"CSV/" + entry.path().filename().string() +
                                                           ":" + std::to_string(r + 1) + ":" +
                                                           std::to_string(c + 1),
                                                       cells[c]});
                        }
    }
    std::vector<std::string> config = lines(kSource / "content" / "Config" / "Services.conf");
    for (size_t i = 0; i < config.size(); ++i) {
        // Splitting at the first "=" lets the text itself contain more of them.
        size_t eq = config[i].find('=');
        if (config[i].empty() || config[i][0] == '#' || eq == std::string::npos) continue;
        std::string key = trim(config[i].substr(0, eq));
        size_t dot = key.rfind('.');
        if (dot == std::string::npos) continue;
        // The part after the last dot is the language: consent.title.De gives De. Keys that end in
        // something else are settings rather than texts and are passed over below.
        std::string code = key.substr(dot + 1);
        if (std::find(codes.begin(), codes.end(), code) != codes.end())
            texts[code].push_back(
                {"Config/Services.conf:" + std::to_string(i + 1), config[i].substr(eq + 1)});
    }
    return texts;
}

TEST(GlossaryTest, NoLanguageUsesAWordItsGlossaryRetired) {
    std::vector<std::string> codes;
    std::vector<std::string> languages = lines(kSource / "content" / "CSV" / "Language.csv");
    for (size_t i = 1; i < languages.size(); ++i)
        if (!languages[i].empty()) codes.push_back(split(languages[i], ',')[0]);
    // The count is fixed, so adding or removing a language means changing this number too. An
    // assertion stops the test here, before the loops could run over a wrong or empty list.
    ASSERT_EQ(codes.size(), 8u);

    // The presence check must come before any use of forbidden[...], because indexing the map
    // inserts an empty list for a missing code and count would then find it.
    auto forbidden = forbiddenWords();
    for (const std::string& code : codes)
        EXPECT_TRUE(forbidden.count(code)) << "docs/glossary.md has no table for " << code;
    ASSERT_FALSE(forbidden["En"].empty());

    auto texts = textsByLanguage(codes);
    for (const std::string& code : codes) {
        // Without this a language whose texts were not found would pass with nothing compared.
        ASSERT_FALSE(texts[code].empty()) << code;
        // The word is sought as a substring, so it is also found inside longer words. Each hit is
        // reported and the loop goes on, so one run lists them all.
        for (const Text& t : texts[code])
            for (const std::string& word : forbidden[code])
                EXPECT_EQ(lower(t.text).find(lower(word)), std::string::npos)
                    << t.where << ": \"" << word << "\" is retired in " << code << ": " << t.text;
    }
}

}  // namespace
