#!/usr/bin/env python3
"""Synthesises the table's sounds into FOLDER (art/sounds by default).

    python3 scripts/make-sounds.py [FOLDER]

Every sound is made from sine waves and noise with the standard library alone; the noise comes from a
generator seeded with a fixed number for each sound, so the same script writes the same bytes on every
run. The files are short 16-bit mono WAV files at 22050 Hz, which QSoundEffect plays as they are:

    shuffle.wav  a riffle of the deck, at the deal
    slide.wav    a card sliding over the cloth
    turn.wav     a card turning over
    chips.wav    chips put into the bank
    bank.wav     the bank pushed to the side that takes it
    won.wav      a rising phrase for a game won
    lost.wav     a falling phrase for a game lost
"""

import math
import os
import random
import struct
import sys
import wave

RATE = 22050
PEAK = 0.8  # the loudest sample, as a share of the 16-bit range


def silence(seconds):
    return [0.0] * int(seconds * RATE)


def mix(target, sound, at_seconds, gain=1.0):
    """Adds the sound into the target from the given time on, growing the target where needed."""
    start = int(at_seconds * RATE)
    end = start + len(sound)
    if end > len(target):
        target.extend([0.0] * (end - len(target)))
    for i, value in enumerate(sound):
        target[start + i] += gain * value


def low_pass(samples, cutoff):
    """A one-pole low-pass filter: noise through it sounds like paper or cloth rather than hiss."""
    alpha = 1.0 - math.exp(-2.0 * math.pi * cutoff / RATE)
    out = []
    level = 0.0
    for value in samples:
        level += alpha * (value - level)
        out.append(level)
    return out


def high_pass(samples, cutoff):
    low = low_pass(samples, cutoff)
    return [value - lowered for value, lowered in zip(samples, low)]


def noise(generator, seconds):
    return [generator.uniform(-1.0, 1.0) for _ in range(int(seconds * RATE))]


def envelope(samples, attack, decay_rate):
    """A linear rise over `attack` seconds, then an exponential fall of `decay_rate` per second."""
    attack_samples = max(1, int(attack * RATE))
    out = []
    for i, value in enumerate(samples):
        if i < attack_samples:
            level = i / attack_samples
        else:
            level = math.exp(-decay_rate * (i - attack_samples) / RATE)
        out.append(value * level)
    return out


def tone(frequency, seconds, partials=((1.0, 1.0),), attack=0.005, decay_rate=6.0):
    """A note of the given partials (multiple of the frequency, loudness), shaped by the envelope."""
    count = int(seconds * RATE)
    samples = []
    for i in range(count):
        t = i / RATE
        samples.append(sum(level * math.sin(2.0 * math.pi * frequency * multiple * t)
                           for multiple, level in partials))
    return envelope(samples, attack, decay_rate)


def clink(generator, seconds=0.12):
    """One chip striking another: a few high, slightly inharmonic partials that die away fast."""
    base = generator.uniform(2400.0, 3200.0)
    partials = ((1.0, 1.0), (1.47, 0.6), (2.09, 0.35), (2.76, 0.2))
    ring = tone(base, seconds, partials, attack=0.001, decay_rate=38.0)
    tick = envelope(high_pass(noise(generator, 0.01), 2000.0), 0.0005, 600.0)
    mix(ring, tick, 0.0, 0.8)
    return ring


def shuffle(generator):
    # The riffle: the cards' edges falling one on another, faster towards the end, over a soft rustle.
    sound = silence(0.5)
    rustle = envelope(low_pass(noise(generator, 0.5), 1800.0), 0.05, 5.0)
    mix(sound, rustle, 0.0, 0.5)
    t = 0.02
    gap = 0.022
    while t < 0.44:
        flick = envelope(high_pass(noise(generator, 0.012), 900.0), 0.0008, 350.0)
        mix(sound, flick, t, generator.uniform(0.35, 0.6))
        t += gap * generator.uniform(0.7, 1.2)
        gap = max(0.008, gap * 0.93)
    return sound


def slide(generator):
    swish = low_pass(noise(generator, 0.14), 2500.0)
    count = len(swish)
    # Louder in the middle of the way, as the card picks up speed and then lies down.
    return [value * math.sin(math.pi * i / count) ** 2 for i, value in enumerate(swish)]


def turn(generator):
    snap = envelope(high_pass(noise(generator, 0.05), 1500.0), 0.001, 90.0)
    thump = tone(180.0, 0.05, attack=0.001, decay_rate=70.0)
    mix(snap, thump, 0.0, 0.5)
    return snap


def chips(generator):
    sound = silence(0.3)
    for at in (0.0, 0.07, 0.12):
        mix(sound, clink(generator), at, generator.uniform(0.6, 0.9))
    return sound


def bank(generator):
    # A pile pushed over the cloth, its chips knocking together on the way.
    sound = envelope(low_pass(noise(generator, 0.55), 1200.0), 0.08, 4.0)
    sound = [value * 0.6 for value in sound]
    at = 0.05
    while at < 0.45:
        mix(sound, clink(generator, 0.1), at, generator.uniform(0.3, 0.6))
        at += generator.uniform(0.04, 0.09)
    return sound


def phrase(notes):
    """Notes of (semitones from A4, length in seconds), each ringing on under the next."""
    sound = []
    at = 0.0
    partials = ((1.0, 1.0), (2.0, 0.35), (3.0, 0.15))
    for semitones, seconds in notes:
        frequency = 440.0 * 2.0 ** (semitones / 12.0)
        mix(sound, tone(frequency, seconds + 0.25, partials, attack=0.01, decay_rate=5.0), at)
        at += seconds
    return sound


def won(_generator):
    # C5 E5 G5, then C6 held.
    return phrase(((3, 0.11), (7, 0.11), (10, 0.11), (15, 0.4)))


def lost(_generator):
    # G4 F#4 F4, then E4 held: falling by semitones.
    return phrase(((-2, 0.18), (-3, 0.18), (-4, 0.18), (-5, 0.5)))


SOUNDS = (
    ("shuffle", shuffle, 1),
    ("slide", slide, 2),
    ("turn", turn, 3),
    ("chips", chips, 4),
    ("bank", bank, 5),
    ("won", won, 6),
    ("lost", lost, 7),
)


def write(path, samples):
    loudest = max(abs(value) for value in samples) or 1.0
    scale = PEAK * 32767.0 / loudest
    # A few milliseconds of fade at the end, so that no sound stops with a click.
    fade = int(0.005 * RATE)
    frames = bytearray()
    for i, value in enumerate(samples):
        remaining = len(samples) - i
        if remaining < fade:
            value *= remaining / fade
        frames += struct.pack("<h", int(round(value * scale)))
    with wave.open(path, "wb") as out:
        out.setnchannels(1)
        out.setsampwidth(2)
        out.setframerate(RATE)
        out.writeframes(bytes(frames))


def main(arguments):
    if len(arguments) > 1:
        print("usage: make-sounds.py [FOLDER]", file=sys.stderr)
        return 2
    folder = arguments[0] if arguments else os.path.join(os.path.dirname(__file__), "..", "art", "sounds")
    os.makedirs(folder, exist_ok=True)
    for name, make, seed in SOUNDS:
        write(os.path.join(folder, name + ".wav"), make(random.Random(seed)))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
