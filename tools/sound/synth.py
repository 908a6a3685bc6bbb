#!/usr/bin/env python3
"""The game's sound effects and music, synthesised from scratch (no samples).

    python3 tools/sound/synth.py      # writes content/Sound/*.wav

Effects: Paper, Coin, Pop, Cookie, CashRegister, Hammer, Cat (resource paths "Sound/" +
name). Music: Bgm, a 64-second loop at 120 beats per minute whose note tails wrap around
to the start, so the loop is seamless: the last sample flows into the first.

Everything is 16-bit mono at 22.05 kHz. Effects are matched in loudness (RMS) and kept
well under full scale; nothing clips.
"""

import array
import math
import os
import random
import sys
import wave

RATE = 22050
ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
OUT = os.path.join(ROOT, "content", "Sound")
TAU = 2 * math.pi


def buf(seconds):
    return array.array("d", bytes(8 * int(seconds * RATE)))


def note_hz(n):
    """MIDI note number to frequency."""
    return 440.0 * 2 ** ((n - 69) / 12.0)


# -- building blocks ---------------------------------------------------------------------

def env_adsr(i, n, a, d, s, r, sr=RATE):
    """Envelope value at sample i of a note n samples long (a, d, r in seconds)."""
    t = i / sr
    dur = n / sr
    if t < a:
        v = t / a if a else 1
    elif t < a + d:
        v = 1 - (1 - s) * (t - a) / d
    else:
        v = s
    if t > dur - r:
        v *= max(0.0, (dur - t) / r)
    return v


def add(out, start, samples, gain=1.0, wrap=False):
    n = len(out)
    for i, v in enumerate(samples):
        j = start + i
        if j >= n:
            if not wrap:
                break
            j %= n
        out[j] += v * gain


def tone(freq, seconds, partials=((1, 1.0),), decay=3.0, attack=0.005, vibrato=0.0, bend=None):
    """Additive tone: partials (ratio, amplitude) each decaying faster with height."""
    n = int(seconds * RATE)
    out = array.array("d", bytes(8 * n))
    for ratio, amp in partials:
        phase = 0.0
        k = decay * (1 + 0.6 * (ratio - 1))
        for i in range(n):
            t = i / RATE
            f = freq * ratio
            if bend:
                f *= bend(t)
            if vibrato:
                f *= 1 + vibrato * math.sin(TAU * 5.5 * t)
            phase += TAU * f / RATE
            a = amp * math.exp(-k * t)
            if t < attack:
                a *= t / attack
            out[i] += a * math.sin(phase)
    # Soft release so the end never clicks.
    rel = min(n, int(0.01 * RATE))
    for i in range(rel):
        out[n - 1 - i] *= i / rel
    return out


def noise(seconds, seed):
    rnd = random.Random(seed)
    return array.array("d", (rnd.uniform(-1, 1) for _ in range(int(seconds * RATE))))


class Biquad:
    """RBJ cookbook filter; cutoff may change per sample through set()."""

    def __init__(self, kind, freq, q=0.707):
        self.kind, self.q = kind, q
        self.x1 = self.x2 = self.y1 = self.y2 = 0.0
        self.set(freq)

    def set(self, freq):
        w = TAU * min(freq, RATE * 0.45) / RATE
        cw, sw = math.cos(w), math.sin(w)
        alpha = sw / (2 * self.q)
        if self.kind == "low":
            b0, b1, b2 = (1 - cw) / 2, 1 - cw, (1 - cw) / 2
        elif self.kind == "high":
            b0, b1, b2 = (1 + cw) / 2, -(1 + cw), (1 + cw) / 2
        else:  # band-pass, constant peak gain
            b0, b1, b2 = alpha, 0.0, -alpha
        a0, a1, a2 = 1 + alpha, -2 * cw, 1 - alpha
        self.b0, self.b1, self.b2, self.a1, self.a2 = b0 / a0, b1 / a0, b2 / a0, a1 / a0, a2 / a0

    def __call__(self, x):
        y = self.b0 * x + self.b1 * self.x1 + self.b2 * self.x2 - self.a1 * self.y1 - self.a2 * self.y2
        self.x2, self.x1, self.y2, self.y1 = self.x1, x, self.y1, y
        return y


def shaped_noise(seconds, seed, kind, f0, f1, q=1.0, env=lambda t, d: 1.0):
    src = noise(seconds, seed)
    flt = Biquad(kind, f0, q)
    n = len(src)
    out = array.array("d", bytes(8 * n))
    for i in range(n):
        t = i / RATE
        if i % 32 == 0:
            flt.set(f0 + (f1 - f0) * i / n)
        out[i] = flt(src[i]) * env(t, seconds)
    return out


def fade_edges(x, fin=0.002, fout=0.02):
    n = len(x)
    a, b = int(fin * RATE), int(fout * RATE)
    for i in range(min(a, n)):
        x[i] *= i / a
    for i in range(min(b, n)):
        x[n - 1 - i] *= i / b
    return x


def normalise(x, rms_db=-20.0, peak_db=-3.0):
    """Scales to the target loudness, then lowers it if the peak would pass peak_db."""
    n = len(x)
    rms = math.sqrt(sum(v * v for v in x) / n) or 1e-9
    peak = max(abs(v) for v in x) or 1e-9
    g = 10 ** (rms_db / 20) / rms
    g = min(g, 10 ** (peak_db / 20) / peak)
    for i in range(n):
        x[i] *= g
    return x


def write(name, x):
    os.makedirs(OUT, exist_ok=True)
    path = os.path.join(OUT, name + ".wav")
    pcm = array.array("h", (max(-32767, min(32767, int(round(v * 32767)))) for v in x))
    if sys.byteorder == "big":
        pcm.byteswap()
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(pcm.tobytes())
    peak = max(abs(v) for v in x)
    rms = math.sqrt(sum(v * v for v in x) / len(x))
    print("%-14s %5.2f s  peak %5.1f dBFS  rms %5.1f dBFS" % (
        name, len(x) / RATE, 20 * math.log10(peak), 20 * math.log10(rms)))


# -- effects -------------------------------------------------------------------------------

def paper():
    """A soft page turn: two overlapping swishes of filtered noise."""
    out = buf(0.42)
    sw1 = shaped_noise(0.26, 1, "band", 1200, 3800, 0.9,
                       lambda t, d: math.sin(math.pi * min(1, t / d)) ** 2)
    sw2 = shaped_noise(0.22, 2, "band", 2600, 1400, 1.2,
                       lambda t, d: math.sin(math.pi * min(1, t / d)) ** 3)
    add(out, 0, sw1, 1.0)
    add(out, int(0.14 * RATE), sw2, 0.7)
    flick = shaped_noise(0.03, 3, "high", 3000, 3000, 0.7, lambda t, d: math.exp(-t * 120))
    add(out, int(0.2 * RATE), flick, 0.3)
    return fade_edges(out)


def bell(freq, seconds, decay=4.0, bright=1.0):
    return tone(freq, seconds, ((1, 1.0), (2.0, 0.35 * bright), (3.0, 0.12 * bright), (4.2, 0.06 * bright)),
                decay=decay, attack=0.002)


def coin():
    """A bright two-note chime."""
    out = buf(0.7)
    add(out, 0, bell(note_hz(83), 0.25, 9), 0.7)           # B5
    add(out, int(0.075 * RATE), bell(note_hz(88), 0.6, 5), 0.9)  # E6
    add(out, int(0.075 * RATE), tone(note_hz(100), 0.3, decay=14), 0.12)
    return fade_edges(out)


def pop():
    """A bubble pop: a short falling blip with a soft body."""
    out = buf(0.22)
    blip = tone(720, 0.16, ((1, 1.0), (2, 0.15)), decay=22, attack=0.001,
                bend=lambda t: 0.55 + 0.9 * math.exp(-t * 45))
    add(out, 0, blip, 1.0)
    add(out, 0, shaped_noise(0.02, 4, "band", 2500, 1800, 1.5, lambda t, d: math.exp(-t * 200)), 0.25)
    return fade_edges(out, 0.001, 0.03)


def cookie():
    """A little reward: a crisp bite, then a sweet rising sparkle."""
    out = buf(0.9)
    for k, at in enumerate((0.0, 0.05, 0.09)):
        crunch = shaped_noise(0.05, 10 + k, "band", 1800 - k * 300, 900, 1.3, lambda t, d: math.exp(-t * 70))
        add(out, int(at * RATE), crunch, 0.55)
    for k, n in enumerate((76, 79, 84, 88)):  # E5 G5 C6 E6
        add(out, int((0.16 + 0.07 * k) * RATE), bell(note_hz(n), 0.5, 6, 0.6), 0.45)
    return fade_edges(out)


def cash_register():
    """Drawer clunk, a soft rattle of coins and a bell."""
    out = buf(1.1)
    thump = tone(110, 0.18, ((1, 1.0), (1.5, 0.3)), decay=22, attack=0.002, bend=lambda t: 1 + 0.6 * math.exp(-t * 60))
    add(out, 0, thump, 0.8)
    add(out, 0, shaped_noise(0.12, 20, "band", 900, 500, 1.0, lambda t, d: math.exp(-t * 35)), 0.5)
    for k in range(5):
        at = 0.05 + 0.035 * k
        add(out, int(at * RATE), bell(note_hz(96 + (k * 5) % 7), 0.1, 30, 0.5), 0.12)
    add(out, int(0.2 * RATE), bell(note_hz(86), 0.85, 3.6, 1.2), 0.9)   # D6 ding
    add(out, int(0.2 * RATE), bell(note_hz(93), 0.6, 5, 0.8), 0.35)     # A6 on top
    return fade_edges(out)


def hammer():
    """Three soft wooden knocks (building work), not a harsh clang."""
    out = buf(0.95)
    for k, at in enumerate((0.0, 0.32, 0.64)):
        body = tone(180 - k * 8, 0.22, ((1, 1.0), (2.3, 0.35), (3.9, 0.12)), decay=26, attack=0.001,
                    bend=lambda t: 1 + 0.4 * math.exp(-t * 80))
        add(out, int(at * RATE), body, 0.9)
        add(out, int(at * RATE), shaped_noise(0.04, 30 + k, "band", 1400, 900, 1.2,
                                              lambda t, d: math.exp(-t * 110)), 0.35)
    return fade_edges(out)


def cat():
    """A small meow: a harmonic source gliding up and down, through vowel-like filters."""
    seconds = 0.62
    n = int(seconds * RATE)
    src = array.array("d", bytes(8 * n))
    phase = 0.0
    for i in range(n):
        t = i / seconds / RATE
        f = 480 + 380 * math.sin(math.pi * min(1, t * 1.25)) ** 1.5 - 90 * t
        f *= 1 + 0.012 * math.sin(TAU * 6 * i / RATE)
        phase += TAU * f / RATE
        v = sum(math.sin(phase * h) / h ** 1.2 for h in range(1, 9))
        src[i] = v
    f1, f2 = Biquad("band", 900, 3.0), Biquad("band", 1800, 4.0)
    out = buf(seconds + 0.05)
    for i in range(n):
        t = i / n
        # "m" (closed) opening to "ow": formants move up, then back down.
        if i % 32 == 0:
            f1.set(500 + 500 * math.sin(math.pi * min(1, t * 1.4)))
            f2.set(1300 + 700 * math.sin(math.pi * min(1, t * 1.3)))
        a = math.sin(math.pi * min(1.0, t)) ** 0.8 * (1 - 0.5 * t)
        out[i] = (f1(src[i]) + 0.6 * f2(src[i])) * a
    return fade_edges(out, 0.01, 0.06)


# -- music --------------------------------------------------------------------------------

BPM = 120
BEAT = 60.0 / BPM
BARS = 32
LOOP = BARS * 4 * BEAT   # 64 seconds

# Chords per bar (root MIDI note, quality); a gentle I-vi-IV-V shop tune in F major.
PROG_A = [(53, "maj"), (50, "min"), (58, "maj"), (48, "maj")]        # F Dm Bb C
PROG_B = [(58, "maj"), (57, "min"), (55, "min"), (48, "maj7")]       # Bb Am Gm C7
QUAL = {"maj": (0, 4, 7), "min": (0, 3, 7), "maj7": (0, 4, 7, 10)}

# Melody: per bar, (beat offset, length in beats, MIDI note); None rows are rests.
MEL_A = [
    [(0, 1, 72), (1, 0.5, 74), (1.5, 0.5, 76), (2, 1.5, 77), (3.5, 0.5, 76)],
    [(0, 1, 74), (1, 1, 69), (2, 1, 72), (3, 1, 74)],
    [(0, 1.5, 70), (1.5, 0.5, 72), (2, 1, 74), (3, 1, 70)],
    [(0, 1, 72), (1, 0.5, 70), (1.5, 0.5, 69), (2, 2, 67)],
]
MEL_A2 = [
    [(0, 1, 72), (1, 0.5, 74), (1.5, 0.5, 76), (2, 1.5, 77), (3.5, 0.5, 79)],
    [(0, 1, 81), (1, 1, 77), (2, 1, 74), (3, 1, 77)],
    [(0, 1, 79), (1, 0.5, 77), (1.5, 0.5, 74), (2, 1, 70), (3, 1, 74)],
    [(0, 1, 72), (1, 1, 76), (2, 2, 77)],
]
MEL_B = [
    [(0, 0.5, 74), (0.5, 0.5, 77), (1, 1, 82), (2, 1, 81), (3, 1, 77)],
    [(0, 1.5, 76), (1.5, 0.5, 77), (2, 1, 76), (3, 1, 72)],
    [(0, 1, 74), (1, 0.5, 70), (1.5, 0.5, 74), (2, 1, 77), (3, 1, 74)],
    [(0, 1.5, 76), (1.5, 0.5, 74), (2, 1, 72), (3, 1, 70)],
]
SECTIONS = [(PROG_A, MEL_A), (PROG_A, MEL_A2), (PROG_B, MEL_B), (PROG_A, MEL_A2),
            (PROG_A, MEL_A), (PROG_B, MEL_B), (PROG_A, MEL_A2), (PROG_A, MEL_A)]


def marimba(freq, seconds):
    return tone(freq, seconds, ((1, 1.0), (4.0, 0.18), (9.9, 0.04)), decay=5.5, attack=0.003)


def epiano(freq, seconds):
    return tone(freq, seconds, ((1, 1.0), (2, 0.25), (3, 0.08)), decay=1.6, attack=0.008)


def pluck_bass(freq, seconds):
    return tone(freq, seconds, ((1, 1.0), (2, 0.4), (3, 0.15)), decay=4.0, attack=0.004)


def glock(freq, seconds):
    return tone(freq, seconds, ((1, 1.0), (2.76, 0.25), (5.4, 0.08)), decay=3.5, attack=0.002)


def music():
    out = buf(LOOP)
    at = lambda bar, beat: int(round((bar * 4 + beat) * BEAT * RATE))
    hat = shaped_noise(0.05, 99, "high", 7000, 7000, 0.8, lambda t, d: math.exp(-t * 90))
    shaker = shaped_noise(0.09, 98, "band", 5500, 5000, 1.0, lambda t, d: math.sin(math.pi * t / d) ** 2)
    kick = tone(70, 0.25, ((1, 1.0),), decay=14, attack=0.002, bend=lambda t: 1 + 1.2 * math.exp(-t * 40))
    for bar in range(BARS):
        prog, mel = SECTIONS[bar // 4]
        root, qual = prog[bar % 4]
        chord = [root + 12 + i for i in QUAL[qual]]
        # Soft off-beat chords on the electric piano.
        for beat in (0.5, 1.5, 2.5, 3.5):
            for k, n in enumerate(chord):
                add(out, at(bar, beat), epiano(note_hz(n), 0.42), 0.05 if k else 0.06, wrap=True)
        # Bouncy bass: root, fifth, octave walk.
        for beat, off in ((0, 0), (1, 7), (2, 12), (3, 7)):
            add(out, at(bar, beat), pluck_bass(note_hz(root - 12 + off), 0.45), 0.24, wrap=True)
        # Melody on marimba, doubled softly by a glockenspiel an octave up in the B sections.
        for beat, length, n in mel[bar % 4]:
            add(out, at(bar, beat), marimba(note_hz(n), length * BEAT + 0.35), 0.2, wrap=True)
            if prog is PROG_B:
                add(out, at(bar, beat), glock(note_hz(n + 12), length * BEAT + 0.4), 0.05, wrap=True)
        # Light percussion.
        for beat in (0, 2):
            add(out, at(bar, beat), kick, 0.22, wrap=True)
        for k in range(8):
            add(out, at(bar, k * 0.5), hat, 0.05 if k % 2 else 0.03, wrap=True)
        for beat in (1, 3):
            add(out, at(bar, beat), shaker, 0.07, wrap=True)
    # Gentle saturation keeps peaks round; the loop stays periodic because it is per sample.
    for i in range(len(out)):
        out[i] = math.tanh(out[i] * 1.2) / 1.2
    return normalise(out, rms_db=-21.0, peak_db=-3.0)


def main():
    # Loudness targets: noisy and sustained sounds read louder than bells at the same RMS,
    # so they sit a little lower.
    effects = {"Paper": (paper, -22.0), "Coin": (coin, -19.0), "Pop": (pop, -19.0), "Cookie": (cookie, -19.5),
               "CashRegister": (cash_register, -19.0), "Hammer": (hammer, -20.0), "Cat": (cat, -21.0)}
    for name, (fn, level) in effects.items():
        write(name, normalise(fn(), rms_db=level, peak_db=-3.0))
    write("Bgm", music())


if __name__ == "__main__":
    main()
