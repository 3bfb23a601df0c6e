// The input is taken both as a zip archive and as a bare DEFLATE stream.

#include "fuzzer.h"

#include "files/inflate.h"
#include "files/user_files.h"
#include "files/zip_reader.h"

#include <algorithm>
#include <sstream>
#include <vector>

namespace vorna::fuzz {

namespace {

constexpr std::size_t kMostMembers = 8;
constexpr std::size_t kRoom = 0x10000;

void TryArchive(std::span<const u8> input) {
    std::istringstream stream{std::string(AsText(input))};
    CZipReader zip(stream);
    const std::span<const ZipMember> members = zip.Members();
    for (const ZipMember& member : members.first(std::min(members.size(), kMostMembers))) {
        assert(!member.name.empty() && member.name.find('/') == std::string::npos);
        const auto bytes = zip.ExtractFile(member.name);
        assert(!bytes || bytes->size() <= kMaxFileSize);
    }
}

// What a stream holds depends neither on the room that it is given nor on what was in that room.
void TryStream(std::span<const u8> input) {
    std::vector<u8> roomy(kRoom, 0x00);
    const auto length = Inflate(input, roomy);
    if (!length)
        return;
    assert(*length <= kRoom);
    roomy.resize(*length);

    std::vector<u8> exact(*length, 0xFF);
    assert(Inflate(input, exact) == length && exact == roomy);
    if (*length > 0) {
        std::vector<u8> tight(*length - 1);
        assert(!Inflate(input, tight));
    }
}

} // namespace

void TryInput(std::span<const u8> input) {
    TryArchive(input);
    TryStream(input);
}

} // namespace vorna::fuzz
