#include "cpu/z80/z80.h"

#include "bus/memory_bus.h"
#include "cpu/dispatch.h"
#include "cpu/z80/z80_alu.h"
#include "cpu/z80/z80_debug.h"
#include "cpu/z80/z80_opcodes.h"

#include <algorithm>
#include <utility>

namespace vorna::z80 {

namespace {

// The host may swap the registers out and back in during any bus access, so no copy of them is kept across one.
Z80State cpu;
int Z80_CyclesLeft = 0;

void RunNextInstruction();
void Z80_TakeInterrupt();

// Registers

// Stands for HL in an instruction: HL itself, or IX or IY behind a prefix.
using Pair = u16 Z80State::*;
constexpr Pair kHL = &Z80State::hl;

u8& Low(u16& pair) {
    return reinterpret_cast<u8*>(&pair)[std::endian::native == std::endian::big];
}
u8& High(u16& pair) {
    return reinterpret_cast<u8*>(&pair)[std::endian::native == std::endian::little];
}
u8& A() {
    return High(cpu.af);
}
u8& F() {
    return Low(cpu.af);
}
u8& B() {
    return High(cpu.bc);
}

// BC, DE, HL and SP; PUSH and POP have AF in the last place.
template <int p, Pair hl = kHL, Pair last = &Z80State::sp>
u16& RegisterPair() {
    return cpu.*(p == 0 ? &Z80State::bc : p == 1 ? &Z80State::de : p == 2 ? hl : last);
}

template <int operand, Pair hl = kHL>
u8& Register() {
    static_assert(operand != AT_HL);
    u16& pair = RegisterPair<operand / 2, hl, &Z80State::af>();
    return operand % 2 == 0 || operand == REG_A ? High(pair) : Low(pair);
}

// NZ, Z, NC, C, PO, PE, P and M.
template <int condition>
bool Holds() {
    constexpr u8 flag = std::array{kZ, kC, kPV, kS}[condition / 2];
    return ((F() & flag) != 0) == condition % 2;
}

// Memory. An access may reach a device, so their order and number are part of each instruction.

[[gnu::always_inline]] inline u8 Read(u16 address) {
    return cpu.bus->Read(address);
}

[[gnu::always_inline]] inline void Write(u16 address, u8 value) {
    cpu.bus->Write(address, value);
}

[[gnu::always_inline]] inline u8 FetchOpcode() {
    ++cpu.r;
    return cpu.bus->FetchOpcode(cpu.pc++);
}

[[gnu::always_inline]] inline u8 Z80_FetchByte() {
    return Read(cpu.pc++);
}

u16 Z80_ReadWord(u16 address) {
    const u8 low = Read(address);
    return Read(address + 1) << 8 | low;
}

u16 ReadWordHighFirst(u16 address) {
    const u8 high = Read(address + 1);
    return high << 8 | Read(address);
}

void Z80_WriteWord(u16 address, u16 word) {
    Write(address, word);
    Write(address + 1, word >> 8);
}

u16 Z80_FetchWord() {
    cpu.pc += 2;
    return Z80_ReadWord(cpu.pc - 2);
}

void Push(u16 word) {
    cpu.sp -= 2;
    Z80_WriteWord(cpu.sp, word);
}

u16 Pop() {
    cpu.sp += 2;
    return ReadWordHighFirst(cpu.sp - 2);
}

// The address of (HL), (IX+d) or (IY+d).
template <Pair hl>
[[gnu::always_inline]] inline u16 OperandAddress() {
    if constexpr (hl == kHL)
        return cpu.hl;
    const s8 displacement = Z80_FetchByte();
    return cpu.*hl + displacement;
}

template <int operand, Pair hl>
u8 Load() {
    if constexpr (operand == AT_HL)
        return Read(OperandAddress<hl>());
    else
        return Register<operand, hl>();
}

// Replaces an operand with the result of an operation of the ALU.
template <int operand, Pair hl, u8 operation(u8& f, u8 value)>
void Modify() {
    if constexpr (operand == AT_HL) {
        const u16 address = OperandAddress<hl>();
        Write(address, operation(F(), Read(address)));
    } else {
        Register<operand, hl>() = operation(F(), Register<operand, hl>());
    }
}

// Flow of control

// A program that only waits for an interrupt gives up the rest of its slice, but for the cycles that bring it round
// to the head of its loop.
void SkipIdleCycles(int keep = 0) {
    Z80_CyclesLeft = std::min(Z80_CyclesLeft, keep);
}

// `distance` is how far a jump has just gone back from its own opcode.
bool LoopsTo(u8 opcode, int distance, int opcodeLength) {
    return distance == opcodeLength && cpu.bus->FetchOpcode(cpu.pc) == opcode;
}

void CutIdleLoop(int distance) {
    if (distance == 0)
        SkipIdleCycles();
    else if (LoopsTo(kEi, distance, 1) && cpu.irqVector == kZ80NoInterrupt)
        SkipIdleCycles(kMainCycles[kEi]);
}

void Jump() {
    const int from = cpu.pc - 1;
    cpu.pc = ReadWordHighFirst(cpu.pc);
    const int distance = from - cpu.pc;
    if (LoopsTo(kNop, distance, 1))
        SkipIdleCycles();
    else if (LoopsTo(kLdSp, distance, 3))
        SkipIdleCycles(kMainCycles[kLdSp]);
    else
        CutIdleLoop(distance);
}

void JumpIf(bool taken) {
    cpu.pc = taken ? ReadWordHighFirst(cpu.pc) : cpu.pc + 2;
}

[[gnu::always_inline]] inline void Branch() {
    const s8 displacement = Z80_FetchByte();
    cpu.pc += displacement;
}

void JumpRelative() {
    const int from = cpu.pc - 1;
    Branch();
    CutIdleLoop(from - cpu.pc);
}

[[gnu::always_inline]] inline void JumpRelativeIf(bool taken) {
    if (taken) {
        Z80_CyclesLeft -= kTakenJrCycles;
        Branch();
    } else {
        ++cpu.pc;
    }
}

void Call(u16 target) {
    Push(cpu.pc);
    cpu.pc = target;
}

void CallIf(bool taken) {
    if (taken) {
        Z80_CyclesLeft -= kTakenCallCycles;
        Call(Z80_FetchWord());
    } else {
        cpu.pc += 2;
    }
}

void ReturnIf(bool taken) {
    if (taken) {
        Z80_CyclesLeft -= kTakenRetCycles;
        cpu.pc = Pop();
    }
}

void Z80_OpReti() {
    cpu.pc = Pop();
    cpu.bus->InterruptReturn(RETURN_RETI);
}

void Z80_OpRetn() {
    cpu.iff1 = cpu.iff2;
    cpu.pc = Pop();
    cpu.bus->InterruptReturn(RETURN_RETN);
    Z80_TakeInterrupt();
}

void Halt() {
    --cpu.pc;
    cpu.halted = true;
    SkipIdleCycles();
}

// No interrupt comes between EI and the next instruction, so that EI, RET leaves a routine before the next begins.
void EnableInterrupts() {
    cpu.iff2 = true;
    if (std::exchange(cpu.iff1, true))
        return;
    RunNextInstruction();
    Z80_TakeInterrupt();
}

// The decoder. The compiler runs it once for every opcode, and a page is the table of what comes out.

template <typename Page>
constexpr auto Z80_OpTable = MakeHandlers([]<int op>() { return &Page::template Run<op>; });

// The shifts, RES and SET.
template <u8 op>
u8 ChangeBits(u8& f, u8 value) {
    constexpr Opcode o(op);
    if constexpr (o.x == 0)
        return Shift<o.y>(f, value);
    return o.x == 2 ? value & ~(1 << o.y) : value | 1 << o.y;
}

// Behind CB.
struct BitPage {
    template <u8 op>
    static void Run() {
        constexpr Opcode o(op);
        Z80_CyclesLeft -= BitPageCycles(op);
        if constexpr (o.x == 1)
            TestBit(F(), Load<o.z, kHL>(), o.y);
        else
            Modify<o.z, kHL, ChangeBits<op>>();
    }
};

// Behind DD CB and FD CB. The operand is always in memory; a register that the opcode names gets a copy of the result.
struct IndexedBitPage {
    template <u8 op>
    static void Run(u16 address) {
        constexpr Opcode o(op);
        Z80_CyclesLeft -= IndexedBitPageCycles(op);
        if constexpr (o.x == 1) {
            TestBit(F(), Read(address), o.y);
        } else {
            const u8 result = ChangeBits<op>(F(), Read(address));
            if constexpr (o.z != AT_HL)
                Register<o.z>() = result;
            Write(address, result);
        }
    }
};

// One round of each block instruction, which tells whether a repeating one goes on.

bool BlockLoad(int step) {
    Write(cpu.de, Read(cpu.hl));
    cpu.hl += step;
    cpu.de += step;
    F() = (F() & ~(kH | kPV | kN)) | (--cpu.bc ? kPV : 0);
    return cpu.bc != 0;
}

bool BlockCompare(int step) {
    u8 flags = 0;
    Subtract(flags, A(), Read(cpu.hl));
    cpu.hl += step;
    F() = (flags & ~(kPV | kC)) | (--cpu.bc ? kPV : 0) | (F() & kC);
    return cpu.bc != 0 && !(flags & kZ);
}

bool FinishBlockIo(int step) {
    cpu.hl += step;
    F() = (F() & kS) | (B() == 0 ? kZ : 0) | kN;
    return B() != 0;
}

bool BlockInput(int step) {
    Write(cpu.hl, cpu.bus->PortRead(cpu.bc));
    --B();
    return FinishBlockIo(step);
}

bool BlockOutput(int step) {
    const u8 value = Read(cpu.hl);
    --B();
    cpu.bus->PortWrite(cpu.bc, value);
    return FinishBlockIo(step);
}

void LoadSpecialRegister(u8 value) {
    A() = value;
    F() = Z80_FlagsSZ[value] | (cpu.iff2 ? kPV : 0) | (F() & kC);
}

// RLD and RRD turn the two digits at (HL) and the low digit of A round.
void RotateDigits(bool left) {
    const u8 digits = Read(cpu.hl);
    Write(cpu.hl, left ? digits << 4 | (A() & 0x0F) : A() << 4 | digits >> 4);
    A() = Logical(F(), (A() & 0xF0) | (left ? digits >> 4 : digits & 0x0F), F() & kC);
}

// Behind ED. A slot without an instruction only takes time.
struct ExtendedPage {
    template <u8 op>
    static void Run() {
        constexpr int cycles = ExtendedCycles(op);
        Z80_CyclesLeft -= cycles;
        if constexpr (IsExtendedInstruction(op))
            Single<op>();
        else if constexpr (IsBlockInstruction(op))
            Block<op>();
    }

    template <u8 op>
    static void Single() {
        constexpr Opcode o(op);
        if constexpr (o.z == 0) { // IN r,(C)
            [[maybe_unused]] const u8 value = Logical(F(), cpu.bus->PortRead(cpu.bc), F() & kC);
            if constexpr (o.y != AT_HL)
                Register<o.y>() = value;
        } else if constexpr (op == 0x71) { // OUT (C),0
            cpu.bus->PortWrite(cpu.bc, 0);
        } else if constexpr (o.z == 1) { // OUT (C),r
            cpu.bus->PortWrite(cpu.bc, Register<o.y>());
        } else if constexpr (o.z == 2) { // SBC HL,ss and ADC HL,ss
            cpu.hl = AddWordsWithCarry(F(), cpu.hl, RegisterPair<o.p>(), o.q == 0);
        } else if constexpr (o.z == 3 && o.q == 0) { // LD (nn),dd
            Z80_WriteWord(Z80_FetchWord(), RegisterPair<o.p>());
        } else if constexpr (o.z == 3) { // LD dd,(nn)
            RegisterPair<o.p>() = Z80_ReadWord(Z80_FetchWord());
        } else if constexpr (o.z == 4) { // NEG
            A() = Subtract(F(), 0, A());
        } else if constexpr (o.z == 5) {
            o.q == 0 ? Z80_OpRetn() : Z80_OpReti();
        } else if constexpr (o.z == 6) { // IM
            cpu.im = std::array{0, 0, 1, 2}[o.y % 4];
        } else {
            switch (op) {
            case 0x47: cpu.i = A(); break;
            case 0x4F: cpu.r = cpu.r7 = A(); break;
            case 0x57: LoadSpecialRegister(cpu.i); break;
            case 0x5F: LoadSpecialRegister((cpu.r7 & 0x80) | (cpu.r & 0x7F)); break;
            default: RotateDigits(o.q == 1);
            }
        }
    }

    // Every round is an instruction of its own, so interrupts and the end of the slice can come between two.
    template <u8 op>
    static void Block() {
        constexpr auto round = std::array{BlockLoad, BlockCompare, BlockInput, BlockOutput}[Opcode(op).z];
        if (round(Bit(op, 3) ? -1 : 1) && Bit(op, 4)) {
            cpu.pc -= 2;
            Z80_CyclesLeft -= kRepeatCycles;
        }
    }
};

// Without a prefix, and behind DD and FD.
template <Pair hl>
struct MainPage {
    static constexpr bool kIndexed = hl != kHL;

    template <u8 op>
    static void Run() {
        constexpr Opcode o(op);
        constexpr int cycles = kIndexed ? IndexedCycles(op) : kMainCycles[op];
        Z80_CyclesLeft -= cycles;
        if constexpr (kIndexed && IndexFormOf(op) == IndexForm::None)
            --cpu.pc; // the prefix was an instruction of its own, and this byte is the next
        else if constexpr (op == kHalt)
            Halt();
        else if constexpr (o.x == 0)
            FirstQuarter<op>();
        else if constexpr (o.x == 1)
            Move<o.y, o.z>();
        else if constexpr (o.x == 2)
            Accumulate<o.y>(Load<o.z, hl>());
        else
            LastQuarter<op>();
    }

    template <int to, int from>
    static void Move() {
        if constexpr (to == AT_HL)
            Write(OperandAddress<hl>(), Register<from>());
        else
            Register<to, from == AT_HL ? kHL : hl>() = Load<from, hl>();
    }

    template <int to>
    static void LoadImmediate() {
        if constexpr (to == AT_HL) {
            const u16 address = OperandAddress<hl>();
            Write(address, Z80_FetchByte());
        } else {
            Register<to, hl>() = Z80_FetchByte();
        }
    }

    template <int kind>
    static void Accumulate(u8 value) {
        A() = Alu<kind>(F(), A(), value);
    }

    template <u8 op>
    static void FirstQuarter() {
        constexpr Opcode o(op);
        if constexpr (o.z == 0 && o.y >= 4) // JR cc,e
            JumpRelativeIf(Holds<o.y - 4>());
        else if constexpr (o.z == 1 && o.q == 0) // LD dd,nn
            RegisterPair<o.p, hl>() = Z80_FetchWord();
        else if constexpr (o.z == 1) // ADD HL,ss
            cpu.*hl = AddWords(F(), cpu.*hl, RegisterPair<o.p, hl>());
        else if constexpr (o.z == 3) // INC ss and DEC ss
            RegisterPair<o.p, hl>() += o.q == 0 ? 1 : -1;
        else if constexpr (o.z == 4)
            Modify<o.y, hl, Increment>();
        else if constexpr (o.z == 5)
            Modify<o.y, hl, Decrement>();
        else if constexpr (o.z == 6)
            LoadImmediate<o.y>();
        else if constexpr (o.z == 7 && o.y < 4)
            A() = RotateAccumulator<o.y>(F(), A());
        else
            OneOfAKind<op>();
    }

    template <u8 op>
    static void LastQuarter() {
        constexpr Opcode o(op);
        if constexpr (o.z == 0)
            ReturnIf(Holds<o.y>());
        else if constexpr (o.z == 1 && o.q == 0)
            RegisterPair<o.p, hl, &Z80State::af>() = Pop();
        else if constexpr (o.z == 2)
            JumpIf(Holds<o.y>());
        else if constexpr (o.z == 4)
            CallIf(Holds<o.y>());
        else if constexpr (o.z == 5 && o.q == 0)
            Push(RegisterPair<o.p, hl, &Z80State::af>());
        else if constexpr (o.z == 6)
            Accumulate<o.y>(Z80_FetchByte());
        else if constexpr (o.z == 7) // RST
            Call(o.y * 8);
        else if constexpr (op == kPrefixBits && kIndexed)
            IndexedBitInstruction();
        else if constexpr (op == kPrefixBits)
            Z80_OpTable<BitPage>[FetchOpcode()]();
        else if constexpr (op == kPrefixExtended)
            Z80_OpTable<ExtendedPage>[FetchOpcode()]();
        else if constexpr (op == kPrefixIx)
            Z80_OpTable<MainPage<&Z80State::ix>>[FetchOpcode()]();
        else if constexpr (op == kPrefixIy)
            Z80_OpTable<MainPage<&Z80State::iy>>[FetchOpcode()]();
        else
            OneOfAKind<op>();
    }

    // The opcode comes behind the displacement, and the chip reads it as data.
    static void IndexedBitInstruction() {
        const u8 op = Read(cpu.pc + 1);
        const u16 address = OperandAddress<hl>();
        ++cpu.pc;
        Z80_OpTable<IndexedBitPage>[op](address);
    }

    template <u8 op>
    static void OneOfAKind() {
        switch (op) {
        case kNop: break;
        case 0x02: Write(cpu.bc, A()); break;
        case 0x08: std::swap(cpu.af, cpu.af2); break;
        case 0x0A: A() = Read(cpu.bc); break;
        case 0x10: JumpRelativeIf(--B() != 0); break; // DJNZ
        case 0x12: Write(cpu.de, A()); break;
        case 0x18: JumpRelative(); break;
        case 0x1A: A() = Read(cpu.de); break;
        case 0x22: Z80_WriteWord(Z80_FetchWord(), cpu.*hl); break;
        case 0x27: A() = DecimalAdjust(F(), A()); break;
        case 0x2A: cpu.*hl = Z80_ReadWord(Z80_FetchWord()); break;
        case 0x2F: cpu.af = (cpu.af ^ 0xFF00) | kH | kN; break; // CPL
        case 0x32: Write(Z80_FetchWord(), A()); break;
        case 0x37: F() = (F() & ~(kH | kN)) | kC; break; // SCF
        case 0x3A: A() = Read(Z80_FetchWord()); break;
        case 0x3F: F() = (F() & ~(kH | kN | kC)) | (F() & kC ? kH : kC); break; // CCF
        case kJp: Jump(); break;
        case 0xC9: cpu.pc = Pop(); break; // RET
        case kCall: Call(Z80_FetchWord()); break;
        case 0xD3: cpu.bus->PortWrite(FetchPort(), A()); break;
        case 0xD9: ExchangeRegisterSets(); break;
        case 0xDB: A() = cpu.bus->PortRead(FetchPort()); break;
        case 0xE3: ExchangeWithStack(cpu.*hl); break;
        case 0xE9: cpu.pc = cpu.*hl; break;
        case 0xEB: std::swap(cpu.de, cpu.hl); break;
        case 0xF3: cpu.iff1 = cpu.iff2 = false; break; // DI
        case 0xF9: cpu.sp = cpu.*hl; break;
        case kEi: EnableInterrupts(); break;
        }
    }

    // IN A,(n) and OUT (n),A put A on the upper half of the address.
    static u16 FetchPort() { return A() << 8 | Z80_FetchByte(); }

    static void ExchangeRegisterSets() {
        std::swap(cpu.bc, cpu.bc2);
        std::swap(cpu.de, cpu.de2);
        std::swap(cpu.hl, cpu.hl2);
    }

    static void ExchangeWithStack(u16& pair) {
        const u16 top = Z80_ReadWord(cpu.sp);
        Z80_WriteWord(cpu.sp, pair);
        pair = top;
    }
};

[[gnu::always_inline]] inline void RunNextInstruction() {
    Z80_OpTable<MainPage<kHL>>[FetchOpcode()]();
}

// Interrupts

constexpr u16 kNmiEntry = 0x0066;
constexpr int kNmiCycles = 11;
constexpr int kMode2Cycles = 19;
constexpr int kAcknowledgeCycles = 2; // the wait states of an opcode fetch from the interrupting device

// Mode 0 runs the instruction that the device supplies.
void RunFromDataBus(int data) {
    const u8 op = data;
    if (Bits(data, 16, 8) == kJp) {
        Z80_CyclesLeft -= kMainCycles[kJp] + kAcknowledgeCycles;
        cpu.pc = data;
    } else if (Bits(data, 16, 8) == kCall) {
        Z80_CyclesLeft -= kMainCycles[kCall];
        Call(data);
    } else if (op == kEi) { // without its follower, through which a device could nest acceptances for ever
        Z80_CyclesLeft -= kMainCycles[kEi] + kAcknowledgeCycles;
        cpu.iff1 = cpu.iff2 = true;
    } else {
        Z80_CyclesLeft -= kAcknowledgeCycles;
        Z80_OpTable<MainPage<kHL>>[op]();
    }
}

void AcceptInterrupt() {
    if (std::exchange(cpu.halted, false))
        ++cpu.pc;
    cpu.iff1 = false;
    if (std::exchange(cpu.nmiPending, false)) {
        Z80_CyclesLeft -= kNmiCycles;
        Call(kNmiEntry);
        return;
    }

    cpu.iff2 = false;
    const int data = std::exchange(cpu.irqVector, kZ80NoInterrupt);
    if (cpu.im == 2) {
        Z80_CyclesLeft -= kMode2Cycles;
        Push(cpu.pc);
        cpu.pc = Z80_ReadWord(cpu.i << 8 | (data & 0xFF));
    } else { // an undriven data bus reads 0xFF, which is also what mode 1 runs
        RunFromDataBus(cpu.im == 1 || data == kZ80Irq ? kRst38 : data);
    }
}

[[gnu::always_inline]] inline void Z80_TakeInterrupt() {
    if (cpu.nmiPending || (cpu.irqVector != kZ80NoInterrupt && cpu.iff1)) [[unlikely]]
        AcceptInterrupt();
}

// Entry points

void Z80_Reset(CMemoryBus& bus) {
    constexpr u16 kNone = DebugSwitches::kNoBreakpoint;
    cpu = {.sp = 0xF000,
           .irqVector = kZ80NoInterrupt,
           .bus = &bus,
           .debug = {.breakpoint = kNone, .stepOverAddress = kNone}};
}

int Z80_Execute(int cycles) {
    Z80_CyclesLeft = cycles;
    do {
        Z80_TakeInterrupt();
        RunNextInstruction();
    } while (Z80_CyclesLeft > 0);
    return cycles - Z80_CyclesLeft;
}

void Z80_SetIrqLine(int code) {
    if (code == kZ80Nmi)
        cpu.nmiPending = true;
    else if (code != kZ80NoInterrupt)
        cpu.irqVector = code;
}

} // namespace

} // namespace vorna::z80

namespace vorna {

constinit const CpuCore kZ80Core = WithStateEntries<z80::cpu>({
    .reset = z80::Z80_Reset,
    .execute = z80::Z80_Execute,
    .setIrqLine = z80::Z80_SetIrqLine,
    .dumpRegisters = DumpEntry<z80::cpu, Z80_DumpRegisters>,
    .disassemble = DisassembleEntry<z80::cpu, Z80_Disassemble>,
    .irqCode = kZ80Irq,
    .secondCode = kZ80NoInterrupt,
    .thirdCode = kZ80NoInterrupt,
    .nmiCode = kZ80Nmi,
});

} // namespace vorna
