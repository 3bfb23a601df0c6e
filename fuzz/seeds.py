"""Writes the inputs that the fuzzers start from: seeds.py FOLDER makes a folder in FOLDER for each fuzzer."""

import io
import random
import re
import struct
import sys
import zipfile
from pathlib import Path

SOURCES = Path(__file__).resolve().parent.parent / "src"


def zip_seeds():
    skewed = bytes(min(int(random.expovariate(0.1)), 255) for _ in range(1500))
    for content in (b"", b"abc" * 40, random.randbytes(100), skewed):
        for method in (zipfile.ZIP_STORED, zipfile.ZIP_DEFLATED):
            buffer = io.BytesIO()
            with zipfile.ZipFile(buffer, "w", method) as archive:
                archive.writestr("a", content)
                archive.writestr("folder/b.rom", b"b")
                archive.comment = b"comment"
                packed_size = archive.getinfo("a").compress_size
            yield buffer.getvalue()
        yield buffer.getvalue()[31:31 + packed_size]  # the bare stream, after the header and the name


def title_data_seeds():
    yield b"; comment\n#a\n%notes\n;%more\n81 Opening\n82 Stage 1 ;hidden\n0x1c Coin\n#b\n-1 x\n"
    yield b"#A\r\n7fffffff \x83\x5c\x83\r\n80000000;\r\nname\r\n1 " + b"x" * 260 + b"\r\n\x1a"


def playlist_seeds():
    yield b"# comment\naliens,81,60000,0\naliens,%Stage 1,\n 80,4000,1,\n -2,5000,0\n,%again,0x7f,+1,0\n"
    yield b"a,%\x83\x5c" + b"x" * 254 + b",fffffffe,2147483647,-2147483648 ;\x83\r\n\x1a"


def settings_seeds():
    yield b"[VORNA]\nRomsDir=roms;more roms\nSamplingRate=22050\nWaveBufTime=4\nWndMainTop=4294967295\nSBport=544\n"
    yield b'\xef\xbb\xbf;comment\r\n[other]\r\na=b\r\n[ vorna ]\r\n wavdir = " x " \r\nColBack=4278124286\r\n[VORNA]'
    yield b"[VORNA]\nBitmap=.....checkdefault.....\nDeviceName=" + "\u97f3".encode() * 256


def rhythm_seeds():
    for bits in (8, 16):
        yield struct.pack("<4siiBBxx", b"DRUM", 40, 22050, bits, 255) + random.randbytes(40)


def board_classes():
    """Each board class's title ids, and the text of its source with its maker's headers."""
    def with_headers(text):
        headers = re.findall(r'#include "(boards/\w+/\w+\.h)"', text)
        return text + "".join(with_headers((SOURCES / header).read_text()) for header in headers)

    sources = [path.read_text() for path in sorted(SOURCES.glob("boards/*/*.cpp"))]
    for name, ids in re.findall(r"MakeBoard<class (\w+)>,([^M;]*)", (SOURCES / "boards/factory.cpp").read_text()):
        runs = re.findall(r"\{(\d+)(?:, (\d+))?\}", ids)
        ids = [id for first, last in runs for id in range(int(first), int(last or first) + 1)]
        yield ids, with_headers(next(text for text in sources if f"MakeBoard<{name}>" in text))


def board_seeds():
    """Random ROMs, a command, and traffic at every number in the board's source that may be an address or a port."""
    def stir(address, is_port, cpu):
        count_bits = random.choice((1, 2, 4, 8))
        step = bytes([3 | is_port << 3 | cpu << 4]) + address.to_bytes(3, "little")
        return step + bytes([count_bits, 9 - count_bits, random.randrange(256)])

    def seed(id, steps):
        head = struct.pack("<HBBB", id, random.randrange(32), 16, 4) + random.randbytes(4)
        command, stop, render = struct.pack("<Bi", 4, random.randrange(256)), b"\5", b"\7\x1f"
        return head + command + render + b"".join(steps) + render + stop + render

    for ids, text in board_classes():
        cpus = range(2 if re.search(r"AddCpu(?s:.*)AddCpu", text) else 1)
        numbers = {int(digits, 16) for digits in re.findall(r"\b0x([0-9A-F]{1,6})\b", text)}
        addresses = sorted(numbers | {number << 8 for number in numbers if number < 0x100})
        steps = [stir(address, False, cpu) for cpu in cpus for address in addresses]
        steps += [stir(port, True, cpu) for cpu in cpus for port in sorted(numbers) if port < 0x100]
        groups = [steps[start:start + 24] for start in range(0, len(steps), 24)]
        for number in range(max(len(ids), len(groups))):
            yield seed(ids[-1 - number % len(ids)], groups[number % len(groups)])


for seeds in (zip_seeds, title_data_seeds, playlist_seeds, settings_seeds, rhythm_seeds, board_seeds):
    random.seed(1)
    folder = Path(sys.argv[1], seeds.__name__.removesuffix("_seeds"))
    folder.mkdir(parents=True, exist_ok=True)
    for number, seed in enumerate(seeds()):
        (folder / f"seed-{number}").write_bytes(seed)
