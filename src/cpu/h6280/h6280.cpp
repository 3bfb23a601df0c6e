#include "cpu/h6280/h6280.h"

#include "bus/memory_bus.h"
#include "cpu/dispatch.h"
#include "cpu/h6280/h6280_debug.h"
#include "cpu/h6280/h6280_opcodes.h"

#include <algorithm>
#include <functional>
#include <utility>

namespace vorna {

namespace {

using namespace h6280;

constexpr u8 kIrq2Line = 0x01, kIrq1Line = 0x02, kTimerLine = 0x04;

// Logical addresses.
constexpr u16 kIrq2Vector = 0xFFF6, kIrq1Vector = 0xFFF8, kTimerVector = 0xFFFA;
constexpr u16 kNmiVector = 0xFFFC, kResetVector = 0xFFFE;

constexpr int kInterruptCycles = 7;
constexpr int kCyclesPerTimerStep = 2048;
constexpr int kLongestTransfer = 0x10000;

// The host may swap the registers out and back in during any bus access.
H6280State cpu;
CCycleBudget budget;

// Memory

[[gnu::always_inline]] inline u8 Read(u16 address) {
    return cpu.bus->ReadLarge(cpu.Physical(address));
}

[[gnu::always_inline]] inline void Write(u16 address, u8 value) {
    cpu.bus->WriteLarge(cpu.Physical(address), value);
}

u16 ReadWord(u16 address) {
    const u8 low = Read(address);
    return Read(address + 1) << 8 | low;
}

[[gnu::always_inline]] inline u8 FetchByte() {
    return Read(cpu.pc++);
}

u16 FetchWord() {
    cpu.pc += 2;
    return ReadWord(cpu.pc - 2);
}

u16 ZeroPage(u8 offset) {
    return kZeroPage | offset;
}

u16 ReadPointer(u8 offset) {
    const u8 low = Read(ZeroPage(offset));
    return Read(ZeroPage(offset + 1)) << 8 | low;
}

// Takes the instruction's operand bytes and gives the logical address that they name.
template <Mode mode>
[[gnu::always_inline]] inline u16 Address() {
    switch (mode) {
    case Zp:
    case ZpRel: return ZeroPage(FetchByte());
    case ZpX: return ZeroPage(FetchByte() + cpu.x);
    case ZpY: return ZeroPage(FetchByte() + cpu.y);
    case Abs: return FetchWord();
    case AbsX: return FetchWord() + cpu.x;
    case AbsY: return FetchWord() + cpu.y;
    case Ind: return ReadPointer(FetchByte());
    case IndX: return ReadPointer(FetchByte() + cpu.x);
    case IndY: return ReadPointer(FetchByte()) + cpu.y;
    case AbsInd: return ReadWord(FetchWord());
    case AbsIndX: return ReadWord(FetchWord() + cpu.x);
    default: return cpu.pc++; // an immediate
    }
}

template <Mode mode>
u8 Operand() {
    return Read(Address<mode>());
}

template <Mode mode, typename Operation>
void Modify(Operation operation) {
    if constexpr (mode == Acc) {
        cpu.a = operation(cpu.a);
    } else {
        const u16 address = Address<mode>();
        Write(address, operation(Read(address)));
    }
}

void Push(u8 value) {
    Write(kStackPage | cpu.sp--, value);
}

u8 Pull() {
    return Read(kStackPage | ++cpu.sp);
}

void PushWord(u16 word) {
    Push(word >> 8);
    Push(word);
}

u16 PullWord() {
    const u8 low = Pull();
    return Pull() << 8 | low;
}

// Arithmetic

void SetFlag(u8 flag, bool set) {
    cpu.p = set ? cpu.p | flag : cpu.p & ~flag;
}

u8 SetNZ(u8 value) {
    cpu.p = (cpu.p & ~(kN | kZ)) | (value & kN) | (value == 0 ? kZ : 0);
    return value;
}

// In decimal mode V is taken between the corrections of the two digits.
u8 Add(u8 a, u8 m) {
    const bool decimal = cpu.p & kD;
    int low = (a & 0x0F) + (m & 0x0F) + (cpu.p & kC);
    if (decimal && low > 9)
        low = 0x10 | ((low + 6) & 0x0F);
    int sum = (a & 0xF0) + (m & 0xF0) + low;
    SetFlag(kV, (a ^ sum) & ~(a ^ m) & 0x80);
    if (decimal && sum > 0x9F)
        sum += 0x60;
    SetFlag(kC, sum > 0xFF);
    return sum;
}

u8 DecimalDifference(u8 a, u8 m, int borrow) {
    const int low = (a & 0x0F) - (m & 0x0F) - borrow;
    const int high = (a >> 4) - (m >> 4) - (low < 0);
    const auto digit = [](int value) { return (value < 0 ? value - 6 : value) & 0x0F; };
    return digit(high) << 4 | digit(low);
}

u8 Subtract(u8 a, u8 m) {
    const int borrow = !(cpu.p & kC);
    const int difference = a - m - borrow;
    SetFlag(kV, (a ^ difference) & (a ^ m) & 0x80);
    SetFlag(kC, difference >= 0);
    return cpu.p & kD ? DecimalDifference(a, m, borrow) : difference;
}

// ORA, AND, EOR and ADC. With T set, the zero-page byte at X takes the place of A.
template <typename Operation>
void Accumulate(u8 operand, Operation operation) {
    if (cpu.p & kT) [[unlikely]] {
        budget.Charge(kMemoryOperationCycles);
        Write(ZeroPage(cpu.x), SetNZ(operation(Read(ZeroPage(cpu.x)), operand)));
    } else {
        cpu.a = SetNZ(operation(cpu.a, operand));
    }
}

void Compare(u8 value, u8 m) {
    SetFlag(kC, value >= m);
    SetNZ(value - m);
}

u8 TestBits(u8 mask, u8 m) {
    cpu.p = (cpu.p & ~(kN | kV | kZ)) | (m & (kN | kV)) | (mask & m ? 0 : kZ);
    return m;
}

template <Mode mode>
void TestWithImmediate() {
    const u8 mask = FetchByte();
    TestBits(mask, Operand<mode>());
}

u8 ShiftLeft(u8 m, int in) {
    SetFlag(kC, Bit(m, 7));
    return SetNZ(m << 1 | in);
}

u8 ShiftRight(u8 m, int in) {
    SetFlag(kC, Bit(m, 0));
    return SetNZ(m >> 1 | in << 7);
}

// Flow of control

// An offset of -2 is taken for a loop that waits for an interrupt, and ends the slice.
void Branch() {
    const s8 offset = FetchByte();
    cpu.pc += offset;
    if (offset == -2)
        budget.Zero();
}

void BranchIf(bool taken) {
    if (taken) {
        budget.Charge(kTakenBranchCycles);
        Branch();
    } else {
        ++cpu.pc;
    }
}

// A subroutine call stacks the address of its own last byte.
void Call(u16 target) {
    PushWord(cpu.pc - 1);
    cpu.pc = target;
}

void BranchToSubroutine() {
    PushWord(cpu.pc);
    Branch();
}

void EnterRoutine(u16 vector, bool isBreak) {
    PushWord(cpu.pc);
    SetFlag(kB, isBreak);
    Push(cpu.p);
    cpu.p = (cpu.p & ~(kT | kD)) | kI;
    cpu.pc = ReadWord(vector);
}

void Break() {
    ++cpu.pc; // past the signature byte
    EnterRoutine(kIrq2Vector, true);
}

void ReturnFromInterrupt() {
    cpu.p = Pull();
    cpu.pc = PullWord();
}

// The Hu6280's own instructions

// TAM and TMA. Of several registers read at once the highest wins.
void MoveMappings(u8 selected, bool toMmr) {
    for (int n = 0; n < std::ssize(cpu.mmr); ++n)
        if (Bit(selected, n))
            toMmr ? cpu.mmr[n] = cpu.a : cpu.a = cpu.mmr[n];
}

// How an address of a block transfer moves on from its start.
using Stride = int (*)(int count);
constexpr Stride kUp = [](int count) { return count; };
constexpr Stride kDown = [](int count) { return -count; };
constexpr Stride kFixed = [](int) { return 0; };
constexpr Stride kAlternating = [](int count) { return count % 2; };

// Nothing interrupts a transfer.
void Transfer(Stride sourceStride, Stride destinationStride) {
    const u16 source = FetchWord();
    const u16 destination = FetchWord();
    const u16 length = FetchWord();
    const int bytes = length ? length : kLongestTransfer;
    for (int n = 0; n < bytes; ++n)
        Write(destination + destinationStride(n), Read(source + sourceStride(n)));
    budget.Charge(bytes * kCyclesPerByteMoved);
    cpu.transferBacklog += bytes * kCyclesPerByteMoved;
}

// What an instruction takes beyond its slice is forgotten, so runaway code could move 64 KB in every slice and stall
// the player. The CPU waits when its transfers alone have taken more time than there was.
bool WaitsForTransfers(int cycles) {
    cpu.transferBacklog = std::max(cpu.transferBacklog - std::max(cycles, 0), 0);
    return cpu.transferBacklog > kLongestTransfer * kCyclesPerByteMoved;
}

// The decoder, which the compiler runs once for every opcode.
template <u8 op>
void Run() {
    constexpr Mnemonic mnemonic = H6280_OpInfo[op].mnemonic;
    constexpr Mode mode = H6280_OpInfo[op].mode;
    constexpr int cycles = Cycles({mnemonic, mode});
    constexpr u8 bit = 1 << OpcodeBit(op);
    budget.Charge(cycles);

    switch (mnemonic) {
    case LDA: cpu.a = SetNZ(Operand<mode>()); break;
    case LDX: cpu.x = SetNZ(Operand<mode>()); break;
    case LDY: cpu.y = SetNZ(Operand<mode>()); break;
    case STA: Write(Address<mode>(), cpu.a); break;
    case STX: Write(Address<mode>(), cpu.x); break;
    case STY: Write(Address<mode>(), cpu.y); break;
    case STZ: Write(Address<mode>(), 0); break;

    case ORA: Accumulate(Operand<mode>(), std::bit_or<u8>()); break;
    case AND: Accumulate(Operand<mode>(), std::bit_and<u8>()); break;
    case EOR: Accumulate(Operand<mode>(), std::bit_xor<u8>()); break;
    case ADC: Accumulate(Operand<mode>(), Add); break;
    case SBC: cpu.a = SetNZ(Subtract(cpu.a, Operand<mode>())); break;
    case CMP: Compare(cpu.a, Operand<mode>()); break;
    case CPX: Compare(cpu.x, Operand<mode>()); break;
    case CPY: Compare(cpu.y, Operand<mode>()); break;
    case BIT: TestBits(cpu.a, Operand<mode>()); break;
    case TST: TestWithImmediate<mode>(); break;

    case ASL: Modify<mode>([](u8 m) { return ShiftLeft(m, 0); }); break;
    case ROL: Modify<mode>([](u8 m) { return ShiftLeft(m, cpu.p & kC); }); break;
    case LSR: Modify<mode>([](u8 m) { return ShiftRight(m, 0); }); break;
    case ROR: Modify<mode>([](u8 m) { return ShiftRight(m, cpu.p & kC); }); break;
    case INC: Modify<mode>([](u8 m) { return SetNZ(m + 1); }); break;
    case DEC: Modify<mode>([](u8 m) { return SetNZ(m - 1); }); break;
    case TSB: Modify<mode>([](u8 m) { return TestBits(cpu.a, m) | cpu.a; }); break;
    case TRB: Modify<mode>([](u8 m) { return TestBits(cpu.a, m) & ~cpu.a; }); break;
    case SMB: Modify<mode>([](u8 m) { return m | bit; }); break;
    case RMB: Modify<mode>([](u8 m) { return m & ~bit; }); break;

    case INA: SetNZ(++cpu.a); break;
    case INX: SetNZ(++cpu.x); break;
    case INY: SetNZ(++cpu.y); break;
    case DEA: SetNZ(--cpu.a); break;
    case DEX: SetNZ(--cpu.x); break;
    case DEY: SetNZ(--cpu.y); break;
    case CLA: cpu.a = 0; break;
    case CLX: cpu.x = 0; break;
    case CLY: cpu.y = 0; break;
    case TAX: cpu.x = SetNZ(cpu.a); break;
    case TAY: cpu.y = SetNZ(cpu.a); break;
    case TXA: cpu.a = SetNZ(cpu.x); break;
    case TYA: cpu.a = SetNZ(cpu.y); break;
    case TSX: cpu.x = SetNZ(cpu.sp); break;
    case TXS: cpu.sp = cpu.x; break;
    case SAX: std::swap(cpu.a, cpu.x); break;
    case SAY: std::swap(cpu.a, cpu.y); break;
    case SXY: std::swap(cpu.x, cpu.y); break;

    case PHA: Push(cpu.a); break;
    case PHX: Push(cpu.x); break;
    case PHY: Push(cpu.y); break;
    case PHP: Push(cpu.p); break;
    case PLA: cpu.a = SetNZ(Pull()); break;
    case PLX: cpu.x = SetNZ(Pull()); break;
    case PLY: cpu.y = SetNZ(Pull()); break;
    case PLP: cpu.p = Pull(); break;

    case CLC: cpu.p &= ~kC; break;
    case CLD: cpu.p &= ~kD; break;
    case CLI: cpu.p &= ~kI; break;
    case CLV: cpu.p &= ~kV; break;
    case SEC: cpu.p |= kC; break;
    case SED: cpu.p |= kD; break;
    case SEI: cpu.p |= kI; break;
    case SET: cpu.p |= kT; break;

    case BPL: BranchIf(!(cpu.p & kN)); break;
    case BMI: BranchIf(cpu.p & kN); break;
    case BVC: BranchIf(!(cpu.p & kV)); break;
    case BVS: BranchIf(cpu.p & kV); break;
    case BCC: BranchIf(!(cpu.p & kC)); break;
    case BCS: BranchIf(cpu.p & kC); break;
    case BNE: BranchIf(!(cpu.p & kZ)); break;
    case BEQ: BranchIf(cpu.p & kZ); break;
    case BBR: BranchIf(!(Operand<mode>() & bit)); break;
    case BBS: BranchIf(Operand<mode>() & bit); break;
    case BRA: Branch(); break;
    case BSR: BranchToSubroutine(); break;
    case JMP: cpu.pc = Address<mode>(); break;
    case JSR: Call(FetchWord()); break;
    case RTS: cpu.pc = PullWord() + 1; break;
    case BRK: Break(); break;
    case RTI: ReturnFromInterrupt(); break;

    case ST0: cpu.bus->PortWrite(0, FetchByte()); break;
    case ST1: cpu.bus->PortWrite(2, FetchByte()); break;
    case ST2: cpu.bus->PortWrite(3, FetchByte()); break;
    case TAM: MoveMappings(FetchByte(), true); break;
    case TMA: MoveMappings(FetchByte(), false); break;
    case TII: Transfer(kUp, kUp); break;
    case TDD: Transfer(kDown, kDown); break;
    case TIN: Transfer(kUp, kFixed); break;
    case TIA: Transfer(kUp, kAlternating); break;
    case TAI: Transfer(kAlternating, kUp); break;

    case CSH: // the clock stays the one that the board gave
    case CSL:
    case NOP:
    case ILL: break;
    }

    // T holds for one instruction.
    if constexpr (mnemonic != SET && mnemonic != PLP && mnemonic != RTI)
        cpu.p &= ~kT;
}

constexpr auto H6280_OpTable = MakeHandlers([]<int op>() { return &Run<op>; });

// Interrupts

void EnterInterrupt(u16 vector) {
    cpu.extraCycles += kInterruptCycles;
    EnterRoutine(vector, false);
}

bool EnterIfRequested(u8 line, u16 vector) {
    if (!(cpu.irqPending & ~cpu.irqMask & line))
        return false;
    cpu.irqPending &= ~line;
    EnterInterrupt(vector);
    return true;
}

// Takes one interrupt at most, in the order of priority.
[[gnu::always_inline]] inline void CheckRequests() {
    if (cpu.nmiPending) [[unlikely]] {
        cpu.nmiPending = false;
        EnterInterrupt(kNmiVector);
    } else if (cpu.irqPending && !(cpu.p & kI)) [[unlikely]] {
        if (!EnterIfRequested(kIrq1Line, kIrq1Vector) && !EnterIfRequested(kIrq2Line, kIrq2Vector))
            EnterIfRequested(kTimerLine, kTimerVector);
    }
}

// Between slices a request is served at once. A CPU has no bus to do it with before its first reset.
void CheckRequestsIfIdle() {
    if (cpu.busy || !cpu.bus)
        return;
    cpu.busy = true;
    CheckRequests();
    cpu.busy = false;
}

void AdvanceTimer(int cycles) {
    cpu.timerCycles += std::max(cycles, 0);
    cpu.timerCount -= cpu.timerCycles / kCyclesPerTimerStep;
    cpu.timerCycles %= kCyclesPerTimerStep;
    if (cpu.timerCount < 0) {
        cpu.timerCount = cpu.timerReload;
        cpu.irqPending |= kTimerLine;
        CheckRequestsIfIdle();
    }
}

// Entry points

void H6280_Reset(CMemoryBus& bus) {
    cpu = {.sp = 0xFF, .p = kI | kZ, .bus = &bus};
    cpu.pc = ReadWord(kResetVector);
}

// An interrupt entry between calls is paid from the next call's cycles, and earns as an instruction does. One within a
// call is told beyond the budget, which the host drops: it takes no time, and so earns nothing. A call that waits for
// the transfers earns all of its cycles, as one that runs them does.
int H6280_Execute(int cycles) {
    budget = CCycleBudget(cycles, cpu.freeOpcodes);
    budget.Spend(std::exchange(cpu.extraCycles, 0));
    if (cpu.timerEnable)
        AdvanceTimer(cycles);
    if (WaitsForTransfers(cycles)) {
        budget.Zero();
        budget.Settle();
        return cycles;
    }

    cpu.busy = true;
    do {
        const u16 prevPc = cpu.pc++;
        H6280_OpTable[cpu.bus->FetchOpcodeLarge(cpu.Physical(prevPc))]();
        CheckRequests();
        if (cpu.pc == prevPc) // a jump to itself waits for an interrupt
            budget.SkipRest();
    } while (budget.Left() > 0);
    budget.Settle();
    cpu.busy = false;
    return cycles - budget.Left() + std::exchange(cpu.extraCycles, 0);
}

void H6280_SetIrqLine(int code) {
    switch (code) {
    case kH6280Nmi: cpu.nmiPending = true; break;
    case kH6280Irq1: cpu.irqPending |= kIrq1Line; break;
    case kH6280Irq2: cpu.irqPending |= kIrq2Line; break;
    default: return;
    }
    CheckRequestsIfIdle();
}

} // namespace

int H6280_ReadTimer(int offset) {
    return offset == 0 ? cpu.timerCount : offset == 1 ? cpu.timerEnable : 0;
}

void H6280_WriteTimer(int offset, int value) {
    if (offset == 0) {
        cpu.timerCount = value;
        cpu.timerReload = value;
    } else if (offset == 1) {
        cpu.timerEnable = Bit(value, 0);
    }
}

int H6280_ReadIrqRegister(int offset) {
    return offset == 0 ? cpu.irqMask : offset == 1 ? cpu.irqPending : 0;
}

void H6280_WriteIrqRegister(int offset, int value) {
    if (offset == 0) {
        cpu.irqMask = value & (kIrq2Line | kIrq1Line | kTimerLine);
        CheckRequestsIfIdle();
    } else if (offset == 1) {
        cpu.irqPending &= ~kTimerLine;
    }
}

constinit const CpuCore kH6280Core = WithStateEntries<cpu>({
    .reset = H6280_Reset,
    .execute = H6280_Execute,
    .setIrqLine = H6280_SetIrqLine,
    .dumpRegisters = DumpEntry<cpu, H6280_DumpRegisters>,
    .disassemble = DisassembleEntry<cpu, H6280_Disassemble>,
    .irqCode = kH6280Irq1,
    .secondCode = kH6280Irq2,
    .thirdCode = 2, // the timer's line, which only the timer itself drives
    .nmiCode = kH6280Nmi,
});

} // namespace vorna
