#pragma once

#include "common/text.h"

#include <string>
#include <string_view>
#include <vector>

namespace vorna {

// The folders of a setting such as "roms;neogeo", in order. Empty pieces are dropped; blanks belong to the name.
class CPathList {
public:
    explicit CPathList(std::string_view semicolonList) : m_folders(Split(semicolonList, ";")) {}

    auto begin() const { return m_folders.begin(); }
    auto end() const { return m_folders.end(); }

private:
    std::vector<std::string> m_folders;
};

} // namespace vorna
