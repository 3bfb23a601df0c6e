/*
 * Emulates a 6502 on a single global state. Execute fetches an opcode and calls the Step instance
 * compiled for it, which takes its cycles from icount and does the work through the helpers for
 * addressing, flags and the stack; pending interrupts are examined after each instruction. Address
 * resolves the memory operands and moves the program counter past them, so an instruction may call
 * it only once. Reset has to run before Execute, as it stores the bus and loads the first address.
 */
#include "cpu/m6502/m6502.h"

#include "bus/memory_bus.h"
#include "cpu/dispatch.h"
#include "cpu/m6502/m6502_debug.h"
#include "cpu/m6502/m6502_opcodes.h"

#include <algorithm>

namespace vorna {

namespace {

using namespace m6502;

enum Status : u8 { P_C = 0x01, P_Z = 0x02, P_I = 0x04, P_D = 0x08, P_B = 0x10, P_ONE = 0x20, P_V = 0x40, P_N = 0x80 };

enum Vector : u16 { VECTOR_NMI = 0xFFFA, VECTOR_RESET = 0xFFFC, VECTOR_IRQ = 0xFFFE };

constexpr int kInterruptCycles = 7;

// The data sheet's base counts, to which a taken branch adds 1. The sound programs' tempo is tuned to these departures:
// crossing a page is free, and arithmetic and logic on abs,X always take 5.
// clang-format off
constexpr u8 kCycles[256] = {
//  0  1  2  3  4  5  6  7  8  9  A  B  C  D  E  F
    7, 6, 2, 8, 3, 3, 5, 5, 3, 2, 2, 2, 4, 4, 6, 6, // 0
    2, 5, 2, 8, 4, 4, 6, 6, 2, 4, 2, 7, 5, 5, 7, 7, // 1
    6, 6, 2, 8, 3, 3, 5, 5, 4, 2, 2, 2, 4, 4, 6, 6, // 2
    2, 5, 2, 8, 4, 4, 6, 6, 2, 4, 2, 7, 5, 5, 7, 7, // 3
    6, 6, 2, 8, 3, 3, 5, 5, 3, 2, 2, 2, 3, 4, 6, 6, // 4
    2, 5, 2, 8, 4, 4, 6, 6, 2, 4, 2, 7, 5, 5, 7, 7, // 5
    6, 6, 2, 8, 3, 3, 5, 5, 4, 2, 2, 2, 5, 4, 6, 6, // 6
    2, 5, 2, 8, 4, 4, 6, 6, 2, 4, 2, 7, 5, 5, 7, 7, // 7
    2, 6, 2, 6, 3, 3, 3, 3, 2, 2, 2, 2, 4, 4, 4, 4, // 8
    2, 6, 2, 6, 4, 4, 4, 4, 2, 5, 2, 5, 5, 5, 5, 5, // 9
    2, 6, 2, 6, 3, 3, 3, 3, 2, 2, 2, 2, 4, 4, 4, 4, // A
    2, 5, 2, 5, 4, 4, 4, 4, 2, 4, 2, 5, 4, 4, 4, 4, // B
    2, 6, 2, 8, 3, 3, 5, 5, 2, 2, 2, 2, 4, 4, 6, 6, // C
    2, 5, 2, 8, 4, 4, 6, 6, 2, 4, 2, 7, 5, 5, 7, 7, // D
    2, 6, 2, 8, 3, 3, 5, 5, 2, 2, 2, 2, 4, 4, 6, 6, // E
    2, 5, 2, 8, 4, 4, 6, 6, 2, 4, 2, 7, 5, 5, 7, 7, // F
};
// clang-format on

M6502State cpu;

// Memory

u8 Read(u16 address) {
    return cpu.bus->Read(address);
}

// The high byte's address wraps as the type does, so a pointer in the zero page stays there.
template <typename Pointer>
u16 ReadWord(Pointer address) {
    const u8 low = Read(address);
    return Read(static_cast<Pointer>(address + 1)) << 8 | low;
}

u8 FetchByte() {
    return Read(cpu.pc++);
}

u16 FetchWord() {
    return ReadWord(std::exchange(cpu.pc, cpu.pc + 2));
}

void Push(u8 value) {
    // The stack pointer names the next free byte, so Push writes before it decrements and Pull
    // increments before it reads.
    cpu.bus->Write(kStackPage + cpu.s--, value);
}

u8 Pull() {
    return Read(kStackPage + ++cpu.s);
}

void PushWord(u16 value) {
    Push(value >> 8);
    Push(value);
}

u16 PullWord() {
    const u8 low = Pull();
    return Pull() << 8 | low;
}

template <Mode mode>
u16 Address() {
    switch (mode) {
    case ZERO_PAGE: return FetchByte();
    // The cast keeps the sum in the zero page: 0xF0 + 0x20 gives 0x10.
    case ZERO_PAGE_X: return static_cast<u8>(FetchByte() + cpu.x);
    case ZERO_PAGE_Y: return static_cast<u8>(FetchByte() + cpu.y);
    case ABSOLUTE: return FetchWord();
    case ABSOLUTE_X: return FetchWord() + cpu.x;
    case ABSOLUTE_Y: return FetchWord() + cpu.y;
    case INDIRECT: return ReadWord(FetchWord()); // carries into the next page, as the CMOS parts do
    // The pointer is cut to 8 bits as well, so with the sum 0xFF its high byte comes from 0x00.
    case INDIRECT_X: return ReadWord<u8>(FetchByte() + cpu.x);
    case INDIRECT_Y: return ReadWord(FetchByte()) + cpu.y;
    default: return cpu.pc++; // IMMEDIATE
    }
}

template <Mode mode>
u8 Operand() {
    return Read(Address<mode>());
}

template <Mode mode>
void Store(u8 value) {
    const u16 address = Address<mode>();
    cpu.bus->Write(address, value);
}

// Arithmetic

void SetFlag(Status flag, bool on) {
    cpu.p = (cpu.p & ~flag) | on * flag;
}

int Carry() {
    return cpu.p & P_C;
}

u8 WithNZ(u8 value) {
    // N is bit 7 of the value itself. Returning the value lets a caller set the flags and store in
    // one expression.
    cpu.p = (cpu.p & ~(P_N | P_Z)) | (value & P_N) | (value == 0) * P_Z;
    return value;
}

void SetOverflow(u8 operand, int sum) {
    // Overflow means that both operands have the sign that the sum lacks: 0x50 + 0x50 = 0xA0 sets
    // V. The accumulator must not have been replaced yet.
    SetFlag(P_V, (cpu.a ^ sum) & (operand ^ sum) & 0x80);
}

// Sets the flags and leaves the accumulator as it is.
u8 BinarySum(u8 operand) {
    const int sum = cpu.a + operand + Carry();
    SetOverflow(operand, sum);
    SetFlag(P_C, sum > 0xFF);
    return WithNZ(sum);
}

// The NMOS part takes Z from the binary sum, and N and V from the sum before its high digit is corrected.
u8 DecimalSum(u8 operand) {
    int low = (cpu.a & 0x0F) + (operand & 0x0F) + Carry();
    SetFlag(P_Z, static_cast<u8>(cpu.a + operand + Carry()) == 0);
    if (low > 9)
        low += 6;
    // For 58 + 67 without carry, low went from 15 to 0x15, whose bit 4 is the carry into the high
    // digit: 5 + 6 + 1 = 12 sets N, is corrected to 0x12 and yields carry and 0x25.
    int high = (cpu.a >> 4) + (operand >> 4) + Bit(low, 4);
    SetFlag(P_N, Bit(high, 3));
    SetOverflow(operand, high << 4);
    if (high > 9)
        high += 6;
    SetFlag(P_C, Bit(high, 4));
    return high << 4 | (low & 0x0F);
}

u8 DecimalDifference(u8 operand, int borrow) {
    // A negative difference has bit 4 set, which marks the borrow. In 42 - 15, 2 - 5 is 0xFD,
    // corrected to 0xF7, so the digit is 7 and bit 4 still borrows from the high digit: 4 - 1 - 1
    // = 2.
    const auto digit = [](u8 difference) -> u8 { return Bit(difference, 4) ? difference - 6 : difference; };
    const u8 low = digit((cpu.a & 0x0F) - (operand & 0x0F) - borrow);
    return digit((cpu.a >> 4) - (operand >> 4) - Bit(low, 4)) << 4 | (low & 0x0F);
}

void Add(u8 operand) {
    cpu.a = cpu.p & P_D ? DecimalSum(operand) : BinarySum(operand);
}

// The flags are the binary ones in decimal mode too.
void Subtract(u8 operand) {
    // BinarySum replaces the carry, so the borrow is taken first.
    const int borrow = 1 - Carry();
    // A - M - borrow equals A + ~M + carry: 5 - 3 with carry set is 0x05 + 0xFC + 1 = 0x102, so
    // the result is 2 and the carry stays set, meaning no borrow.
    const u8 difference = BinarySum(~operand);
    cpu.a = cpu.p & P_D ? DecimalDifference(operand, borrow) : difference;
}

void Compare(u8 value, u8 operand) {
    SetFlag(P_C, value >= operand);
    WithNZ(value - operand);
}

void TestBits(u8 operand) {
    cpu.p = (cpu.p & ~(P_N | P_V)) | (operand & (P_N | P_V));
    SetFlag(P_Z, (cpu.a & operand) == 0);
}

template <Operation operation>
u8 Modified(u8 value) {
    // The rotations need the carry from before SetFlag replaces it: ROR of 0x01 with carry set
    // gives 0x80 and sets it again.
    const int carry = Carry();
    switch (operation) {
    case ASL: SetFlag(P_C, Bit(value, 7)); return value << 1;
    case ROL: SetFlag(P_C, Bit(value, 7)); return value << 1 | carry;
    case LSR: SetFlag(P_C, Bit(value, 0)); return value >> 1;
    case ROR: SetFlag(P_C, Bit(value, 0)); return value >> 1 | carry << 7;
    case INC: return value + 1;
    default: return value - 1; // DEC
    }
}

template <Operation operation, Mode mode>
void Modify() {
    if constexpr (mode == ACCUMULATOR) {
        cpu.a = WithNZ(Modified<operation>(cpu.a));
    } else {
        const u16 address = Address<mode>();
        const u8 result = WithNZ(Modified<operation>(Read(address)));
        cpu.bus->Write(address, result);
    }
}

// Flow

void Branch(Status flag, bool on) {
    if (static_cast<bool>(cpu.p & flag) == on) {
        // The fetch leaves the program counter at the next instruction, from which the offset
        // counts, so 0xFE leads back to the branch itself.
        const s8 offset = FetchByte();
        cpu.pc += offset;
        --cpu.icount;
    } else {
        ++cpu.pc;
    }
}

// Only an interrupt can end a jump to itself, so the rest of the slice is not worth running.
template <Mode mode>
void Jump() {
    const u16 self = cpu.pc - 1;
    cpu.pc = Address<mode>();
    // Only a positive count is dropped to 0; a count already below it stays, and Execute still
    // looks at the requests afterwards.
    if (mode == ABSOLUTE && cpu.pc == self)
        cpu.icount = std::min(cpu.icount, 0);
}

void Call(u16 target) {
    // The stacked address is that of JSR's last byte: for a JSR at 0x8000 it is 0x8002, and RTS
    // adds the 1.
    PushWord(cpu.pc - 1);
    cpu.pc = target;
}

void PushFrame(u16 resumeAddress, u8 status) {
    PushWord(resumeAddress);
    Push(status);
    // The stacked status is from before this change, so RTI restores the mask and the decimal mode
    // of the interrupted code.
    cpu.p = (cpu.p & ~P_D) | P_I;
}

void Break() {
    // The byte after BRK is skipped on return. The set B in the stacked status lets a handler tell
    // BRK from IRQ, as both use one vector.
    PushFrame(cpu.pc + 1, cpu.p | P_B);
    cpu.pc = ReadWord<u16>(VECTOR_IRQ);
}

// An IRQ that the new status lets through waits for one more instruction.
void LoadStatus(u8 status, bool wasMasked) {
    cpu.p = status | P_ONE;
    // Set only where the mask is lifted while an IRQ is pending; Execute uses it up at the end of
    // this same instruction.
    cpu.irqDelay = wasMasked && !(status & P_I) && cpu.pending & M6502_IRQ;
}

void ReturnFromInterrupt() {
    const u8 status = Pull();
    cpu.pc = PullWord();
    // Handlers are entered with the mask set, so the status before RTI counts as masked without
    // being examined.
    LoadStatus(status, true);
}

[[gnu::noinline, gnu::flatten]] void M6502_TakeInterrupt() {
    cpu.icount -= kInterruptCycles;
    PushFrame(cpu.pc, cpu.p & ~P_B);
    const bool nmi = cpu.pending & M6502_NMI;
    // Only the request being taken is removed, so an IRQ that arrived with an NMI remains pending.
    cpu.pending &= nmi ? ~M6502_NMI : ~M6502_IRQ;
    cpu.pc = ReadWord<u16>(nmi ? VECTOR_NMI : VECTOR_IRQ);
}

template <int opcode>
[[gnu::flatten]] void Step() {
    constexpr Operation operation = kOperations[opcode];
    constexpr Mode mode = ModeOf(opcode);

    cpu.icount -= kCycles[opcode];
    switch (operation) {
    case LDA: cpu.a = WithNZ(Operand<mode>()); break;
    case LDX: cpu.x = WithNZ(Operand<mode>()); break;
    case LDY: cpu.y = WithNZ(Operand<mode>()); break;
    case STA: Store<mode>(cpu.a); break;
    case STX: Store<mode>(cpu.x); break;
    case STY: Store<mode>(cpu.y); break;
    case TAX: cpu.x = WithNZ(cpu.a); break;
    case TAY: cpu.y = WithNZ(cpu.a); break;
    case TXA: cpu.a = WithNZ(cpu.x); break;
    case TYA: cpu.a = WithNZ(cpu.y); break;
    case TSX: cpu.x = WithNZ(cpu.s); break;
    case TXS: cpu.s = cpu.x; break;
    case PHA: Push(cpu.a); break;
    case PHP: Push(cpu.p); break;
    case PLA: cpu.a = WithNZ(Pull()); break;
    case PLP: LoadStatus(Pull(), cpu.p & P_I); break;

    case ADC: Add(Operand<mode>()); break;
    case SBC: Subtract(Operand<mode>()); break;
    case AND: cpu.a = WithNZ(Operand<mode>() & cpu.a); break;
    case ORA: cpu.a = WithNZ(Operand<mode>() | cpu.a); break;
    case EOR: cpu.a = WithNZ(Operand<mode>() ^ cpu.a); break;
    case BIT: TestBits(Operand<mode>()); break;
    case CMP: Compare(cpu.a, Operand<mode>()); break;
    case CPX: Compare(cpu.x, Operand<mode>()); break;
    case CPY: Compare(cpu.y, Operand<mode>()); break;
    case INX: WithNZ(++cpu.x); break;
    case INY: WithNZ(++cpu.y); break;
    case DEX: WithNZ(--cpu.x); break;
    case DEY: WithNZ(--cpu.y); break;
    case ASL:
    case ROL:
    case LSR:
    case ROR:
    case INC:
    case DEC: Modify<operation, mode>(); break;

    case CLC: SetFlag(P_C, false); break;
    case SEC: SetFlag(P_C, true); break;
    case CLD: SetFlag(P_D, false); break;
    case SED: SetFlag(P_D, true); break;
    case CLV: SetFlag(P_V, false); break;
    // CLI goes through LoadStatus for its delay, while SEI masks at once.
    case CLI: LoadStatus(cpu.p & ~P_I, cpu.p & P_I); break;
    case SEI: SetFlag(P_I, true); break;

    case BPL: Branch(P_N, false); break;
    case BMI: Branch(P_N, true); break;
    case BVC: Branch(P_V, false); break;
    case BVS: Branch(P_V, true); break;
    case BCC: Branch(P_C, false); break;
    case BCS: Branch(P_C, true); break;
    case BNE: Branch(P_Z, false); break;
    case BEQ: Branch(P_Z, true); break;
    case JMP: Jump<mode>(); break;
    case JSR: Call(FetchWord()); break;
    case RTS: cpu.pc = PullWord() + 1; break;
    case BRK: Break(); break;
    case RTI: ReturnFromInterrupt(); break;

    case NOP:
    case ILL: break;
    }
}

constexpr auto kHandlers = MakeHandlers([]<int opcode>() { return &Step<opcode>; });

// Entry points

void M6502_Reset(CMemoryBus& bus) {
    cpu.bus = &bus;
    cpu.a = cpu.x = cpu.y = 0;
    cpu.p = P_ONE | P_I | P_Z;
    cpu.s = 0xFF;
    cpu.pc = ReadWord<u16>(VECTOR_RESET);
    cpu.pending = 0;
    cpu.irqDelay = false;
}

// Requests are looked at after an instruction, never before the first.
int M6502_Execute(int cycles) {
    cpu.icount = cycles;
    do {
        kHandlers[cpu.bus->FetchOpcode(cpu.pc++)]();
        if (cpu.pending) [[unlikely]] {
            // Testing the delay also clears it, so it holds back one check, an NMI's included.
            if (!std::exchange(cpu.irqDelay, false) && (cpu.pending & M6502_NMI || !(cpu.p & P_I)))
                M6502_TakeInterrupt();
        }
    } while (cpu.icount > 0);
    return 0;
}

void M6502_SetIrqLine(int code) {
    // Other codes are ignored. A request repeated before it is taken merges with the first.
    if (code == M6502_IRQ || code == M6502_NMI)
        cpu.pending |= code;
}

} // namespace

constexpr CpuCore kM6502Core = WithStateEntries<cpu>({
    .reset = M6502_Reset,
    .execute = M6502_Execute,
    .setIrqLine = M6502_SetIrqLine,
    .dumpRegisters = DumpEntry<cpu, M6502_DumpRegisters>,
    .disassemble = DisassembleEntry<cpu, M6502_Disassemble>,
    .irqCode = M6502_IRQ,
    .secondCode = 0,
    .thirdCode = 0,
    .nmiCode = M6502_NMI,
});

} // namespace vorna
