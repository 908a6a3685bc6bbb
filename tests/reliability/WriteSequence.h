#pragma once
// The writes of the kill test: an endless sequence of sets and deletes on a small pool of
// keys, each one a pure function of (seed, index), so the writer can start anywhere in it and
// the checker can replay it. The store's state after writes 0..n-1 is model(n).

#include <bit>
#include <cmath>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>

#include "platform/PreferencesStore.h"

namespace bellacove::reliability {

using platform::PreferencesStore;

struct WriteOp {
    enum class Kind { Int, Float, Text, Delete, DeleteAll };
    Kind kind = Kind::Int;
    std::string key;
    int32_t intValue = 0;
    float floatValue = 0;
    std::string text;
};

/// SplitMix64: one 64-bit step per draw, good enough to spread the cases.
class SplitMix {
public:
    explicit SplitMix(uint64_t state) : state_(state) {}
    uint64_t next() {
        uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    /// Uniform in [0, bound).
    uint64_t below(uint64_t bound) { return next() % bound; }

private:
    uint64_t state_;
};

constexpr int kKeyPool = 48;

inline WriteOp writeOp(uint64_t seed, uint64_t index) {
    SplitMix draw(seed * 0x2545F4914F6CDD1Dull + index);
    WriteOp op;
    op.key = "saveKill" + std::to_string(draw.below(kKeyPool));
    const uint64_t pick = draw.below(1000);
    if (pick < 300) {
        op.kind = WriteOp::Kind::Int;
        op.intValue = static_cast<int32_t>(static_cast<uint32_t>(draw.next()));
    } else if (pick < 550) {
        op.kind = WriteOp::Kind::Float;
        // Any bit pattern: denormals, infinities, NaN and -0 included.
        op.floatValue = std::bit_cast<float>(static_cast<uint32_t>(draw.next()));
    } else if (pick < 850) {
        op.kind = WriteOp::Kind::Text;
        // Mostly short texts; one in sixteen spills over several pages.
        const uint64_t length = draw.below(16) == 0 ? 1000 + draw.below(9000) : draw.below(80);
        static constexpr std::string_view kPieces[] = {"a",  "Z", "7",  " ", "\"", "'",      "%",
                                                       "\\", "é", "한", "😀", "\n", {"\0", 1}};
        while (op.text.size() < length) op.text += kPieces[draw.below(std::size(kPieces))];
    } else if (pick < 997) {
        op.kind = WriteOp::Kind::Delete;
    } else {
        op.kind = WriteOp::Kind::DeleteAll;
    }
    return op;
}

inline void applyTo(PreferencesStore& store, const WriteOp& op) {
    switch (op.kind) {
        case WriteOp::Kind::Int:
            store.setInt(op.key, op.intValue);
            break;
        case WriteOp::Kind::Float:
            store.setFloat(op.key, op.floatValue);
            break;
        case WriteOp::Kind::Text:
            store.setString(op.key, op.text);
            break;
        case WriteOp::Kind::Delete:
            store.deleteKey(op.key);
            break;
        case WriteOp::Kind::DeleteAll:
            store.deleteAll();
            break;
    }
}

/// What the store should hold: key -> (kind, value), in the store's own key order.
using Model = std::map<std::string, PreferencesStore::Entry>;

inline void applyTo(Model& model, const WriteOp& op) {
    using Kind = PreferencesStore::Kind;
    switch (op.kind) {
        case WriteOp::Kind::Int:
            model[op.key] = {op.key, Kind::Int, op.intValue};
            break;
        case WriteOp::Kind::Float:
            model[op.key] = {op.key, Kind::Float, op.floatValue};
            break;
        case WriteOp::Kind::Text:
            model[op.key] = {op.key, Kind::Text, op.text};
            break;
        case WriteOp::Kind::Delete:
            model.erase(op.key);
            break;
        case WriteOp::Kind::DeleteAll:
            model.clear();
            break;
    }
}

/// Equal as the store keeps values: floats bit for bit, except that NaN stays only NaN.
inline bool sameEntry(const PreferencesStore::Entry& a, const PreferencesStore::Entry& b) {
    if (a.key != b.key || a.kind != b.kind || a.value.index() != b.value.index()) return false;
    if (const auto* f = std::get_if<float>(&a.value)) {
        const float g = std::get<float>(b.value);
        if (std::isnan(*f) || std::isnan(g)) return std::isnan(*f) && std::isnan(g);
        return std::bit_cast<uint32_t>(*f) == std::bit_cast<uint32_t>(g);
    }
    return a.value == b.value;
}

}  // namespace bellacove::reliability
