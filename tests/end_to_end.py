#!/usr/bin/env python3
"""Plays the demo on the real program, under Xvfb and a window manager: end_to_end.py PROGRAM SEED_FOLDER"""

import configparser
import contextlib
import math
import os
import pathlib
import re
import shutil
import subprocess
import sys
import tempfile
import time
import wave

RATE = 44100
PATIENCE = 120  # seconds; only a failure takes that long
FRAME = r"vorna( .*)?"


def wait_for(what, condition):
    deadline = time.monotonic() + PATIENCE
    while not condition():
        if time.monotonic() > deadline:
            raise AssertionError(f"gave up waiting for {what}")
        time.sleep(0.03)


@contextlib.contextmanager
def running(*command, **options):
    with subprocess.Popen(command, **options) as process:
        try:
            yield process
        finally:
            process.terminate()
            try:
                process.wait(10)
            except subprocess.TimeoutExpired:
                process.kill()


@contextlib.contextmanager
def desktop(home):
    """Points this process and its children at a new X server, on a display number that is free."""
    for name in [name for name in os.environ if re.match("QT_|SDL_|XDG_|WAYLAND_|DBUS_|SESSION_MANAGER", name)]:
        del os.environ[name]
    os.environ.update(HOME=str(home), XDG_RUNTIME_DIR=str(home), LC_ALL="C.UTF-8", QT_QPA_PLATFORM="xcb")
    with running("Xvfb", "-displayfd", "1", "-screen", "0", "1600x900x24", "-nolisten", "tcp", "-noreset",
                 stdout=subprocess.PIPE, text=True) as server:
        os.environ["DISPLAY"] = f":{int(server.stdout.readline())}"
        with running("openbox", "--startup", f"touch {home / 'ready'}", stdout=subprocess.DEVNULL):
            wait_for("the window manager", (home / "ready").exists)
            yield


def wait_for_window(pattern):
    """Until the window that has the keyboard has such a title."""
    def has_title():
        title = subprocess.run(["xdotool", "getwindowfocus", "getwindowname"], capture_output=True, text=True).stdout
        return re.fullmatch(pattern, title.rstrip("\n"))
    wait_for(f"the window '{pattern}'", has_title)


def press(*keys):
    """Each press is followed by a wait for what its keys must show, before any other key: a key that comes sooner may
    go to the window that had the keyboard before, or find the player not yet ready for it. Keys that show nothing of
    their own go with the one that shows what they did."""
    subprocess.run(["xdotool", "key", *keys], check=True)


def wait_for_seconds(path, seconds):
    wait_for(f"{seconds} s in {path.name}", lambda: path.exists() and path.stat().st_size > seconds * RATE * 4)


def read_wav(path):
    with wave.open(str(path)) as file:
        assert file.getparams()[:3] == (2, 2, RATE), file.getparams()
        assert file.getnframes() * 4 + 44 == path.stat().st_size, "the header does not count all frames"
        return file.readframes(file.getnframes())


def left_channel(frames):
    return memoryview(frames).cast("h")[::2]


def part(samples, start, end):
    return samples[int(start * RATE):int(end * RATE)]


def pitch(samples):
    rises = [i for i in range(1, len(samples)) if samples[i - 1] < 0 <= samples[i]]
    return (len(rises) - 1) * RATE / (rises[-1] - rises[0])


def loudness(samples):
    return math.sqrt(sum(sample * sample for sample in samples) / len(samples))


def without_silence(frames):
    """On a busy machine the device may have to wait for sound, which adds silence and loses nothing."""
    return b"".join(frames[i:i + 4] for i in range(0, len(frames) - 3, 4) if any(frames[i:i + 4]))


def wait_for_monaural_sound(device, start):
    """Until the last half second of sound that the device has had since the byte `start` is the same on both sides."""
    frames = int(0.5 * RATE)

    def monaural():
        with device.open("rb") as file:
            file.seek(start - start % 4)
            samples = memoryview(without_silence(file.read())).cast("h")[-2 * frames:]
        return len(samples) == 2 * frames and samples[::2] == samples[1::2]
    wait_for("monaural sound", monaural)


def shown_window(name):
    search = ["xdotool", "search", "--onlyvisible", "--name", f"^{name}$"]
    return subprocess.run(search, capture_output=True, text=True).stdout.strip()


def place_of(name):
    text = subprocess.check_output(["xdotool", "getwindowgeometry", shown_window(name)], text=True)
    return tuple(map(int, re.search(r"Position: (-?\d+),(-?\d+)", text).groups()))


def move_the_frame_with_a_hidden_window():
    def toggle(shown):
        press("F2")
        wait_for("the message window", lambda: bool(shown_window("MessageWindow")) == shown)

    def level_with_the_frame():
        return place_of("MessageWindow")[1] == place_of("vorna")[1]

    toggle(True)
    wait_for("the message window's first place", level_with_the_frame)
    toggle(False)
    before = place_of("vorna")
    subprocess.run(["xdotool", "windowmove", shown_window("vorna"), "100", "100"], check=True)
    wait_for("the frame to move", lambda: place_of("vorna") != before)
    toggle(True)
    wait_for("the message window to come back beside the frame", level_with_the_frame)
    toggle(False)


def load_the_demo():
    press("ctrl+l")
    wait_for_window(r"Load \[Total:719 Available:1\]")
    press("Return")
    wait_for_window(FRAME)


def log_the_tuning_fork(log):
    press("Right", "Right", "ctrl+w", "space")
    wait_for_window("vorna Now Logging to WAV file... ")
    wait_for_seconds(log, 4.5)
    press("Return")
    wait_for_window("vorna ")

    samples = left_channel(read_wav(log))
    samples = samples[next(i for i, sample in enumerate(samples) if abs(sample) > 500):]
    for start, semitones_from_a in (0, -9), (0.5, -5), (1, -2), (1.5, 0), (2.5, 0):
        heard, written = pitch(part(samples, start + 0.1, start + 0.4)), 440 * 2 ** (semitones_from_a / 12)
        assert abs(heard / written - 1) < 0.005, f"{heard:.1f} Hz in place of {written:.1f} after {start} s"


def fade_the_tune(log):
    press("F11", "space")
    wait_for_window("vorna Now Logging to WAV file... ")
    wait_for_seconds(log, 1)
    press("ctrl+Return")
    wait_for_window("vorna ")

    backwards = left_channel(read_wav(log))[::-1]
    full, half, last = (loudness(part(backwards, *span)) for span in ((2, 2.8), (0.6, 1.4), (0, 0.15)))
    assert full > 1000 and 0.25 < half / full < 0.8 and last / full < 0.15, (full, half, last)


def run_the_playlist(log_of_second_entry):
    log_of_second_entry.unlink()
    press("ctrl+p")
    wait_for_window("Open")
    press(*"demo", "period", *"ini", "Return")
    wait_for_window(FRAME)
    press("ctrl+w")
    wait_for_seconds(log_of_second_entry, 0.5)


def main(program, seed):
    with tempfile.TemporaryDirectory() as name, desktop(home := pathlib.Path(name)):
        folder = shutil.copytree(seed, home / "player")
        program = shutil.copy(program, folder)
        fork, tune = (folder / f"wavout/cuebrick_{command}.wav" for command in (82, 80))
        device = home / "device.raw"
        os.environ.update(SDL_AUDIODRIVER="disk", SDL_DISKAUDIOFILE=str(device))

        with running(program, cwd=folder) as player:
            wait_for_window("vorna")
            move_the_frame_with_a_hidden_window()
            load_the_demo()
            log_the_tuning_fork(fork)
            fade_the_tune(tune)
            logged = [read_wav(fork), read_wav(tune)]
            run_the_playlist(tune)
            subprocess.run([program], check=True, timeout=PATIENCE)  # a second player ends at once
            stereo_until = device.stat().st_size
            press("F9")
            wait_for_monaural_sound(device, stereo_until)
            press("alt+F4")
            assert player.wait(PATIENCE) == 0

        heard = without_silence(device.read_bytes())
        assert all(without_silence(frames) in heard for frames in logged), "the device did not get what was logged"

        settings = configparser.ConfigParser()
        settings.read(folder / "vorna.ini")
        saved = settings["VORNA"]
        assert saved["Monaural"] == "1" and saved["RomsDir"].endswith(";demo"), dict(saved)
        assert saved.getint("WndMainRight") - saved.getint("WndMainLeft") >= 600, dict(saved)


if __name__ == "__main__":
    main(*sys.argv[1:])
