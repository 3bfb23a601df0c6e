"""Runs vorna-bench on one title. Arguments: the program, and the ROM folder that the build has made for it."""

import array
import subprocess
import sys
import tempfile
import wave

program, roms = sys.argv[1:]

with tempfile.TemporaryDirectory() as empty:
    def bench(*options):
        return subprocess.run([program, "--zips", empty, "--seconds", "0.5", *options], capture_output=True, text=True)

    run = bench("--title", "63", "--roms", roms, "--send", "80@0.1", "--wav", f"{empty}/out.wav")
    assert run.returncode == 0 and run.stdout.endswith(" times real time\n") and not run.stderr, run
    with wave.open(f"{empty}/out.wav") as wav:
        assert (wav.getnchannels(), wav.getframerate(), wav.getnframes()) == (2, 44100, 22050), wav.getparams()
        assert max(array.array("h", wav.readframes(22050))[-1000:]) > 1000, "silent at the end"

    for options, status, message in [
        (["--title", "63", "--roms", empty], 1, "cuebrick.d03"),
        (["--title", "99999", "--roms", roms], 1, "!! Board Init Fail."),
        (["--title", "63", "--roms", roms, "--wav", f"{empty}/missing/out.wav"], 1, "WAVfile open error."),
        (["--title", "63", "--send", "xyz"], 2, "usage:"),
    ]:
        run = bench(*options)
        assert run.returncode == status and message in run.stderr, run
