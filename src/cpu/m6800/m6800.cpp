/*
 * Runs 6800-family code one instruction at a time against a cycle budget. Execute serves a pending
 * interrupt if the mask lets it, fetches an opcode and calls through a table of 256 handlers, each
 * a Step built for its opcode at compile time, which does the work and charges the cycles.
 * Registers, requests and the bus pointer live in one shared cpu object, so Reset must supply the
 * bus before anything runs. SetIrqLine only records a request and may end a WAI; the handler is
 * entered later, from the loop in Execute.
 */
#include "cpu/m6800/m6800.h"

#include "bus/memory_bus.h"
#include "cpu/dispatch.h"
#include "cpu/m6800/m6800_debug.h"
#include "cpu/motorola.h"

namespace vorna {

namespace {

using namespace motorola;

// Each is the address of a big-endian word that holds the handler's address.
enum Vector : u16 {
    VECTOR_OCI = 0xFFF4,
    VECTOR_IRQ = 0xFFF8,
    VECTOR_SWI = 0xFFFA,
    VECTOR_NMI = 0xFFFC,
    VECTOR_RESET = 0xFFFE,
};

// Charged by Serve only. SWI enters its handler the same way but is paid for by its entry in
// kCycles.
constexpr int kInterruptCycles = 15;

// The MC6800's counts. The sound programs' tempo is tuned to these departures: RTI takes 19, and what the later
// chips added takes nothing, but for LDD indexed.
// clang-format off
constexpr u8 kCycles[256] = {
//  0  1  2  3  4  5  6  7  8  9  A  B   C  D  E  F
    0, 2, 0, 0, 0, 0, 2, 2, 4, 4, 2, 2,  2, 2, 2, 2,  // 0
    2, 2, 0, 0, 0, 0, 2, 2, 0, 2, 0, 2,  0, 0, 0, 0,  // 1
    4, 0, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4,  4, 4, 4, 4,  // 2
    4, 4, 4, 4, 4, 4, 4, 4, 0, 5, 0, 19, 0, 0, 9, 12, // 3
    2, 0, 0, 2, 2, 0, 2, 2, 2, 2, 2, 0,  2, 2, 0, 2,  // 4
    2, 0, 0, 2, 2, 0, 2, 2, 2, 2, 2, 0,  2, 2, 0, 2,  // 5
    7, 0, 0, 7, 7, 0, 7, 7, 7, 7, 7, 0,  7, 7, 4, 7,  // 6
    6, 0, 0, 6, 6, 0, 6, 6, 6, 6, 6, 0,  6, 6, 3, 6,  // 7
    2, 2, 2, 0, 2, 2, 2, 0, 2, 2, 2, 2,  3, 8, 3, 0,  // 8
    3, 3, 3, 0, 3, 3, 3, 4, 3, 3, 3, 3,  4, 0, 4, 5,  // 9
    5, 5, 5, 0, 5, 5, 5, 6, 5, 5, 5, 5,  6, 8, 6, 7,  // A
    4, 4, 4, 0, 4, 4, 4, 5, 4, 4, 4, 4,  5, 9, 5, 6,  // B
    2, 2, 2, 0, 2, 2, 2, 0, 2, 2, 2, 2,  0, 0, 3, 0,  // C
    3, 3, 3, 0, 3, 3, 3, 4, 3, 3, 3, 3,  0, 0, 4, 5,  // D
    5, 5, 5, 0, 5, 5, 5, 6, 5, 5, 5, 5,  4, 0, 6, 7,  // E
    4, 4, 4, 0, 4, 4, 4, 5, 4, 4, 4, 4,  0, 0, 5, 6,  // F
};
// clang-format on

M6800State cpu;
// Set anew by M6800_Execute for each slice that is not spent waiting.
CCycleBudget budget;

u16 D() {
    return cpu.a << 8 | cpu.b;
}

void SetD(u16 value) {
    cpu.a = value >> 8;
    cpu.b = value;
}

// Memory

template <typename T>
T Read(u16 address) {
    return ReadBigEndian<T>(*cpu.bus, address);
}

template <typename T>
void Write(u16 address, T value) {
    WriteBigEndian(*cpu.bus, address, value);
}

// The low byte of a word is read before the high one, and pc has moved past both by then.
template <typename T>
T Fetch() {
    const u16 address = std::exchange(cpu.pc, cpu.pc + sizeof(T));
    const u8 low = Read<u8>(address + sizeof(T) - 1);
    return sizeof(T) == 1 ? low : Read<u8>(address) << 8 | low;
}

// S points at the next free byte, so the value lands at S + 1 after the move. With S at 0x01FF,
// pushing 0x1234 leaves S at 0x01FD, 0x12 at 0x01FE and 0x34 at 0x01FF.
template <typename T>
void Push(T value) {
    cpu.s -= sizeof(T);
    Write(cpu.s + 1, value);
}

template <typename T>
void Pull(T& target) {
    target = Read<T>(std::exchange(cpu.s, cpu.s + sizeof(T)) + 1);
}

// An immediate store writes over its own operand bytes.
template <Mode mode, typename T = u8>
u16 Address() {
    // Each case moves pc past the operand, so an instruction may call this only once. T matters
    // just for the immediate case, where it gives the number of bytes to step over.
    switch (mode) {
    case IMMEDIATE: return std::exchange(cpu.pc, cpu.pc + sizeof(T));
    case DIRECT: return Fetch<u8>();
    case INDEXED: return Fetch<u8>() + cpu.x;
    default: return Fetch<u16>();
    }
}

template <Mode mode, typename T>
T Operand() {
    return mode == IMMEDIATE ? Fetch<T>() : Read<T>(Address<mode>());
}

template <Mode mode, typename T>
void Store(T value) {
    Write(Address<mode, T>(), Move(cpu.cc, value));
}

// Interrupts

[[gnu::noinline, gnu::flatten]] void EnterHandler(Vector vector) {
    Push(cpu.pc);
    Push(cpu.x);
    Push(cpu.a);
    Push(cpu.b);
    Push(cpu.ReadCc());
    cpu.cc |= CC_I;
    cpu.pc = Read<u16>(vector);
}

// Takes the frame off in the reverse of EnterHandler's order; the two must change together.
void ReturnFromInterrupt() {
    Pull(cpu.cc);
    Pull(cpu.b);
    Pull(cpu.a);
    Pull(cpu.x);
    Pull(cpu.pc);
}

// The request is dropped on entry, so one that is raised during the handler counts as new.
void Serve(M6800Pending request, Vector vector) {
    cpu.pending &= ~request;
    EnterHandler(vector);
    budget.Charge(kInterruptCycles);
}

void M6800_TakeInterrupt() {
    if (cpu.pending & M6800_NMI)
        Serve(M6800_NMI, VECTOR_NMI);
    else if (cpu.cc & CC_I)
        return;
    else if (cpu.pending & M6800_IRQ)
        Serve(M6800_IRQ, VECTOR_IRQ);
    else if (cpu.pending & M6800_OCI)
        Serve(M6800_OCI, VECTOR_OCI);
}

// The registers are pushed by the interrupt that ends the wait.
void WaitForInterrupt() {
    // The wait is kept as a bit in pending, where M6800_Execute finds it at the start of later
    // slices until M6800_SetIrqLine clears it.
    cpu.pending |= M6800_WAI;
    budget.Zero();
}

// Instructions

// After a right shift V is N xor C.
template <typename T>
T WithShiftOverflow(T result) {
    // N is bit 3 and C is bit 0. Shifting 0x01 right gives 0 with N clear and C set, so V is set.
    SetFlags(cpu.cc, CC_V, (Bit(cpu.cc, 3) ^ Bit(cpu.cc, 0)) * CC_V);
    return result;
}

template <int column>
u8 Modify(u8 value) {
    const u8 result = Unary<column>(cpu.cc, value);
    // TST clears the carry here, over whatever Unary left in it.
    if (column == TST)
        cpu.cc &= ~CC_C;
    return column == LSR || column == ROR || column == ASR ? WithShiftOverflow(result) : result;
}

// Only Z changes. X wraps, so a step up from 0xFFFF gives 0 and sets Z.
void CountIndex(int step) {
    cpu.x += step;
    SetFlags(cpu.cc, CC_Z, cpu.x ? 0 : CC_Z);
}

void Multiply() {
    SetD(cpu.a * cpu.b);
    // B already holds the product's low byte here, so the carry is bit 7 of the product: 2 times
    // 0x40 is 0x80 and sets it.
    SetFlags(cpu.cc, CC_C, Bit(cpu.b, 7));
}

// The rows 0x00, 0x10 and 0x30.
template <int opcode>
void Inherent() {
    switch (opcode) {
    case 0x04: SetD(WithShiftOverflow(ShiftRight(cpu.cc, D()))); break; // LSRD
    case 0x05: SetD(ShiftLeft(cpu.cc, D())); break;                     // ASLD
    case 0x06: cpu.cc = cpu.a; break;                                   // TAP
    case 0x07: cpu.a = cpu.ReadCc(); break;                             // TPA
    case 0x08: CountIndex(+1); break;                                   // INX
    case 0x09: CountIndex(-1); break;                                   // DEX
    case 0x0A: cpu.cc &= ~CC_V; break;                                  // CLV
    case 0x0B: cpu.cc |= CC_V; break;                                   // SEV
    case 0x0C: cpu.cc &= ~CC_C; break;                                  // CLC
    case 0x0D: cpu.cc |= CC_C; break;                                   // SEC
    case 0x0E: cpu.cc &= ~CC_I; break;                                  // CLI
    case 0x0F: cpu.cc |= CC_I; break;                                   // SEI
    case 0x10: Binary<SUB>(cpu.cc, cpu.a, cpu.b); break;                // SBA
    case 0x11: Binary<CMP>(cpu.cc, cpu.a, cpu.b); break;                // CBA
    case 0x16: cpu.b = Move(cpu.cc, cpu.a); break;                      // TAB
    case 0x17: cpu.a = Move(cpu.cc, cpu.b); break;                      // TBA
    case 0x18: SetD(std::exchange(cpu.x, D())); break;                  // XGDX
    // D is read before X is overwritten, and the exchange hands the old X to SetD.
    case 0x19: cpu.a = DecimalAdjust(cpu.cc, cpu.a); break;             // DAA
    case 0x1B: Binary<ADD>(cpu.cc, cpu.a, cpu.b); break;                // ABA
    // S is one below the last pushed byte, so X gets that byte's address. TXS takes the 1 off
    // again.
    case 0x30: cpu.x = cpu.s + 1; break;                                // TSX
    case 0x31: ++cpu.s; break;                                          // INS
    case 0x32: Pull(cpu.a); break;                                      // PULA
    case 0x33: Pull(cpu.b); break;                                      // PULB
    case 0x34: --cpu.s; break;                                          // DES
    case 0x35: cpu.s = cpu.x - 1; break;                                // TXS
    case 0x36: Push(cpu.a); break;                                      // PSHA
    case 0x37: Push(cpu.b); break;                                      // PSHB
    case 0x38: Pull(cpu.x); break;                                      // PULX
    case 0x39: Pull(cpu.pc); break;                                     // RTS
    case 0x3A: cpu.x += cpu.b; break;                                   // ABX
    case 0x3B: ReturnFromInterrupt(); break;                            // RTI
    case 0x3C: Push(cpu.x); break;                                      // PSHX
    case 0x3D: Multiply(); break;                                       // MUL
    case 0x3E: WaitForInterrupt(); break;                               // WAI
    case 0x3F: EnterHandler(VECTOR_SWI); break;                         // SWI
    default: break;
    }
}

// The offset counts from the next instruction, so the operand has to be fetched before this reads
// pc.
u16 Relative(int offset) {
    return cpu.pc + offset;
}

template <int column>
void Branch(int offset) {
    if (BranchTaken<column>(cpu.cc))
        cpu.pc += offset;
    // Only an interrupt can end a BRA to itself, so the rest of the slice is not worth running.
    if (column == 0 && offset == -2)
        budget.Zero();
}

// The target is worked out by the caller, which also moves pc past the operand; what is pushed is
// then the return address.
void Call(u16 target) {
    Push(cpu.pc);
    cpu.pc = target;
}

template <int column, Mode mode>
void UnaryOnMemory() {
    // The address is kept because working it out again would fetch further operand bytes. CLR
    // skips the read and TST the write.
    const u16 address = Address<mode>();
    const u8 result = Modify<column>(column == CLR ? 0 : Read<u8>(address));
    if (column != TST)
        Write(address, result);
}

// The HD6301 has these in the gaps of the rows 0x60 and 0x70.
enum MaskColumn { AIM = 0x1, OIM = 0x2, EIM = 0x5, TIM = 0xB };

template <int column, Mode mode>
void MaskOnMemory() {
    // The mask byte stands before the address byte, so it must be fetched first.
    const u8 mask = Fetch<u8>();
    const u16 address = Address<mode>();
    u8 value = Read<u8>(address);
    // Binary leaves its result in value. TIM wants only the flags, so its result is not written
    // back.
    Binary<column == OIM ? OR : column == EIM ? EOR : AND>(cpu.cc, value, mask);
    if (column != TIM)
        Write(address, value);
}

template <int opcode>
void WordInstruction() {
    constexpr Mode mode = ModeOf(opcode);
    // The mask takes out the two mode bits, so one case serves four opcodes: 0x8C, 0x9C, 0xAC and
    // 0xBC all come to 0x8C.
    switch (opcode & 0xCF) {
    case 0x83: SetD(Subtract(cpu.cc, D(), Operand<mode, u16>())); break;                 // SUBD
    case 0x8C: Subtract(cpu.cc, cpu.x, Operand<mode, u16>()); break;                     // CPX
    case 0x8D: Call(mode == IMMEDIATE ? Relative(Fetch<s8>()) : Address<mode>()); break; // BSR, JSR
    case 0x8E: cpu.s = Move(cpu.cc, Operand<mode, u16>()); break;                        // LDS
    case 0x8F: Store<mode>(cpu.s); break;                                                // STS
    case 0xC3: SetD(Add(cpu.cc, D(), Operand<mode, u16>())); break;                      // ADDD
    case 0xCC: SetD(Move(cpu.cc, Operand<mode, u16>())); break;                          // LDD
    case 0xCD: Store<mode>(D()); break;                                                  // STD
    case 0xCE: cpu.x = Move(cpu.cc, Operand<mode, u16>()); break;                        // LDX
    case 0xCF: Store<mode>(cpu.x); break;                                                // STX
    }
}

// An opcode without an instruction does nothing.
template <int opcode>
[[gnu::flatten]] void Step() {
    constexpr int row = opcode >> 4;
    constexpr int column = opcode & 0xF;
    constexpr Mode mode = ModeOf(opcode);

    if constexpr (row >= 0x8) {
        // Rows 0x80 to 0xB0 work on A, rows 0xC0 to 0xF0 on B.
        u8& accumulator = row < 0xC ? cpu.a : cpu.b;
        if constexpr (IsWordColumn(column))
            WordInstruction<opcode>();
        else if constexpr (column == ST)
            Store<mode>(accumulator);
        else
            Binary<column>(cpu.cc, accumulator, Operand<mode, u8>());
    } else if constexpr (row >= 0x6) {
        // JMP has to be singled out before the unary test, as it uses the address itself and not
        // the byte there.
        if constexpr (column == JMP)
            cpu.pc = Address<mode>();
        else if constexpr (IsUnary(column))
            UnaryOnMemory<column, mode>();
        else
            MaskOnMemory<column, mode == EXTENDED ? DIRECT : INDEXED>();
    } else if constexpr (row >= 0x4) {
        u8& accumulator = row == 0x4 ? cpu.a : cpu.b;
        if constexpr (IsUnary(column))
            accumulator = Modify<column>(accumulator);
    } else if constexpr (row == 0x2) {
        Branch<column>(Fetch<s8>());
    } else {
        Inherent<opcode>();
    }
    // Charged after the work, so the last instruction of a slice runs to its end even if it costs
    // more than is left.
    budget.Charge(kCycles[opcode]);
}

constexpr auto kHandlers = MakeHandlers([]<int opcode>() { return &Step<opcode>; });

// Entry points

void M6800_Reset(CMemoryBus& bus) {
    // The bus must be set first, because the vector is read through it. X and S keep their old
    // values.
    cpu.bus = &bus;
    cpu.pc = Read<u16>(VECTOR_RESET);
    cpu.a = cpu.b = 0;
    cpu.cc = CC_I;
    cpu.pending = 0;
    cpu.freeOpcodes = {};
}

[[gnu::flatten]] int M6800_Execute(int cycles) {
    // A waiting CPU fetches nothing; the slice is settled by Wait alone.
    if (cpu.pending & M6800_WAI)
        return CCycleBudget::Wait(cycles, cpu.freeOpcodes);

    budget = CCycleBudget(cycles, cpu.freeOpcodes);
    // The body runs before the budget is tested, so even a budget of 0 executes one instruction.
    do {
        if (cpu.pending) [[unlikely]]
            M6800_TakeInterrupt();
        kHandlers[Fetch<u8>()]();
    } while (budget.Left() > 0);
    budget.Settle();
    return cycles - budget.Left();
}

void M6800_SetIrqLine(int code) {
    cpu.pending |= code;
    if (cpu.pending & M6800_NMI || !(cpu.cc & CC_I))
        cpu.pending &= ~M6800_WAI;
}

} // namespace

// The entries work on the one cpu object above, which is why they take no state argument.
constexpr CpuCore kM6800Core = WithStateEntries<cpu>({
    .reset = M6800_Reset,
    .execute = M6800_Execute,
    .setIrqLine = M6800_SetIrqLine,
    .dumpRegisters = DumpEntry<cpu, M6800_DumpRegisters>,
    .disassemble = DisassembleEntry<cpu, M6800_Disassemble>,
    .irqCode = M6800_IRQ,
    .secondCode = M6800_OCI,
    .thirdCode = M6800_WAI,
    .nmiCode = M6800_NMI,
});

} // namespace vorna
