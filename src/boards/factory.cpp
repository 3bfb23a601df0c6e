/*
 * Finds the board class that runs a title and has it built. The table pairs a maker function with
 * the ids it serves, and CreateBoard asks the title table first and then walks the rows from the
 * top until one holds the id. The board classes are only declared here, by the word "class" inside
 * the template arguments, so no board's header is needed. A new board takes two steps: a row here,
 * and the instantiation at the end of its own source, without which the row's maker has no
 * definition to link to.
 */
#include "boards/factory.h"

#include "files/title_table.h"
#include "host/board.h"

#include <algorithm>
#include <initializer_list>

namespace vorna {

// One id, or the first and the last of a run.
struct IdRange {
    // Both ends belong to the run. A single id depends on this, since its first and last are the
    // same number.
    int first;
    // The default turns {76} into 76 to 76, while {2, 6} stays 2 to 6. Members are initialised in
    // the order they are declared, so this one has to come after the member it copies.
    int last = first;
};

// One row of the table, filled by braces in the order of its members. The inner braces decide the
// meaning of the numbers: {{7, 12}, {56}} is the run from 7 to 12 and the single id 56, whereas
// {{7}, {12}, {56}} would be three single ids and lose 8 to 11. A class with scattered ids still
// gets one row with several ranges.
struct BoardClass {
    // BoardMaker is a function type, so this is a plain function pointer. Filling the table
    // constructs no board. The class named in the row is declared in namespace vorna, and the
    // board's source must define it there too: a class of the same name in an unnamed namespace
    // would be a different one, and its maker would not be found.
    BoardMaker* make;
    // An initializer_list does not own its elements but points to an array that the compiler
    // makes. For the static table that array lives as long as the table does. A list assigned to a
    // row inside a function could be left pointing to an array that is gone, so rows belong in the
    // table's own initialiser.
    std::initializer_list<IdRange> ids;
};

// A run may take in ids that no title has.
// clang-format off
static const BoardClass kBoardClasses[] = {
    // Konami
    {MakeBoard<class CBoard88Games>, {{76}}},
    {MakeBoard<class CBoardAjax>, {{48}, {68}}},
    {MakeBoard<class CBoardAliens>, {{50}}},
    {MakeBoard<class CBoardBattlantis>, {{36}}},
    {MakeBoard<class CBoardBuckyOHare>, {{51}}},
    {MakeBoard<class CBoardChequeredFlag>, {{38}}},
    {MakeBoard<class CBoardCityBomber>, {{20}, {47}}},
    {MakeBoard<class CBoardCombatSchool>, {{42}}},
    {MakeBoard<class CBoardCrazyCop>, {{43}}},
    {MakeBoard<class CBoardCrimeFighters>, {{21}}},
    {MakeBoard<class CBoardCuebrick>, {{63}}},
    {MakeBoard<class CBoardDevastors>, {{19}}},
    {MakeBoard<class CBoardDoubleDribble>, {{66}}},
    {MakeBoard<class CBoardFlakAttack>, {{57}}},
    {MakeBoard<class CBoardGiJoe>, {{49}}},
    {MakeBoard<class CBoardGolfinGreats>, {{61}}},
    {MakeBoard<class CBoardGradius3>, {{16}}},
    {MakeBoard<class CBoardGryzor>, {{25}}},
    {MakeBoard<class CBoardGyruss>, {{23}}},
    {MakeBoard<class CBoardHexion>, {{72}}},
    {MakeBoard<class CBoardHotChase>, {{75}}},
    {MakeBoard<class CBoardIronHorse>, {{29}}},
    {MakeBoard<class CBoardJackal>, {{24}}},
    {MakeBoard<class CBoardMainEvent>, {{30}}},
    {MakeBoard<class CBoardMainStadium>, {{77}}},
    {MakeBoard<class CBoardMartialChampion>, {{60}}},
    {MakeBoard<class CBoardNemesis>, {{2, 6}}},
    {MakeBoard<class CBoardParodius>, {{44}}},
    {MakeBoard<class CBoardPunkShot>, {{22}}},
    {MakeBoard<class CBoardQuarth>, {{40}}},
    {MakeBoard<class CBoardQuizGakumon>, {{45}}},
    {MakeBoard<class CBoardRockNRage>, {{26}}},
    {MakeBoard<class CBoardRollerGames>, {{46}}},
    {MakeBoard<class CBoardRunAndGun>, {{55}, {59}, {64}, {65}, {69}, {71}}},
    {MakeBoard<class CBoardSalamander>, {{15}, {27}, {28}, {34}, {67}}},
    {MakeBoard<class CBoardSimpsons>, {{33}}},
    {MakeBoard<class CBoardSpy>, {{35}}},
    {MakeBoard<class CBoardSuperContra>, {{53}}},
    {MakeBoard<class CBoardThunderCross>, {{18}}},
    {MakeBoard<class CBoardTmnt2>, {{32}, {39}, {41}, {52}, {62}, {70}}},
    {MakeBoard<class CBoardTrigon>, {{37}}},
    {MakeBoard<class CBoardTwin16>, {{7, 12}, {56}}},
    {MakeBoard<class CBoardXMen>, {{54}}},
    {MakeBoard<class CBoardXexex>, {{17}}},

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
    {MakeBoard<class CBoardAirBuster>, {{3000}}},
    {MakeBoard<class CBoardAsuka>, {{347}}},
    {MakeBoard<class CBoardBubbleBobble>, {{330}}},
    {MakeBoard<class CBoardCadash>, {{348}}},
    {MakeBoard<class CBoardCamelTryUsa>, {{415}, {416}}},
    {MakeBoard<class CBoardChampionWrestler>, {{417}}},
    {MakeBoard<class CBoardDarius>, {{420}}},
    {MakeBoard<class CBoardEarthJoker>, {{1600}, {1601}}},
    {MakeBoard<class CBoardEmpireCity>, {{339}}},
    {MakeBoard<class CBoardExzisus>, {{366}}},
    {MakeBoard<class CBoardFairyLandStory>, {{537}, {541}, {543, 546}}},
    {MakeBoard<class CBoardFullThrottle>, {{369}}},
    {MakeBoard<class CBoardHeavyUnit>, {{351}}},
    {MakeBoard<class CBoardKickAndRun>, {{338}}},
    {MakeBoard<class CBoardKikiKaikai>, {{337}}},
    {MakeBoard<class CBoardKurikinton>, {{334}}},
    {MakeBoard<class CBoardLandSeaAirSquad>, {{335}}},
    {MakeBoard<class CBoardLegendOfKage>, {{336}}},
    {MakeBoard<class CBoardMasterOfWeapon>, {{410}, {411}}},
    {MakeBoard<class CBoardNewZealandStory>, {{372}, {480, 484}}},
    {MakeBoard<class CBoardOperationThunderbolt>, {{342}, {343}, {349}, {350}, {352}, {353}, {355, 359}, {361}, {362}, {367},
                                                   {370}, {373, 376}, {390, 394}, {400}, {421, 424}, {426}}},
    {MakeBoard<class CBoardOperationWolf>, {{340}, {368}}},
    {MakeBoard<class CBoardRainbowIsland>, {{331}}},
    {MakeBoard<class CBoardRastanSaga>, {{333}}},
    {MakeBoard<class CBoardTaitoF2>, {{440, 447}, {449, 455}, {457, 468}, {1602}}},
    {MakeBoard<class CBoardTigerHeli>, {{344, 346}}},
    {MakeBoard<class CBoardTokio>, {{341}}},
    {MakeBoard<class CBoardVolfied>, {{371}}},
    {MakeBoard<class CBoardWarriorBlade>, {{363}, {364}, {525, 527}}},

    // Capcom
    {MakeBoard<class CBoardBionicCommando>, {{159}}},
    {MakeBoard<class CBoardBlackDragon>, {{161}}},
    {MakeBoard<class CBoardCommando>, {{150}}},
    {MakeBoard<class CBoardCps1>, {{180, 184}, {186, 192}, {194}, {196}, {198, 211}, {220}}},
    {MakeBoard<class CBoardCps2>, {{230, 261}}},
    {MakeBoard<class CBoardExedExes>, {{170}}},
    {MakeBoard<class CBoardF1Dream>, {{164}}},
    {MakeBoard<class CBoardGunSmoke>, {{151, 154}, {156}, {158}, {160}, {165}}},
    {MakeBoard<class CBoardLastDuel>, {{167}}},
    {MakeBoard<class CBoardMadGear>, {{166}, {171}}},
    {MakeBoard<class CBoardSideArms>, {{157}}},
    {MakeBoard<class CBoardSonson>, {{168}}},
    {MakeBoard<class CBoardSpeedRambler>, {{155}}},
    {MakeBoard<class CBoardStreetFighter>, {{162}}},
    {MakeBoard<class CBoardStreetFighterEx>, {{290, 293}}},
    {MakeBoard<class CBoardTigerRoad>, {{163}}},

    // Data East
    {MakeBoard<class CBoardCaptainSilver>, {{1245}, {1246}}},
    {MakeBoard<class CBoardCavemanNinja>, {{1265}, {1270, 1273}, {1276}, {1278}}},
    {MakeBoard<class CBoardDarwin4078>, {{1200}, {1201}}},
    {MakeBoard<class CBoardHeavyBarrel>, {{1210, 1226}, {1228, 1232}}},
    {MakeBoard<class CBoardMidnightResistance>, {{1250, 1252}, {1254}}},
    {MakeBoard<class CBoardSuperBurgerTime>, {{1260}, {1261}}},
    {MakeBoard<class CBoardSuperRealDarwin>, {{1240, 1242}}},
    {MakeBoard<class CBoardTimeMachine>, {{1290}, {1291}}},

    // Technos
    {MakeBoard<class CBoardDoubleDragon2>, {{2304}, {2306}, {2308, 2311}}},
    {MakeBoard<class CBoardDoubleDragon3>, {{2307}}},
    {MakeBoard<class CBoardDoubleDragon>, {{2305}}},
    {MakeBoard<class CBoardRenegade>, {{2301}}},
    {MakeBoard<class CBoardXainDSleena>, {{2302}}},

    // SNK
    {MakeBoard<class CBoardAso>, {{550}}},
    {MakeBoard<class CBoardIkari>, {{552, 559}, {564, 568}, {572}}},
    {MakeBoard<class CBoardNeoGeo>, {{2100, 2117}, {2139, 2178}, {2180, 2248}}},
    {MakeBoard<class CBoardPow>, {{560}, {561}, {569, 571}}},

    // Irem
    {MakeBoard<class CBoardM62>, {{1080, 1093}}},
    {MakeBoard<class CBoardM72>, {{1000, 1009}}},
    {MakeBoard<class CBoardM84>, {{1020, 1026}, {1071, 1073}}},

    // Tecmo and Tehkan
    {MakeBoard<class CBoardEuroLeague>, {{584}}},
    {MakeBoard<class CBoardFinalStarforce>, {{583}, {593}}},
    {MakeBoard<class CBoardGeminiWing>, {{580}, {581}}},
    {MakeBoard<class CBoardNinjaGaiden>, {{582}, {591}}},
    {MakeBoard<class CBoardPinballAction>, {{588}}},
    {MakeBoard<class CBoardSenjyo>, {{595}, {596}}},
    {MakeBoard<class CBoardSolomonsKey>, {{589}}},
    {MakeBoard<class CBoardTecmoBowl>, {{586}}},
    {MakeBoard<class CBoardTeedOff>, {{590}}},
    {MakeBoard<class CBoardWorldCup90>, {{585}}},
    {MakeBoard<class CBoardWorldCup>, {{587}}},

    // Video System
    {MakeBoard<class CBoardTurboForce>, {{1970}, {1971}}},

    // MSX
    {MakeBoard<class CBoardMsx>, {{90, 117}}},
    {MakeBoard<class CBoardMsxGameCollection>, {{130, 145}}},

    // The smaller makers
    {MakeBoard<class CBoardAirGallet>, {{1501}}},
    {MakeBoard<class CBoardArgus>, {{800}}},
    {MakeBoard<class CBoardBatrider>, {{2003}}},
    {MakeBoard<class CBoardBattleGaregga>, {{2000}}},
    {MakeBoard<class CBoardButasan>, {{806}}},
    {MakeBoard<class CBoardCityConnection>, {{803}}},
    {MakeBoard<class CBoardCop01>, {{913}}},
    {MakeBoard<class CBoardDaisenpu>, {{308}}},
    {MakeBoard<class CBoardGigandes>, {{2500}, {2501}}},
    {MakeBoard<class CBoardGingaNinkyoden>, {{805}}},
    {MakeBoard<class CBoardHebereke>, {{1700}, {2050}}},
    {MakeBoard<class CBoardHexaPresident>, {{5000}}},
    {MakeBoard<class CBoardMazingerZ>, {{1502}}},
    {MakeBoard<class CBoardMrDo>, {{5100, 5104}}},
    {MakeBoard<class CBoardNinjaKid2>, {{1800, 1803}, {1806}}},
    {MakeBoard<class CBoardNostradamus>, {{1951}}},
    {MakeBoard<class CBoardPsychic5>, {{802}}},
    {MakeBoard<class CBoardRaiden2>, {{1961}, {1962}, {1964}, {1965}}},
    {MakeBoard<class CBoardSandScorpion>, {{1950}}},
    {MakeBoard<class CBoardShippuMahou>, {{2001}, {2002}}},
    {MakeBoard<class CBoardSnowBros>, {{305}}},
    {MakeBoard<class CBoardSuperX>, {{1900, 1903}}},
    {MakeBoard<class CBoardTerraCresta>, {{900, 908}, {910, 912}}},
    {MakeBoard<class CBoardThunderDragon2>, {{2011}}},
    {MakeBoard<class CBoardTurtleShip>, {{4000}}},
    {MakeBoard<class CBoardUltraman>, {{1500}}},
    {MakeBoard<class CBoardValtric>, {{801}}},
    {MakeBoard<class CBoardZeroWing>, {{300, 304}, {306}, {307}, {309}, {311}, {312}}},
};
// clang-format on

std::unique_ptr<CBoard> CreateBoard(CBoardHost& host, int id) {
    // The runs are wider than the titles, so a matching row does not prove that a title exists.
    // This check has to come first, or an id from a gap in a run would get a board. Some boards
    // would then refuse it in Init, where they look the title up, but a board that does no such
    // lookup would not notice.
    if (!TitleTable_GetRecord(id))
        return nullptr;
    // The first matching row wins. No id stands in two rows now, so their order has no effect, but
    // an overlap would give it one. Were {343} and {349} of CBoardOperationThunderbolt joined into
    // {343, 349}, ids 344 to 346 would go to it and not to CBoardTigerHeli, which stands further
    // down. Ids 347 and 348 would still reach their own boards, whose rows come earlier.
    for (const BoardClass& board : kBoardClasses) {
        // Id 8 fails on the rows before CBoardTwin16 and matches there, as it lies between 7 and
        // 12. The maker is handed the host but not the id, so a class that serves several titles
        // has to find out by itself which one it is, as the boards with a title table do in Init.
        // CreateBoard does not call Init, whose result is therefore not known here.
        if (std::ranges::any_of(board.ids, [id](IdRange ids) { return InRange(id, ids.first, ids.last); }))
            return board.make(host);
    }
    // Reached when the title table knows the id but no row covers it. The caller gets the same
    // null as for an unknown id and cannot tell the two cases apart.
    return nullptr;
}

} // namespace vorna
