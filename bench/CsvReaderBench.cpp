// CSV table reading: `Read` as the game's first read of a table meets it (through a fresh
// resource cache: the file's load and the UTF-8 check included) beside the parse alone of a
// text in memory; the parse against a straightforward std::regex reader of the same two
// patterns and conversions, on every shipped table and on a generated 1 MB one; and our
// reader on ever longer lines (it must stay linear). With BELLACOVE_BENCH_TABLE set, the
// generated 1 MB table is also written to that file, so that bench/run can time another
// reader on the very same bytes.

#include <benchmark/benchmark.h>

#include <charconv>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <memory>
#include <random>
#include <regex>
#include <string>
#include <unordered_map>
#include <variant>
#include <vector>

#include "BenchSupport.h"
#include "engine/Resources.h"
#include "game/Scripts/Global/CSVReader.h"

namespace {

using bellacove::bench::TempDir;
using bellacove::engine::Resources;
using bellacove::game::CSVReader;

// Every table the game ships, at its resource path.
constexpr const char* kShipped[] = {
    "CSV/ColorPalette", "CSV/DesignBag",  "CSV/Dress",        "CSV/DressTab", "CSV/Furniture",
    "CSV/FurnitureTab", "CSV/GuestDress", "CSV/GuestMessage", "CSV/Language", "CSV/Management",
    "CSV/Play",         "CSV/Shop",       "CSV/SystemMessage"};
constexpr int kShippedCount = static_cast<int>(std::size(kShipped));

Resources& shippedResources() {
    static Resources resources(bellacove::game::Game::defaultContentDir());
    return resources;
}

// Reads go through a resource cache as the game's do; the game's loader is put back after.
class CachedLoader {
public:
    explicit CachedLoader(Resources& resources) { useCache(resources); }
    ~CachedLoader() { bellacove::bench::useGameTableLoader(); }
    CachedLoader(const CachedLoader&) = delete;
    CachedLoader& operator=(const CachedLoader&) = delete;

    static void useCache(Resources& resources) {
        CSVReader::setSharedTextLoader(
            [r = &resources](std::string_view path) { return r->loadText(path); });
    }
};

// A content folder holding one generated table, "CSV/Bench".
class GeneratedContent {
public:
    explicit GeneratedContent(const std::string& text) : dir_("csv") {
        std::filesystem::create_directories(dir_.path() / "CSV");
        std::ofstream(dir_.path() / "CSV" / "Bench.csv", std::ios::binary) << text;
        resources_ = std::make_unique<Resources>(dir_.path());
    }
    Resources& resources() { return *resources_; }

private:
    TempDir dir_;
    std::unique_ptr<Resources> resources_;
};

constexpr std::size_t kTableBytes = 1 << 20;
#ifdef NDEBUG
constexpr std::size_t kBaselineBytes = kTableBytes;
#else
// The debug build only checks that the benchmarks run; std::regex is very slow there.
constexpr std::size_t kBaselineBytes = 4 << 10;
#endif

// A dress-table-like text: 12 columns of ints, short texts and quoted cells with commas,
// doubled quotes and markup. Lines stay under 200 characters, which std::regex can handle.
std::string makeTable(std::size_t bytes) {
    std::mt19937 rng(1234);
    auto pick = [&](int n) { return static_cast<int>(rng() % static_cast<unsigned>(n)); };
    static const char* const kCategories[] = {"D_Top",      "D_Bottom", "D_Shoes",
                                              "Hair_Front", "Face_Eye", "D_Hat"};
    static const char* const kStyles[] = {"Cute", "Chic", "Sporty", "Classic", "Punk"};
    static const char* const kNotes[] = {"\"soft, light, airy\"", "\"a \"\"must\"\" have\"",
                                         "plain", "\"red, white<c> and blue\""};
    static const char* const kMessages[] = {"\"Welcome, dear guest!<br>Look around.\"",
                                            "Thank you//", "\"Say \"\"hi\"\", please\"",
                                            "A little something for a sunny day"};
    std::string text =
        "id,image,category,subCategory,default,shop,price,cashShop,note,messageEn,"
        "color,cashPrice\n";
    for (int id = 1; text.size() < bytes; ++id) {
        const char* category = kCategories[pick(6)];
        text += std::to_string(id) + "," + std::to_string(100 + pick(900)) + "_" + category +
                std::to_string(pick(99)) + "," + category + "," + kStyles[pick(5)] + "," +
                std::to_string(pick(2)) + "," + std::to_string(1 + pick(5)) + "," +
                std::to_string(pick(100000)) + "," + std::to_string(pick(3)) + "," +
                kNotes[pick(4)] + "," + kMessages[pick(4)] + ",c" + std::to_string(pick(99999)) +
                "," + std::to_string(pick(500)) + "\r\n";
    }
    return text;
}

// A system-text-like table: an id, a key and one message per language, some quoted with
// commas, some with line breaks. Few cells, long texts.
std::string makeMessages(std::size_t bytes) {
    std::mt19937 rng(99);
    static const char* const kWords[] = {"guest", "dress", "shop",  "lovely", "today", "coins",
                                         "open",  "new",   "style", "cat",    "bag",   "ribbon"};
    std::string text = "id,key,messageEn,messageKo,messageJa,messageFr,messageDe,messageEs\n";
    for (int id = 1; text.size() < bytes; ++id) {
        text += std::to_string(id) + ",Msg_" + std::to_string(id);
        for (int language = 0; language < 6; ++language) {
            std::string message;
            const int words = 4 + static_cast<int>(rng() % 12);
            for (int w = 0; w < words; ++w)
                message += std::string(w ? " " : "") + kWords[rng() % 12];
            if (rng() % 3 == 0) message += "<br>See you!";
            text += rng() % 2 == 0 ? ",\"" + message + ", dear\"" : "," + message;
        }
        text += "\n";
    }
    return text;
}

// 16 columns of quoted cells full of commas and doubled quotes, each line `lineBytes` long.
std::string makeLongLines(std::size_t lineBytes) {
    std::string text = "c0,c1,c2,c3,c4,c5,c6,c7,c8,c9,c10,c11,c12,c13,c14,c15\n";
    const std::size_t cellBytes = lineBytes / 16;
    std::string cell = "\"";
    while (cell.size() + 12 < cellBytes) cell += "ab, \"\"cd\"\" e";
    cell += "\"";
    std::string line;
    for (int j = 0; j < 16; ++j) line += (j ? "," : "") + cell;
    line += "\n";
    const std::size_t lines = std::max<std::size_t>(1, kTableBytes / line.size());
    for (std::size_t i = 0; i < lines; ++i) text += line;
    return text;
}

const std::string& table(std::size_t bytes) {
    static std::unordered_map<std::size_t, std::string> cache;
    auto [it, fresh] = cache.try_emplace(bytes);
    if (fresh) it->second = makeTable(bytes);
    return it->second;
}

// The reader as one would first write it: regex splits, a hash map per row.
class RegexReader {
public:
    using Value = std::variant<int32_t, float, std::string>;
    using Row = std::unordered_map<std::string, Value>;

    std::vector<Row> parse(const std::string& text) const {
        std::vector<Row> rows;
        const std::vector<std::string> lines = split(text, lineSplit_);
        if (lines.size() < 2) return rows;
        const std::vector<std::string> header = split(lines[0], fieldSplit_);
        for (std::size_t i = 1; i < lines.size(); ++i) {
            std::vector<std::string> cells = split(lines[i], fieldSplit_);
            if (cells.empty() || cells[0].empty()) continue;
            Row row;
            for (std::size_t j = 0; j < header.size() && j < cells.size(); ++j) {
                row[header[j]] = typed(converted(std::move(cells[j])));
            }
            rows.push_back(std::move(row));
        }
        return rows;
    }

private:
    static std::vector<std::string> split(const std::string& s, const std::regex& re) {
        return {std::sregex_token_iterator(s.begin(), s.end(), re, -1),
                std::sregex_token_iterator()};
    }

    static void replaceAll(std::string& s, const std::string& from, const std::string& to) {
        for (std::size_t at = 0; (at = s.find(from, at)) != std::string::npos; at += to.size()) {
            s.replace(at, from.size(), to);
        }
    }

    static std::string converted(std::string s) {
        s.erase(0, s.find_first_not_of('"'));
        s.erase(s.find_last_not_of('"') + 1);
        replaceAll(s, "//", "");
        replaceAll(s, "<br>", "\n");
        replaceAll(s, "<c>", ",");
        return s;
    }

    static Value typed(std::string s) {
        const std::size_t first = s.find_first_not_of(" \t\r\n\v\f");
        if (first != std::string::npos) {
            const std::size_t last = s.find_last_not_of(" \t\r\n\v\f");
            const char* b = s.data() + first;
            const char* e = s.data() + last + 1;
            if (*b == '+') ++b;
            int32_t i = 0;
            if (auto r = std::from_chars(b, e, i); r.ec == std::errc() && r.ptr == e) return i;
            char* end = nullptr;
            const float f = std::strtof(s.c_str(), &end);
            if (end == s.c_str() + last + 1) return f;
        }
        return s;
    }

    std::regex lineSplit_{std::string(CSVReader::LINE_SPLIT_RE)};
    std::regex fieldSplit_{std::string(CSVReader::SPLIT_RE)};
};

// The parse alone: the text already in memory, no cache, no UTF-8 check.
void BM_CsvParse(benchmark::State& state) {
    const std::string& text = table(static_cast<std::size_t>(state.range(0)));
    for (auto _ : state) {
        auto t = CSVReader::Parse(text, "CSV/Bench");
        benchmark::DoNotOptimize(t);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_CsvParse)->Arg(50 << 10)->Arg(kTableBytes)->Unit(benchmark::kMicrosecond);

// Read as the game first reads a table: a resource cache that has not seen it, so every
// iteration loads the file and checks its UTF-8 before the parse.
void BM_CsvRead(benchmark::State& state) {
    const std::string& text = table(static_cast<std::size_t>(state.range(0)));
    GeneratedContent content(text);
    if (const char* out = std::getenv("BELLACOVE_BENCH_TABLE");
        out && *out && text.size() >= kTableBytes)
        std::ofstream(out, std::ios::binary) << text;
    CachedLoader loader(content.resources());
    for (auto _ : state) {
        Resources fresh(content.resources().root());
        CachedLoader::useCache(fresh);
        auto t = CSVReader::Read("CSV/Bench");
        benchmark::DoNotOptimize(t);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_CsvRead)->Arg(50 << 10)->Arg(kTableBytes)->Unit(benchmark::kMicrosecond);

std::size_t shippedBytes(int index) {
    auto text = shippedResources().loadText(kShipped[index]);
    if (!text) throw std::runtime_error(std::string("missing shipped table ") + kShipped[index]);
    return text->size();
}

// One shipped table (range 0 picks it), or every one of them (-1), read through a fresh
// resource cache each time.
void BM_CsvReadShipped(benchmark::State& state) {
    const int pick = static_cast<int>(state.range(0));
    const int first = pick < 0 ? 0 : pick, last = pick < 0 ? kShippedCount : pick + 1;
    std::size_t bytes = 0;
    for (int i = first; i < last; ++i) bytes += shippedBytes(i);
    CachedLoader loader(shippedResources());
    for (auto _ : state) {
        Resources fresh(shippedResources().root());
        CachedLoader::useCache(fresh);
        for (int i = first; i < last; ++i) {
            auto t = CSVReader::Read(kShipped[i]);
            benchmark::DoNotOptimize(t);
        }
    }
    state.SetLabel(pick < 0 ? "every shipped table" : kShipped[pick]);
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes));
}
BENCHMARK(BM_CsvReadShipped)->DenseRange(-1, kShippedCount - 1)->Unit(benchmark::kMicrosecond);

// The texts of the shipped table the benchmark's argument picks (-1: all of them), in memory.
struct ShippedTexts {
    int first = 0;
    std::vector<std::shared_ptr<const std::string>> texts;
    std::size_t bytes = 0;
};

ShippedTexts shippedTexts(int pick) {
    ShippedTexts t;
    t.first = pick < 0 ? 0 : pick;
    const int last = pick < 0 ? kShippedCount : pick + 1;
    for (int i = t.first; i < last; ++i) {
        t.texts.push_back(shippedResources().loadText(kShipped[i]));
        t.bytes += t.texts.back()->size();
    }
    return t;
}

// The same tables parsed alone, their texts in memory: what the std::regex reader is
// compared with.
void BM_CsvParseShipped(benchmark::State& state) {
    const int pick = static_cast<int>(state.range(0));
    const auto [first, texts, bytes] = shippedTexts(pick);
    const int last = first + static_cast<int>(texts.size());
    for (auto _ : state) {
        for (int i = first; i < last; ++i) {
            auto t = CSVReader::Parse(*texts[static_cast<std::size_t>(i - first)], kShipped[i]);
            benchmark::DoNotOptimize(t);
        }
    }
    state.SetLabel(pick < 0 ? "every shipped table" : kShipped[pick]);
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes));
}
BENCHMARK(BM_CsvParseShipped)->DenseRange(-1, kShippedCount - 1)->Unit(benchmark::kMicrosecond);

void BM_CsvParseMessages(benchmark::State& state) {
    const std::string text = makeMessages(static_cast<std::size_t>(state.range(0)));
    for (auto _ : state) {
        auto t = CSVReader::Parse(text, "CSV/SystemMessage");
        benchmark::DoNotOptimize(t);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_CsvParseMessages)->Arg(50 << 10)->Unit(benchmark::kMicrosecond);

void BM_CsvRegexBaseline(benchmark::State& state) {
    const std::string& text = table(static_cast<std::size_t>(state.range(0)));
    const RegexReader reader;
    for (auto _ : state) {
        auto rows = reader.parse(text);
        benchmark::DoNotOptimize(rows);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_CsvRegexBaseline)->Arg(kBaselineBytes)->Unit(benchmark::kMillisecond);

void BM_CsvRegexShipped(benchmark::State& state) {
    const int pick = static_cast<int>(state.range(0));
    const auto [first, texts, bytes] = shippedTexts(pick);
    const RegexReader reader;
    for (auto _ : state) {
        for (const auto& text : texts) {
            auto rows = reader.parse(*text);
            benchmark::DoNotOptimize(rows);
        }
    }
    state.SetLabel(pick < 0 ? "every shipped table" : kShipped[pick]);
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes));
}
#ifdef NDEBUG
BENCHMARK(BM_CsvRegexShipped)->DenseRange(-1, kShippedCount - 1)->Unit(benchmark::kMicrosecond);
#else
// Seconds a table in the debug build: the two smallest show it still runs.
BENCHMARK(BM_CsvRegexShipped)->Arg(0)->Arg(8)->Unit(benchmark::kMicrosecond);
#endif

// The same megabyte in lines of 1 KB up to one line of 1 MB, read as the game reads.
void BM_CsvReadLongLines(benchmark::State& state) {
    const std::string text = makeLongLines(static_cast<std::size_t>(state.range(0)));
    GeneratedContent content(text);
    CachedLoader loader(content.resources());
    for (auto _ : state) {
        auto t = CSVReader::Read("CSV/Bench");
        benchmark::DoNotOptimize(t);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_CsvReadLongLines)
    ->Arg(1 << 10)
    ->Arg(10 << 10)
    ->Arg(100 << 10)
    ->Arg(1 << 20)
    ->Unit(benchmark::kMicrosecond);

}  // namespace
