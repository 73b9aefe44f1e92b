#!/usr/bin/env python3
"""Synthesises every sound of the game into content/sounds. Each run writes the same bytes.

A sound is a list of samples. Times are in seconds, pitches in hertz, notes in MIDI numbers.
"""

import math
import random
import struct
import wave
from pathlib import Path

RATE = 22050
OUTPUT = Path(__file__).resolve().parent.parent / "content" / "sounds"

# Every effect is brought to one loudness, and the ceiling lies high enough that none has to stay below it.
PEAK_DB = -6
LOUDNESS_DB = -18
LOUDNESS_WINDOW = 0.05
MUSIC_PEAK_DB = -12

# A timbre is a list of (multiple of the pitch, strength) pairs.
PURE = [(1, 1)]
ROUND = [(1, 1), (2, 0.3), (3, 0.1)]
WOOD = [(1, 1), (4, 0.16)]
GLASS = [(1, 1), (2, 0.3), (3.01, 0.12), (4.2, 0.05)]
REED = [(1, 1), (2, 0.5), (3, 0.4), (4, 0.2), (5, 0.12), (6, 0.06)]

C3, C4, C5, C6 = 48, 60, 72, 84


# Building blocks


def samples(seconds):
    return round(seconds * RATE)


def gain(decibels):
    return 10 ** (decibels / 20)


def hertz(note):
    return 440 * 2 ** ((note - 69) / 12)


def glide(start, end, progress):
    return start * (end / start) ** progress


def shaped(sound, attack, decay):
    """Fades in, dies away by a factor of e**decay, and ends on silence so that nothing clicks."""
    last = len(sound) - 1
    rise, fall = samples(attack), last / 5
    return [
        value * min(1, i / rise) * math.exp(-decay * i / last) * min(1, (last - i) / fall)
        for i, value in enumerate(sound)
    ]


def tone(start, end, seconds, timbre=PURE, attack=0.004, decay=4, wobble=0):
    """A pitch that slides from start to end; wobble is the depth of a jelly-like vibrato."""
    highest = max(start, end) * (1 + wobble)
    partials = [(multiple, strength) for multiple, strength in timbre if multiple * highest < RATE / 2]
    count, phase, sound = samples(seconds), 0, []
    for i in range(count):
        vibrato = 1 + wobble * math.sin(math.tau * 13 * i / RATE)
        phase += math.tau * glide(start, end, i / count) * vibrato / RATE
        sound.append(sum(strength * math.sin(multiple * phase) for multiple, strength in partials))
    return shaped(sound, attack, decay)


def note(number, seconds, timbre=GLASS, **shape):
    return tone(hertz(number), hertz(number), seconds, timbre, **shape)


def air(start, end, seconds, attack=0.004, decay=4):
    """Noise through a band-pass filter whose centre slides from start to end (at most 3,500 Hz)."""
    noise = random.Random(1)
    count, low, band, sound = samples(seconds), 0, 0, []
    for i in range(count):
        step = 2 * math.sin(math.pi * glide(start, end, i / count) / RATE)
        low += step * band
        band += step * (2 * noise.random() - 1 - low - 0.6 * band)
        sound.append(band)
    return shaped(sound, attack, decay)


def mix(*layers):
    """Adds up (start time, volume, sound) layers."""
    result = [0.0] * max(samples(start) + len(sound) for start, _, sound in layers)
    for start, volume, sound in layers:
        for i, value in enumerate(sound, samples(start)):
            result[i] += volume * value
    return result


def run(root, steps, gap, seconds, timbre=GLASS, **shape):
    """Notes that lie the given semitones above root, one every gap; a gap of 0 makes a chord."""
    return mix(*((i * gap, 1, note(root + step, seconds, timbre, **shape)) for i, step in enumerate(steps)))


# Effects


def pop(pitch, seconds):
    return mix(
        (0, 1, tone(pitch, pitch * 3, seconds, ROUND, attack=0.002)),
        (0, 0.4, tone(pitch * 0.7, pitch * 0.4, seconds)),
        (0, 0.25, air(2200, 1200, 0.02, attack=0.001)),
    )


def thud(pitch, seconds):
    return mix((0, 1, tone(pitch, pitch * 0.35, seconds, ROUND)), (0, 0.6, air(1500, 400, seconds * 0.6)))


def fanfare():
    return mix(
        (0, 0.8, run(C4, [7, 12, 16, 19], 0.11, 0.2, REED, attack=0.012, decay=2)),
        (0.55, 0.5, run(C4, [9, 12, 17], 0, 0.18, REED, attack=0.012, decay=1)),
        (0.73, 0.5, run(C4, [11, 14, 19], 0, 0.18, REED, attack=0.012, decay=1)),
        (0.91, 0.45, run(C4, [0, 16, 19, 24], 0, 1, REED, attack=0.015, decay=3, wobble=0.003)),
        (0.95, 0.35, run(C6, [0, 4, 7, 12, 16], 0.08, 0.5)),
    )


def effects():
    return {
        "pop_small": pop(520, 0.08),
        "pop_medium": pop(340, 0.12),
        "pop_big": mix((0, 1, pop(190, 0.22)), (0.07, 0.35, pop(380, 0.1))),
        "gulp": mix((0, 0.9, tone(430, 150, 0.11, ROUND, decay=2)), (0.1, 1, tone(170, 520, 0.15, ROUND))),
        "whip": mix((0, 1, air(600, 3200, 0.13, attack=0.07, decay=1)), (0.09, 0.4, tone(1100, 500, 0.05))),
        "hit": thud(330, 0.12),
        "hurt": mix((0, 0.8, thud(240, 0.12)), (0.01, 0.7, tone(560, 260, 0.26, REED, decay=3, wobble=0.05))),
        "death": mix((0, 0.7, tone(620, 110, 0.75, ROUND, decay=1.5, wobble=0.08)), (0.66, 0.9, thud(200, 0.25))),
        "respawn": mix(
            (0, 1, tone(180, 780, 0.4, ROUND, attack=0.05, decay=1, wobble=0.06)),
            (0.32, 0.8, run(C5, [7, 12], 0.08, 0.4)),
        ),
        "coin": mix((0, 0.6, note(C6 + 4, 0.09)), (0.045, 1, note(C6 + 7, 0.24, decay=5))),
        "level_up": mix((0, 1, run(C5, [0, 4, 7, 9], 0.075, 0.3)), (0.32, 0.6, run(C5, [4, 7, 12], 0.01, 0.7))),
        "chapter_win": fanfare(),
        "lose": mix(
            (0, 1, run(C4, [12, 8, 5], 0.2, 0.34, ROUND, attack=0.015, decay=2)),
            (0.62, 0.7, run(C4, [0, 3], 0, 0.8, ROUND, attack=0.02, decay=3, wobble=0.008)),
        ),
        "click": tone(900, 620, 0.05, WOOD, attack=0.002),
        "window_open": mix((0, 0.5, air(500, 2000, 0.16, attack=0.08)), (0.03, 1, run(C5, [0, 7], 0.06, 0.14, WOOD))),
        "window_close": mix((0, 0.5, air(2000, 500, 0.14, attack=0.04)), (0, 1, run(C5, [4, -3], 0.06, 0.12, WOOD))),
        "purchase": mix((0, 0.7, thud(400, 0.07)), (0.05, 1, run(C6, [0, 7, 4, 12], 0.055, 0.35))),
        "denied": run(C3, [9, 6], 0.13, 0.13, REED, attack=0.008, decay=1.5),
        "rage_start": mix(
            (0, 1, tone(85, 260, 0.75, REED, attack=0.08, decay=0.8, wobble=0.12)),
            (0, 0.9, air(300, 2000, 0.7, attack=0.4, decay=0.5)),
            (0.58, 1.2, thud(260, 0.35)),
        ),
        "booster": mix(
            (0, 0.6, tone(300, 1200, 0.3, ROUND, attack=0.03, decay=1.5)),
            (0.1, 0.8, run(C5, [2, 7, 9, 14, 19], 0.05, 0.25)),
        ),
        "key_pickup": run(C6, [2, 9, 7, 14], 0.07, 0.4, decay=5),
        "door_open": mix(
            (0, 0.8, thud(700, 0.05)),
            (0.08, 0.3, tone(170, 290, 0.38, REED, attack=0.08, decay=0.6, wobble=0.03)),
            (0.42, 1, thud(220, 0.18)),
        ),
        "quest_done": mix((0, 1, run(C5, [7, 7], 0.09, 0.14, WOOD)), (0.2, 0.7, run(C5, [12, 16], 0.02, 0.55))),
        "alert": run(C5, [4, 10, 4, 10], 0.1, 0.11, ROUND, decay=1.5),
        "convert": mix((0, 1, pop(300, 0.07)), (0.05, 0.7, pop(420, 0.07)), (0.11, 0.6, note(C6, 0.16))),
        "gate": mix(
            (0, 1.4, air(160, 420, 0.7, attack=0.15, decay=0.5)),
            (0.55, 0.9, thud(180, 0.25)),
            (0.6, 0.5, run(C5, [0, 7, 12], 0.08, 0.5)),
        ),
        "step": mix((0, 1, tone(210, 130, 0.07, ROUND)), (0, 0.4, air(700, 1100, 0.05))),
    }


# Decibels off the common loudness, for the sounds that repeat all the time.
TRIMS = {"step": -12, "whip": -4, "click": -2}


# Music

BEAT = 0.5
MAJOR, MINOR = [0, 4, 7], [0, 3, 7]
REST = None

# One bar a line: the chord's root above C, the chord, and eight quavers of melody above C5.
BARS = [
    (0, MAJOR, [4, REST, 7, 4, REST, 2, 0, REST]),
    (-3, MINOR, [4, REST, REST, 0, -3, REST, 0, 2]),
    (-7, MAJOR, [0, REST, 5, 9, REST, 7, 5, REST]),
    (-5, MAJOR, [2, REST, REST, 4, 2, REST, REST, REST]),
    (0, MAJOR, [4, REST, 7, 12, REST, 9, 7, REST]),
    (-3, MINOR, [9, REST, REST, 7, 4, REST, 0, 4]),
    (-7, MAJOR, [5, REST, 4, 0, REST, -3, 0, REST]),
    (-5, MAJOR, [2, REST, REST, -1, -5, REST, 2, REST]),
]


def bar(root, chord, melody):
    pad = run(C4 + root, chord, 0, 4.6 * BEAT, PURE, attack=0.4, decay=1)
    bass = run(C3 + root, [0, 7], 2 * BEAT, 1.6 * BEAT, ROUND, attack=0.012, decay=3)
    strum = run(C4 + root, chord, 0.015, 0.6 * BEAT, ROUND)
    shaker = air(3000, 3400, 0.06, attack=0.012)
    return mix(
        (0, 0.12, pad),
        (0, 0.55, bass),
        *((beat * BEAT, 0.16, strum) for beat in (1, 3)),
        *(((beat + 0.5) * BEAT, 0.07, shaker) for beat in range(4)),
        *((i * BEAT / 2, 0.5, note(C5 + step, 0.7, WOOD, decay=5)) for i, step in enumerate(melody) if step is not REST),
    )


def music():
    """What rings on past the last bar is folded into the first, so the loop has no seam."""
    dry = mix(*((i * 4 * BEAT, 1, bar(*line)) for i, line in enumerate(BARS)))
    echoing = mix((0, 1, dry), (0.75 * BEAT, 0.15, dry))
    length = samples(len(BARS) * 4 * BEAT)
    return mix((0, 1, echoing[:length]), (0, 1, echoing[length:]))


# Output


def peak(sound):
    return max(map(abs, sound))


def biquad(sound, b, a):
    x1 = x2 = y1 = y2 = 0.0
    result = []
    for x in sound:
        y = (b[0] * x + b[1] * x1 + b[2] * x2 - a[1] * y1 - a[2] * y2) / a[0]
        x1, x2, y1, y2 = x, x1, y, y1
        result.append(y)
    return result


def heard(sound):
    """Weighs the sound as the ear does in the broadcasters' loudness measure: highs count more, deep lows less."""
    k = math.tan(math.pi * 1681.97 / RATE)
    v, q = 10 ** (4 / 20), 0.7072
    shelf = ([v + math.sqrt(v) * k / q + k * k, 2 * (k * k - v), v - math.sqrt(v) * k / q + k * k],
             [1 + k / q + k * k, 2 * (k * k - 1), 1 - k / q + k * k])
    k, q = math.tan(math.pi * 38.14 / RATE), 0.5003
    high_pass = ([1, -2, 1], [1 + k / q + k * k, 2 * (k * k - 1), 1 - k / q + k * k])
    return biquad(biquad(sound, *shelf), *high_pass)


def loudness(sound):
    """The root mean square of the loudest stretch, as heard."""
    weighed, window = heard(sound), samples(LOUDNESS_WINDOW)
    energy = max(sum(value * value for value in weighed[i : i + window]) for i in range(0, len(sound), window // 4))
    return math.sqrt(energy / window)


def write(name, sound, volume):
    with wave.open(str(OUTPUT / f"{name}.wav"), "wb") as file:
        file.setnchannels(1)
        file.setsampwidth(2)
        file.setframerate(RATE)
        file.writeframes(struct.pack(f"<{len(sound)}h", *(round(value * volume * 32767) for value in sound)))


def main():
    OUTPUT.mkdir(parents=True, exist_ok=True)
    for name, sound in effects().items():
        volume = min(gain(PEAK_DB) / peak(sound), gain(LOUDNESS_DB) / loudness(sound))
        write(name, sound, volume * gain(TRIMS.get(name, 0)))
    loop = music()
    write("music", loop, gain(MUSIC_PEAK_DB) / peak(loop))


if __name__ == "__main__":
    main()
