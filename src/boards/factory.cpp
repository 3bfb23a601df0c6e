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
    {MakeBoard<class CBoardAfterBurner>, {{613}, {614}}},
    {MakeBoard<class CBoardBingoCircus>, {{790}}},
    {MakeBoard<class CBoardEnduroRacerOpm>, {{607}}},
    {MakeBoard<class CBoardEnduroRacerOpn>, {{608}}},
    {MakeBoard<class CBoardEnduroRacerOpnx2>, {{609}}},
    {MakeBoard<class CBoardGalaxyForce2>, {{617}}},
    {MakeBoard<class CBoardGLoc>, {{620}}},
    {MakeBoard<class CBoardGpRider>, {{610}}},
    {MakeBoard<class CBoardHangOn>, {{600}}},
    {MakeBoard<class CBoardJokersWild>, {{791}}},
    {MakeBoard<class CBoardLineOfFire>, {{605}}},
    {MakeBoard<class CBoardMother>, {{750, 773}, {780}, {781}}},
    {MakeBoard<class CBoardOutRun>, {{602}}},
    {MakeBoard<class CBoardPowerDrift>, {{611}}},
    {MakeBoard<class CBoardSpaceHarrier>, {{601}}},
    {MakeBoard<class CBoardSuperHangOn>, {{603}}},
    {MakeBoard<class CBoardSuperMonacoGp>, {{606}}},
    {MakeBoard<class CBoardSystem16A>, {{650}, {652, 656}, {681}, {687}, {689}}},
    {MakeBoard<class CBoardSystem16B>, {{657, 680}, {682, 684}, {686}, {688}}},
    {MakeBoard<class CBoardSystem18>, {{700, 704}, {706}}},
    {MakeBoard<class CBoardSystem32>, {{724}, {732}}},
    {MakeBoard<class CBoardThunderBlade>, {{612}}},
    {MakeBoard<class CBoardTurboOutRun>, {{604}}},

    // Namco
    {MakeBoard<class CBoardMappy>, {{1307, 1310}, {1313}, {1317}, {1318}}},
    {MakeBoard<class CBoardNamcoSystem1>, {{1330, 1351}}},
    {MakeBoard<class CBoardNamcoSystem2>, {{1360, 1364}, {1370}, {1372, 1376}, {1378, 1395}}},
    {MakeBoard<class CBoardNamcoSystem21>, {{1400, 1405}}},
    {MakeBoard<class CBoardNamcoSystem86>, {{1320, 1326}}},
    {MakeBoard<class CBoardThunderCepter>, {{1319}}},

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
