/*
 * Has Python write archives, reads them back with CZipReader and compares the members with the
 * source bytes. Extract wraps a single lookup and returns nothing for a missing or refused member.
 * The tests go from intact archives of several kinds, through ones that are cut or changed byte by
 * byte, to a member that is too large.
 */
#include "files/zip_reader.h"

#include "files/python_zip.h"

#include <sstream>

namespace vorna::test {
namespace {

std::optional<std::string> Extract(const std::string& archive, std::string_view name) {
    std::istringstream stream(archive);
    const auto bytes = CZipReader(stream).ExtractFile(name);
    return bytes ? std::optional(std::string(bytes->begin(), bytes->end())) : std::nullopt;
}

TEST(ZipReader, ReadsWhatAnotherToolWrote) {
    const CTempFolder folder;
    // The seed makes the data repeatable. `noise` is longer than 65535 bytes, the most a stored
    // block holds, and `far` repeats at a distance of 32000, near deflate's limit of 32768. Pipe
    // cannot seek, so zipfile writes the sizes and CRC after the data. The comment of 900 bytes
    // moves the end record away from the end of the file. Before each real member come a folder
    // and a member of the same name whose method becomes 6 in the directory; the reader has to
    // pass over both.
    RunPython(folder, R"(
import random
random.seed(1)
noise = random.randbytes(32000)
files = {
    'empty': b'',
    'short': b'abcabcabcabc\xff',
    'noise': random.randbytes(70000),
    'far': noise * 3,
    'skewed': bytes(min(int(random.expovariate(0.3)), 255) for i in range(100000)),
    'loops': b''.join(random.randbytes(n % 19 + 1) * random.randrange(1, 60) for n in range(400)) + bytes(70000),
}
for name, data in files.items():
    open(name, 'wb').write(data)

class Pipe:
    def __init__(self, name):
        file = open(name, 'wb', 0)
        self.write, self.flush = file.write, file.flush

for target, method, level in [('stored.zip', ZIP_STORED, None), (Pipe('piped.zip'), ZIP_DEFLATED, None)] + [
        (f'level{n}.zip', ZIP_DEFLATED, n) for n in (0, 1, 9)]:
    with ZipFile(target, 'w', method, compresslevel=level) as z:
        z.comment = b'a comment' * 100
        for n in range(400):
            z.writestr(f'filler{n}', str(n))
        for name, data in files.items():
            z.writestr(f'roms/{name}/', '')
            z.writestr(name, 'in a method that we lack')
            z.getinfo(name).compress_type = 6
            z.writestr(f'roms/sub/{name.upper()}', data)
)");
    for (const char* archiveName : {"stored.zip", "piped.zip", "level0.zip", "level1.zip", "level9.zip"}) {
        const std::string archive = ReadFile(folder / archiveName);
        // The real members are in roms/sub and in upper case, so the lookup must ignore folder and
        // case. EXPECT_TRUE keeps a failure from printing the whole contents.
        for (const char* name : {"empty", "short", "noise", "far", "skewed", "loops"})
            EXPECT_TRUE(Extract(archive, name) == ReadFile(folder / name)) << name << " in " << archiveName;
        EXPECT_EQ(Extract(archive, "filler399"), "399");
        // Neither a folder on the way to a member nor the tail of a name counts as a match.
        EXPECT_EQ(Extract(archive, "sub"), std::nullopt);
        EXPECT_EQ(Extract(archive, "ort"), std::nullopt);
    }
}

TEST(ZipReader, DamageNeverYieldsWrongBytes) {
    const CTempFolder folder;
    RunPython(folder, R"(
data = ' '.join(str(n * n) for n in range(150))
open('rom', 'w').write(data)
for name, method in ('stored.zip', ZIP_STORED), ('deflated.zip', ZIP_DEFLATED):
    with ZipFile(name, 'w', method) as z:
        z.writestr('rom', data)
)");
    const std::string rom = ReadFile(folder / "rom");
    for (const char* archiveName : {"stored.zip", "deflated.zip"}) {
        SCOPED_TRACE(archiveName);
        const std::string archive = ReadFile(folder / archiveName);
        const auto flipped = [&](std::size_t offset, int mask) {
            std::string damaged = archive;
            damaged[offset] ^= mask;
            return Extract(damaged, "rom");
        };
        ASSERT_EQ(Extract(archive, "rom"), rom);

        for (std::size_t offset = 0; offset < archive.size(); ++offset) {
            // The end record comes last, so a cut at any offset damages or removes it.
            EXPECT_EQ(Extract(archive.substr(0, offset), "rom"), std::nullopt) << "cut at " << offset;
            // A changed byte that has no bearing on the data may still give the right text.
            // value_or lets a refusal pass too, which leaves wrong bytes as the one failure.
            for (const int mask : {0x01, 0x10, 0xFF})
                EXPECT_EQ(flipped(offset, mask).value_or(rom), rom) << "byte " << offset;
        }

        // With a single member, the local header is at 0, and these find its directory entry and
        // the end record.
        const std::size_t entry = archive.rfind("PK\1\2");
        const std::size_t end = archive.rfind("PK\5\6");
        const std::pair<const char*, std::size_t> refusals[] = {
            {"encrypted", 6},         {"CRC", 14},
            {"length", 22},           {"newer version", entry + 6},
            {"its disk", entry + 34}, {"the directory's disk", end + 6},
        };
        // These changes must be refused outright, which the loop above would not notice. The
        // lowest bit changes a number by one and, in the flags at 6, marks the member as
        // encrypted.
        for (const auto& [what, offset] : refusals)
            EXPECT_EQ(flipped(offset, 1), std::nullopt) << what;
    }
}

TEST(ZipReader, RefusesAMemberAbove64MiB) {
    const CTempFolder folder;
    // The zeros pack into a small archive, so it is the unpacked size that has to be limited; one
    // byte over is enough.
    RunPython(folder, "with ZipFile('a.zip', 'w', ZIP_DEFLATED, compresslevel=1) as z:\n"
                      "    z.writestr('huge', bytes(64 * 2**20 + 1))\n");
    EXPECT_FALSE(Extract(ReadFile(folder / "a.zip"), "huge").has_value());
}

} // namespace
} // namespace vorna::test
