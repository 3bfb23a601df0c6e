/*
 * Turns a path as written, with either separator and in any letter case, into one that fits the
 * disk, by matching it name by name from the base downwards.
 */
#include "platform/paths.h"

#include "common/text.h"

#include <algorithm>

namespace vorna {

namespace fs = std::filesystem;

namespace {

// Of several spellings the first in byte order wins, so that the choice does not depend on the file system.
fs::path MatchName(const fs::path& folder, const fs::path& name) {
    std::error_code error;
    if (fs::exists(folder / name, error))
        return name;

    fs::path best;
    for (fs::directory_iterator entry(folder.empty() ? "." : folder, error), end; !error && entry != end;
         entry.increment(error)) {
        // For "readme", a folder with "Readme" and "README" gives "README", as capitals sort
        // first.
        const fs::path candidate = entry->path().filename();
        if (EqualsIgnoringCase(candidate.native(), name.native()) && (best.empty() || candidate < best))
            best = candidate;
    }
    return best.empty() ? name : best;
}

} // namespace

fs::path ResolvePath(std::string_view text, const fs::path& base) {
    std::string portable(text);
    std::ranges::replace(portable, '\\', '/');

    fs::path resolved = base;
    // An absolute path yields "/" as its first name, which replaces the base. A trailing slash
    // yields an empty name, which is skipped.
    for (const fs::path& name : fs::path(portable)) {
        if (!name.empty())
            resolved /= MatchName(resolved, name);
    }
    return resolved;
}

fs::path ProgramDirectory() {
    std::error_code error;
    return fs::read_symlink("/proc/self/exe", error).parent_path();
}

} // namespace vorna
