#include "boards/factory.h"

#include "files/title_table.h"
#include "host/board.h"

#include <algorithm>
#include <initializer_list>

namespace vorna {

// One id, or the first and the last of a run.
struct IdRange {
    int first;
    int last = first;
};

struct BoardClass {
    BoardMaker* make;
    std::initializer_list<IdRange> ids;
};

// A run may take in ids that no title has.
// clang-format off
static const BoardClass kBoardClasses[] = {
    // Konami
    {MakeBoard<class CBoardAjax>, {{48}, {68}}},
    {MakeBoard<class CBoardAliens>, {{50}}},
    {MakeBoard<class CBoardBattlantis>, {{36}}},
    {MakeBoard<class CBoardChequeredFlag>, {{38}}},
    {MakeBoard<class CBoardCombatSchool>, {{42}}},
    {MakeBoard<class CBoardCrazyCop>, {{43}}},
    {MakeBoard<class CBoardCrimeFighters>, {{21}}},
    {MakeBoard<class CBoardCuebrick>, {{63}}},
    {MakeBoard<class CBoardDevastors>, {{19}}},
    {MakeBoard<class CBoardFlakAttack>, {{57}}},
    {MakeBoard<class CBoardGradius3>, {{16}}},
    {MakeBoard<class CBoardIronHorse>, {{29}}},
    {MakeBoard<class CBoardQuarth>, {{40}}},
    {MakeBoard<class CBoardSalamander>, {{15}, {27}, {28}, {34}, {67}}},
    {MakeBoard<class CBoardSuperContra>, {{53}}},
    {MakeBoard<class CBoardThunderCross>, {{18}}},

    // Sega

    // Namco

    // Taito and Kaneko

    // Capcom

    // Data East

    // Technos

    // SNK

    // Irem

    // Tecmo and Tehkan

    // Video System

    // MSX

    // The smaller makers
};
// clang-format on

std::unique_ptr<CBoard> CreateBoard(CBoardHost& host, int id) {
    if (!TitleTable_GetRecord(id))
        return nullptr;
    for (const BoardClass& board : kBoardClasses) {
        if (std::ranges::any_of(board.ids, [id](IdRange ids) { return InRange(id, ids.first, ids.last); }))
            return board.make(host);
    }
    return nullptr;
}

} // namespace vorna
