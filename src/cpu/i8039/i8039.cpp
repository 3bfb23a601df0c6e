/*
 * Emulates an MCS-48 processor on a single global state and cycle budget that the functions here
 * share. Execute first serves pending interrupt requests, then fetches an opcode and calls the
 * Step instance compiled for it, which charges the cycles and changes the state. Afterwards the
 * event counter and the timer move on; an overflow only leaves a request, which is served before
 * the next instruction. Reset has to come first, since it supplies the bus.
 */
#include "cpu/i8039/i8039.h"

#include "bus/memory_bus.h"
#include "cpu/dispatch.h"
#include "cpu/i8039/i8039_debug.h"
#include "cpu/i8039/i8039_opcodes.h"

#include <bit>

namespace vorna {

namespace {

using namespace i8039;

enum Psw : u8 { PSW_SP = 0x07, PSW_ONE = 0x08, PSW_BS = 0x10, PSW_F0 = 0x20, PSW_AC = 0x40, PSW_C = 0x80 };
constexpr int kPswFlags = PSW_C | PSW_AC | PSW_F0 | PSW_BS; // these go onto the stack

enum Request : u8 { REQUEST_EXTERNAL = 1, REQUEST_OVERFLOW = 2 };
enum Vector : u16 { VECTOR_EXTERNAL = 3, VECTOR_TIMER = 7 };

constexpr u8 kNop = 0x00;
constexpr int kStack = 8;
constexpr int kRegisterBank1 = 24;
constexpr int kInterruptCycles = 2;
constexpr int kCyclesPerTimerStep = 32;

I8039State cpu;
CCycleBudget budget;

// Operands

u16 Advance() {
    return std::exchange(cpu.pc, NextInBank(cpu.pc));
}

u8 FetchByte() {
    return cpu.bus->Read(Advance());
}

u8 In(int port) {
    return cpu.bus->PortRead(port);
}

void Out(int port, u8 value) {
    cpu.bus->PortWrite(port, value);
}

u8& Register(int number) {
    return cpu.ram[(cpu.psw & PSW_BS ? kRegisterBank1 : 0) + number];
}

// Rn or @Ri.
template <int opcode>
u8& Cell() {
    // Bit 3 of the opcode tells the two forms apart: 0x69 is R1 itself, 0x61 the cell that R1
    // points to. The modulo keeps a pointer inside the 128 bytes, so 0x85 reaches cell 0x05.
    return Bit(opcode, 3) ? Register(opcode & RN) : cpu.ram[Register(opcode & AT_RI) % cpu.ram.size()];
}

// Column 3 has the immediate forms.
template <int opcode>
u8 Source() {
    return (opcode & 0xF) == 0x3 ? FetchByte() : Cell<opcode>();
}

// Of IN, OUTL, ANL, ORL and the expander's instructions.
constexpr int PortOf(int opcode) {
    constexpr int kPorts[] = {I8039_BUS, I8039_P1, I8039_P2};
    const int number = opcode & 7;
    return number < 3 ? kPorts[number] : I8039_P4 + (opcode & PORT);
}

// The expander's ports are masked with the accumulator, the CPU's own with a data byte.
template <int opcode>
u8 PortMask() {
    return Bit(opcode, 2) ? cpu.a : FetchByte();
}

// Arithmetic

void SetPsw(int affected, int bits) {
    cpu.psw = (cpu.psw & ~affected) | (bits & affected);
}

int Carry() {
    return Bit(cpu.psw, 7);
}

void Add(u8 operand, int carry) {
    const int sum = cpu.a + operand + carry;
    // Bit 4 of the XOR is the carry out of the low digit: 0x0F + 0x01 gives 0x0F ^ 0x01 ^ 0x10 =
    // 0x1E, so AC is set. The accumulator must still hold the old value here.
    SetPsw(PSW_C | PSW_AC, Bit(sum, 8) * PSW_C | Bit(cpu.a ^ operand ^ sum, 4) * PSW_AC);
    cpu.a = sum;
}

// Corrects a binary sum of two BCD numbers. 58 + 67 leaves 0xBF: the low digit F makes it 0xC5,
// which is above 0x9F and becomes 0x125, so A is 0x25 with carry. Carry may be set here but is not
// cleared.
void DecimalAdjust() {
    int value = cpu.a;
    if ((value & 0x0F) > 9 || cpu.psw & PSW_AC)
        value += 0x06;
    if (value > 0x9F || Carry()) {
        value += 0x60;
        cpu.psw |= PSW_C;
    }
    cpu.a = value;
}

void RotateThroughCarry(u8 result, int carry) {
    cpu.a = result;
    SetPsw(PSW_C, carry * PSW_C);
}

void ExchangeDigit(u8& cell) {
    const u8 difference = (cpu.a ^ cell) & 0x0F;
    cpu.a ^= difference;
    cell ^= difference;
}

// Flow

// A ninth call overwrites the first of the stack's eight levels.
int StackLevel() {
    return kStack + (cpu.psw & PSW_SP) * 2;
}

// Stores the low byte of the return address, then its upper four bits beneath the PSW flags: 0x2A5
// with only carry set becomes 0xA5, 0x82. The program counter must already be past the operand.
// The stack pointer wraps from 7 to 0 without reaching bit 3.
void Call(u16 target) {
    cpu.ram[StackLevel()] = cpu.pc;
    cpu.ram[StackLevel() + 1] = (cpu.psw & kPswFlags) | Bits(cpu.pc, 8, 4);
    SetPsw(PSW_SP, cpu.psw + 1);
    cpu.pc = target;
}

void Return() {
    SetPsw(PSW_SP, cpu.psw - 1);
    cpu.pc = InPageOf(cpu.ram[StackLevel() + 1] << 8, cpu.ram[StackLevel()]);
}

// Return has already stepped the stack pointer back, so StackLevel names the frame just popped.
// Clearing inInterrupt lets EnterHandler accept requests again.
void ReturnFromInterrupt() {
    Return();
    SetPsw(kPswFlags, cpu.ram[StackLevel() + 1]);
    cpu.inInterrupt = false;
}

// An interrupt routine stays in the lower bank, whichever is selected.
u16 LongTarget(int opcode, u8 offset) {
    // Opcode 0x64 with offset 0x20 leads to 0x320, or to 0xB20 with the upper bank selected.
    return (cpu.inInterrupt ? 0 : cpu.memoryBank) | HighField(opcode) << 8 | offset;
}

// Programs wait in page 0 with a jump to itself, or to a NOP before it. The rest of the slice is then skipped, and the
// timer does not count it either.
template <int opcode>
void Jump() {
    const int self = cpu.pc - 1;
    cpu.pc = LongTarget(opcode, cpu.bus->FetchOpcode(Advance()));
    if (HighField(opcode) == 0 && (cpu.pc == self || (cpu.pc == self - 1 && cpu.bus->FetchOpcode(cpu.pc) == kNop)))
        budget.SkipRest();
}

// The page is that of the operand byte, taken before the fetch moves on: an operand at 0x2FF gives
// a target in page 2, not 3. The operand is consumed even if the jump is not taken.
void JumpIf(bool condition) {
    const u16 page = cpu.pc;
    const u8 offset = FetchByte();
    if (condition)
        cpu.pc = InPageOf(page, offset);
}

u8 TableByte(u16 page) {
    return cpu.bus->Read(InPageOf(page, cpu.a));
}

// Interrupts and timer

void EnableExternalInterrupt() {
    cpu.extIntEnable = true;
    // ServeRequests drops a request that comes while the interrupt is disabled, so a line that is
    // still raised asks again here.
    if (cpu.irqLine)
        cpu.pending |= REQUEST_EXTERNAL;
}

void EnterHandler(Vector vector) {
    if (cpu.inInterrupt)
        return;
    Call(vector);
    cpu.inInterrupt = true;
    budget.Charge(kInterruptCycles);
    // Only the prescaler moves here; CountTime compares it with the timer step after the next
    // instruction.
    if (cpu.timerOn)
        cpu.prescaler += kInterruptCycles;
}

// A request that cannot be taken now is gone.
[[gnu::noinline]] void ServeRequests() {
    const u8 requests = std::exchange(cpu.pending, 0);
    // The external request goes first. If it is taken, EnterHandler refuses a timer request served
    // with it, but the timer flag is still set for JTF.
    if (requests & REQUEST_EXTERNAL && cpu.extIntEnable)
        EnterHandler(VECTOR_EXTERNAL);
    if (requests & REQUEST_OVERFLOW) {
        cpu.timerFlag = true;
        if (cpu.timerIntEnable)
            EnterHandler(VECTOR_TIMER);
    }
}

void StepTimer() {
    if (++cpu.timer == 0)
        cpu.pending |= REQUEST_OVERFLOW;
}

// Both edges count.
[[gnu::noinline]] void CountEvents() {
    const u8 level = In(I8039_T1);
    if (std::exchange(cpu.t1Level, level) != level)
        StepTimer();
}

void CountTime(int cycles) {
    cpu.prescaler += cycles;
    if (cpu.prescaler >= kCyclesPerTimerStep) {
        cpu.prescaler -= kCyclesPerTimerStep;
        StepTimer();
    }
}

void StartTimer() {
    cpu.timerOn = true;
    cpu.prescaler = 0;
}

void StartCounter() {
    cpu.counterOn = true;
    // Starting from the present level keeps the start itself from counting as an edge.
    cpu.t1Level = In(I8039_T1);
}

// Returns the cycles that the instruction took. An opcode without an instruction does nothing.
template <int opcode>
[[gnu::flatten]] int Step() {
    // The table's opcode has the operand bits cleared, so 0x68 to 0x6F share the case 0x68, while
    // the template's opcode still names the register.
    constexpr int form = FormOf(opcode).opcode;
    constexpr int price = FormOf(opcode).cycles;
    constexpr int port = PortOf(opcode);

    const int cycles = budget.Charge(price);
    // clang-format off
    switch (form) {
    case 0x03: case 0x68: case 0x60: Add(Source<opcode>(), 0); break;
    case 0x13: case 0x78: case 0x70: Add(Source<opcode>(), Carry()); break;
    case 0x53: case 0x58: case 0x50: cpu.a &= Source<opcode>(); break;
    case 0x43: case 0x48: case 0x40: cpu.a |= Source<opcode>(); break;
    case 0xD3: case 0xD8: case 0xD0: cpu.a ^= Source<opcode>(); break;
    case 0x23: case 0xF8: case 0xF0: cpu.a = Source<opcode>(); break;
    case 0xA8: case 0xA0: Cell<opcode>() = cpu.a; break;
    case 0xB8: case 0xB0: Cell<opcode>() = FetchByte(); break;
    case 0x28: case 0x20: std::swap(cpu.a, Cell<opcode>()); break;
    case 0x18: case 0x10: ++Cell<opcode>(); break;
    case 0xC8: --Cell<opcode>(); break;
    case 0x30: ExchangeDigit(Cell<opcode>()); break;

    case 0x17: ++cpu.a; break;
    case 0x07: --cpu.a; break;
    case 0x27: cpu.a = 0; break;
    case 0x37: cpu.a = ~cpu.a; break;
    case 0x47: cpu.a = std::rotl(cpu.a, 4); break;
    case 0x57: DecimalAdjust(); break;
    case 0xE7: cpu.a = std::rotl(cpu.a, 1); break;
    case 0x77: cpu.a = std::rotr(cpu.a, 1); break;
    case 0xF7: RotateThroughCarry(cpu.a << 1 | Carry(), Bit(cpu.a, 7)); break;
    case 0x67: RotateThroughCarry(cpu.a >> 1 | Carry() << 7, Bit(cpu.a, 0)); break;
    case 0xA3: cpu.a = TableByte(cpu.pc); break;
    case 0xE3: cpu.a = TableByte(0x300); break;

    case 0x97: cpu.psw &= ~PSW_C; break;
    case 0xA7: cpu.psw ^= PSW_C; break;
    case 0x85: cpu.psw &= ~PSW_F0; break;
    case 0x95: cpu.psw ^= PSW_F0; break;
    case 0xA5: cpu.f1 = false; break;
    case 0xB5: cpu.f1 = !cpu.f1; break;
    case 0xC5: cpu.psw &= ~PSW_BS; break;
    case 0xD5: cpu.psw |= PSW_BS; break;
    case 0xC7: cpu.a = cpu.psw; break;
    case 0xD7: cpu.psw = cpu.a | PSW_ONE; break;
    // Takes effect with the next JMP or CALL, through LongTarget.
    case 0xE5: cpu.memoryBank = 0x000; break;
    case 0xF5: cpu.memoryBank = 0x800; break;

    case 0x80: cpu.a = In(Register(opcode & AT_RI)); break;
    case 0x90: Out(Register(opcode & AT_RI), cpu.a); break;
    case 0x02: Out(I8039_BUS, cpu.a); break;
    case 0x39: case 0x3A: case 0x3C: Out(port, cpu.a); break;
    case 0x08: case 0x09: case 0x0A: case 0x0C: cpu.a = In(port); break;
    case 0x98: case 0x99: case 0x9A: case 0x9C: Out(port, In(port) & PortMask<opcode>()); break;
    case 0x88: case 0x89: case 0x8A: case 0x8C: Out(port, In(port) | PortMask<opcode>()); break;

    case 0x04: Jump<opcode>(); break;
    case 0xB3: cpu.pc = InPageOf(cpu.pc, TableByte(cpu.pc)); break;
    case 0x14: Call(LongTarget(opcode, FetchByte())); break;
    case 0x83: Return(); break;
    case 0x93: ReturnFromInterrupt(); break;
    // The decrement comes before the test, so a register that starts at 0 becomes 0xFF and the
    // loop runs 256 times.
    case 0xE8: JumpIf(--Cell<opcode>()); break;
    case 0xF6: JumpIf(Carry()); break;
    case 0xE6: JumpIf(!Carry()); break;
    case 0xC6: JumpIf(cpu.a == 0); break;
    case 0x96: JumpIf(cpu.a != 0); break;
    case 0x12: JumpIf(Bit(cpu.a, HighField(opcode))); break;
    case 0x36: JumpIf(In(I8039_T0)); break;
    case 0x26: JumpIf(!In(I8039_T0)); break;
    case 0x56: JumpIf(In(I8039_T1)); break;
    case 0x46: JumpIf(!In(I8039_T1)); break;
    case 0xB6: JumpIf(cpu.psw & PSW_F0); break;
    case 0x76: JumpIf(cpu.f1); break;
    case 0x16: JumpIf(std::exchange(cpu.timerFlag, false)); break;
    case 0x86: JumpIf(cpu.irqLine); break;

    case 0x05: EnableExternalInterrupt(); break;
    case 0x15: cpu.extIntEnable = false; break;
    case 0x25: cpu.timerIntEnable = true; break;
    case 0x35: cpu.timerIntEnable = false; break;
    case 0x42: cpu.a = cpu.timer; break;
    case 0x62: cpu.timer = cpu.a; break;
    case 0x55: StartTimer(); break;
    case 0x45: StartCounter(); break;
    case 0x65: cpu.timerOn = cpu.counterOn = false; break;
    default: break;
    }
    // clang-format on
    return cycles;
}

constexpr auto kHandlers = MakeHandlers([]<int opcode>() { return &Step<opcode>; });

// Entry points

// The timer keeps its value, and runs without being started.
void I8039_Reset(CMemoryBus& bus) {
    // Every field not named here returns to its default, so RAM is cleared and the program starts
    // at 0.
    cpu = {.psw = PSW_ONE, .timer = cpu.timer, .timerOn = true, .debug = cpu.debug, .bus = &bus};
}

int I8039_Execute(int cycles) {
    budget = CCycleBudget(cycles, cpu.freeOpcodes);
    // The budget is checked after an instruction, so even a request for 0 cycles runs one, and the
    // last may overshoot.
    do {
        if (cpu.pending) [[unlikely]]
            ServeRequests();
        const int used = kHandlers[cpu.bus->FetchOpcode(Advance())]();
        if (cpu.counterOn) [[unlikely]]
            CountEvents();
        if (cpu.timerOn)
            CountTime(used);
    } while (budget.Left() > 0);
    budget.Settle();
    // A negative remainder makes the result larger than the request.
    return cycles - budget.Left();
}

void I8039_SetIrqLine(int) {
    // The level outlives the request, for JNI and for a later EN I.
    cpu.irqLine = true;
    cpu.pending |= REQUEST_EXTERNAL;
}

} // namespace

constexpr CpuCore kI8039Core = WithStateEntries<cpu>({
    .reset = I8039_Reset,
    .execute = I8039_Execute,
    .setIrqLine = I8039_SetIrqLine,
    .dumpRegisters = DumpEntry<cpu, I8039_DumpRegisters>,
    .disassemble = DisassembleEntry<cpu, I8039_Disassemble>,
    .irqCode = 1,
    .secondCode = 0,
    .thirdCode = 0,
    .nmiCode = 0,
});

} // namespace vorna
