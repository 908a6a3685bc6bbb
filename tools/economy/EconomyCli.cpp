/*
 * Plays the economy tables through several simulated playthroughs and reports how long each shop
 * takes, as a Markdown table. Arguments are turned into simulation options first, then the content
 * folder is loaded, and one PlayerSimulation runs per seed. The results are kept by run and then
 * by shop, and the second half turns that around to average one shop at a time over the runs.
 * Times may be unset when a run did not reach a goal, and this carries through the means to the
 * printed "never". The verdict on each shop's band decides the exit code only with --check.
 */
#include "economy/EconomyCli.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <cstdio>
#include <filesystem>
#include <optional>

#include "economy/EconomyContent.h"
#include "economy/PlayerSimulation.h"
#include "engine/DataError.h"

namespace bellacove::economy {

namespace {

// The defaults named here are plain text. The number of runs is set in run and the others come
// from PlayerSimulation::Options, so a changed default has to be changed here too.
constexpr const char* kUsage =
    "usage: bellacove-economy [options]\n"
    "  --content DIR         the content folder to play (default: the repository's content/)\n"
    "  --hearts AVG          share of ordinary request parts that fill a heart, 0 to 1\n"
    "                        (default: a heart where the chosen item has the wished style)\n"
    "  --ads on|off          watch the rewarded ads the game offers (default off)\n"
    "  --session-every MIN   minutes from one opening of the game to the next (default 20)\n"
    "  --session-length MIN  minutes the game stays open (default 3)\n"
    "  --patience SEC        stay on when the next wave is this close (default 60)\n"
    "  --order-seconds S     one order without its parts (default 16)\n"
    "  --part-seconds S      each requested part of an order (default 4)\n"
    "  --seed N              seed of the first run (default 1)\n"
    "  --runs K              playthroughs to average, seeds N to N+K-1 (default 20)\n"
    "  --check               exit 1 when a shop's time to clear is outside its band\n"
    "  --trace               print every event of the first run before the table\n";

// Wall-clock time from a shop's start until it can be left.
struct Band {
    // Both limits are in seconds and belong to the band.
    long long low;
    long long high;
};
// For level 0 only; later shops use kShopBand. The table's band column spells out both bands by
// hand, so new limits need new text there as well.
constexpr Band kTutorialBand{5 * 60, 15 * 60};
constexpr Band kShopBand{3600, 4 * 3600};

template <typename T>
bool parseNumber(const std::string& text, T& value) {
    // The whole text has to be the number: "12x", an empty text, a leading '+' or blank, and a
    // value too large for T are refused.
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    return ec == std::errc() && ptr == end;
}

// Rounds to whole seconds below an hour and to whole minutes from there on: 725 gives "12m 05s",
// and 3690 gives (3690 + 30) / 60 = 62 minutes, "1h 02m". 3599.6 already rounds to 3600 and prints
// as "1h 00m".
std::string duration(double seconds) {
    const long long s = static_cast<long long>(seconds + 0.5);
    char buffer[32];
    if (s < 3600) {
        std::snprintf(buffer, sizeof buffer, "%lldm %02llds", s / 60, s % 60);
    } else {
        const long long minutes = (s + 30) / 60;
        std::snprintf(buffer, sizeof buffer, "%lldh %02lldm", minutes / 60, minutes % 60);
    }
    return buffer;
}

std::string fixed(double value, int decimals) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.*f", decimals, value);
    return buffer;
}

// The mean of one optional time over the runs; unset when any run never got there.
std::optional<double> meanOf(const std::vector<std::optional<long long>>& values) {
    // Keeps the division below from being 0 / 0.
    if (values.empty()) return std::nullopt;
    double sum = 0;
    for (const auto& v : values) {
        // A mean over just the runs that got there would make the shop look quicker than it is.
        if (!v) return std::nullopt;
        sum += static_cast<double>(*v);
    }
    return sum / static_cast<double>(values.size());
}

std::string pair(const std::optional<double>& played, const std::optional<double>& wall) {
    if (!played || !wall) return "never";
    return duration(*played) + " / " + duration(*wall);
}

}  // namespace

// Arguments are handled from left to right: a repeated option keeps its last value, and --help
// ends the run at once unless an earlier argument was already refused. Complaints go to err, so
// out holds just the help text or the trace and report.
int EconomyCli::run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    PlayerSimulation::Options options;
    std::filesystem::path contentDir = BELLACOVE_CONTENT_DIR;
    int runs = 20;
    bool check = false;
    bool trace = false;
    // Returns the exit code, so that a failed check can end run with "return usage(...)".
    auto usage = [&err](const std::string& what) {
        err << "bellacove-economy: " << what << "\n" << kUsage;
        return 2;
    };
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        const bool hasValue = i + 1 < args.size();
        const std::string value = hasValue ? args[i + 1] : std::string();
        int number = 0;
        // The two flags take no value and must be handled before the step that skips one.
        if (arg == "--check" || arg == "--trace") {
            (arg == "--check" ? check : trace) = true;
            continue;
        }
        if (arg == "--help" || arg == "-h") {
            out << kUsage;
            return 0;
        }
        // Reached by an unknown last argument and also by a known option whose value is missing.
        if (!hasValue) return usage("unexpected argument " + arg);
        // Steps over the value: in "--seed 5 --check" the next round starts at "--check". arg
        // still refers to the option's name.
        ++i;
        if (arg == "--content") {
            contentDir = value;
        } else if (arg == "--hearts") {
            double rate = 0;
            if (!parseNumber(value, rate) || rate < 0 || rate > 1) {
                return usage("--hearts takes a share from 0 to 1, not " + value);
            }
            // Without --hearts this stays unset, which the report prints as "where the style
            // matches".
            options.heartRate = rate;
        } else if (arg == "--ads") {
            if (value != "on" && value != "off") return usage("--ads takes on or off");
            options.ads = value == "on";
        } else if (arg == "--seed") {
            if (!parseNumber(value, options.seed)) return usage("bad seed " + value);
        } else {
            // Whole numbers; minutes and run counts must be positive.
            struct Numeric {
                const char* name;
                int* target;
                // scale turns the typed unit into the stored one, 60 for minutes kept as seconds;
                // least is compared with the number as typed.
                int scale;
                int least;
            };
            const Numeric numerics[] = {
                {"--session-every", &options.sessionEvery, 60, 1},
                {"--session-length", &options.sessionLength, 60, 1},
                {"--patience", &options.patience, 1, 0},
                {"--order-seconds", &options.orderSeconds, 1, 0},
                {"--part-seconds", &options.partSeconds, 1, 0},
                {"--runs", &runs, 1, 1},
            };
            const Numeric* option = nullptr;
            for (const Numeric& n : numerics) {
                if (arg == n.name) option = &n;
            }
            if (!option) return usage("unexpected argument " + arg);
            // The limit applies before scaling, so the largest product is 100000 * 60 = 6000000,
            // which fits an int.
            if (!parseNumber(value, number) || number < option->least || number > 100000) {
                return usage("bad value " + value + " for " + arg);
            }
            *option->target = number * option->scale;
        }
    }
    // With an error code the check does not throw; a path that cannot be examined counts as not
    // being a folder.
    std::error_code ec;
    if (!std::filesystem::is_directory(contentDir, ec)) {
        err << "bellacove-economy: " << contentDir.string() << " is not a folder\n";
        return 2;
    }

    EconomyContent content;
    try {
        content = EconomyContent::load(contentDir);
    } catch (const engine::DataError& error) {
        err << "bellacove-economy: " << error.what() << "\n";
        return 2;
    }

    // Indexed by run, then by shop. An inner list can be shorter than the list of shops.
    std::vector<std::vector<PlayerSimulation::ShopResult>> all;
    // options.seed is overwritten for each run, and the report still needs the first one.
    const uint64_t firstSeed = options.seed;
    for (int r = 0; r < runs; ++r) {
        options.seed = firstSeed + static_cast<uint64_t>(r);
        // Only the first run writes events, so they come out ahead of the table and are not mixed
        // with other runs.
        options.trace = trace && r == 0 ? &out : nullptr;
        all.push_back(PlayerSimulation(content, options).run());
    }

    if (trace) out << "\n";
    out << "Runs: " << runs << " (seeds " << firstSeed << " to " << firstSeed + runs - 1
        << "); hearts: "
        << (options.heartRate ? fixed(*options.heartRate, 2) + " of ordinary parts"
                              : std::string("where the style matches"))
        << "; ads: " << (options.ads ? "on" : "off") << "; the game opened every "
        << options.sessionEvery / 60 << " min for " << options.sessionLength / 60
        << " min.\nTimes are from the shop's start, played / wall clock, means over the runs.\n\n";
    out << "| Level | Shop | Guests served | Missed | Hearts a guest | Coins earned | Cash earned "
           "| Ads | Coin goal | Cash goal | Gauge full | Cleared | Cleared (wall), range | Band "
           "|\n";
    out << "|---|---|---|---|---|---|---|---|---|---|---|---|---|---|\n";

    bool allInBand = true;
    double totalServed = 0, totalCoins = 0, totalCash = 0, totalAds = 0;
    double totalPlayed = 0, totalWall = 0;
    bool totalsKnown = true;
    for (std::size_t level = 0; level < content.shops.size(); ++level) {
        double served = 0, missed = 0, hearts = 0, coins = 0, cash = 0, ads = 0;
        std::vector<std::optional<long long>> coinP, coinW, cashP, cashW, gaugeP, gaugeW, clearP,
            clearW;
        for (const auto& results : all) {
            // The run has no result for this shop. It adds nothing to the sums but still counts in
            // n: if 15 of 20 runs serve 40 guests each, the mean is 600 / 20 = 30. The unset times
            // make the time columns "never".
            if (level >= results.size()) {
                for (auto* list :
                     {&coinP, &coinW, &cashP, &cashW, &gaugeP, &gaugeW, &clearP, &clearW}) {
                    list->push_back(std::nullopt);
                }
                continue;
            }
            const PlayerSimulation::ShopResult& r = results[level];
            served += r.served;
            missed += r.missed;
            hearts += r.hearts;
            coins += static_cast<double>(r.coins);
            cash += static_cast<double>(r.cash);
            ads += r.ads;
            coinP.push_back(r.coinGoalPlayed);
            coinW.push_back(r.coinGoalWall);
            cashP.push_back(r.cashGoalPlayed);
            cashW.push_back(r.cashGoalWall);
            gaugeP.push_back(r.gaugePlayed);
            gaugeW.push_back(r.gaugeWall);
            clearP.push_back(r.clearPlayed);
            clearW.push_back(r.clearWall);
        }
        // At least 1, since --runs refuses smaller numbers.
        const double n = static_cast<double>(runs);
        const std::optional<double> clearPlayed = meanOf(clearP);
        const std::optional<double> clearWall = meanOf(clearW);
        std::string range = "never";
        // clearWall is set only if each run has a time, so the values in the loop can be read
        // without a test.
        if (clearWall) {
            long long low = LLONG_MAX, high = 0;
            for (const auto& v : clearW) {
                low = std::min(low, *v);
                high = std::max(high, *v);
            }
            range =
                duration(static_cast<double>(low)) + " to " + duration(static_cast<double>(high));
        }
        const Band band = level == 0 ? kTutorialBand : kShopBand;
        std::string verdict = "never cleared";
        // Judged on the unrounded mean of wall-clock time, not on the range. For the first shop
        // 900.4 seconds is "too slow", although it prints as 15m 00s.
        if (clearWall) {
            verdict = *clearWall < band.low    ? "too fast"
                      : *clearWall > band.high ? "too slow"
                                               : "in band";
        }
        // This includes "never cleared", so --check fails for a shop that some run did not clear.
        if (verdict != "in band") allInBand = false;
        const std::string bandText = level == 0 ? "5m to 15m: " + verdict : "1h to 4h: " + verdict;

        // Hearts per guest divides the two sums directly, as the number of runs cancels out; a
        // shop without guests shows "-" to avoid 0 / 0.
        out << "| " << level << " | " << content.shops[level].name << " | " << fixed(served / n, 1)
            << " | " << fixed(missed / n, 1) << " | "
            << (served > 0 ? fixed(hearts / served, 2) : std::string("-")) << " | "
            << fixed(coins / n, 0) << " | " << fixed(cash / n, 0) << " | " << fixed(ads / n, 1)
            << " | " << pair(meanOf(coinP), meanOf(coinW)) << " | "
            << pair(meanOf(cashP), meanOf(cashW)) << " | " << pair(meanOf(gaugeP), meanOf(gaugeW))
            << " | " << pair(clearPlayed, clearWall) << " | " << range << " | " << bandText
            << " |\n";

        // The last row adds up the means of the shops, which gives the figures of an average whole
        // playthrough.
        totalServed += served / n;
        totalCoins += coins / n;
        totalCash += cash / n;
        totalAds += ads / n;
        if (clearPlayed && clearWall) {
            totalPlayed += *clearPlayed;
            totalWall += *clearWall;
        } else {
            // One shop without a mean time leaves the total time unknown, and the last row then
            // says "never".
            totalsKnown = false;
        }
    }
    out << "| all | | " << fixed(totalServed, 1) << " | | | " << fixed(totalCoins, 0) << " | "
        << fixed(totalCash, 0) << " | " << fixed(totalAds, 1) << " | | | | "
        << (totalsKnown ? duration(totalPlayed) + " / " + duration(totalWall)
                        : std::string("never"))
        << " | | |\n";

    // Comes after the table, so the figures are printed even when the check fails.
    if (check && !allInBand) {
        err << "bellacove-economy: a shop's time to clear is outside its band\n";
        return 1;
    }
    return 0;
}

}  // namespace bellacove::economy
