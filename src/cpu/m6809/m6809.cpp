/*
 * Runs 6809 code one instruction at a time against a cycle budget. Execute serves an unmasked
 * request, then StepOnPage fetches an opcode and calls its handler; a prefix byte leads to a
 * second fetch from that page's own table. Step works out an indexed address before the
 * instruction, runs it and charges the cycles. Registers, requests and the last effective address
 * live in one shared cpu object, which Reset must give a bus first. SetIrqLine records requests
 * and ends waits, while the entry into a handler is left to Execute.
 */
#include "cpu/m6809/m6809.h"

#include "bus/memory_bus.h"
#include "cpu/dispatch.h"
#include "cpu/m6809/m6809_debug.h"
#include "cpu/m6809/m6809_opcodes.h"

namespace vorna {

namespace {

using namespace motorola;
using namespace m6809;

constexpr int CC_F = 0x40; // FIRQ mask
constexpr int CC_E = 0x80; // the entire state is on the stack

// Each is the address of a big-endian word that holds the handler's address.
enum Vector : u16 {
    VECTOR_SWI3 = 0xFFF2,
    VECTOR_SWI2 = 0xFFF4,
    VECTOR_FIRQ = 0xFFF6,
    VECTOR_IRQ = 0xFFF8,
    VECTOR_SWI = 0xFFFA,
    VECTOR_NMI = 0xFFFC,
    VECTOR_RESET = 0xFFFE,
};

// The post-byte of the push and pull instructions.
enum RegisterList {
    // Pulls go from the lowest bit to the highest and pushes the other way. LIST_OTHER_STACK means
    // U in a list for S, and S in a list for U.
    LIST_CC = 0x01,
    LIST_A = 0x02,
    LIST_B = 0x04,
    LIST_DP = 0x08,
    LIST_X = 0x10,
    LIST_Y = 0x20,
    LIST_OTHER_STACK = 0x40,
    LIST_PC = 0x80,
    LIST_ALL = 0xFF,
};

// The data sheet's counts, before the extra of an indexed mode. The sound programs' tempo is tuned to these
// departures: SYNC takes 2, CWAI nothing, a push or pull 5 whatever it moves, and a long branch 6 taken or not.
// clang-format off
constexpr u8 kCycles[256] = {
//  0  1  2  3  4  5  6  7  8  9  A  B  C  D   E  F
    6, 0, 0, 6, 6, 0, 6, 6, 6, 6, 6, 0, 6, 6,  3, 6,  // 0
    0, 0, 2, 2, 0, 0, 5, 9, 0, 2, 3, 0, 3, 2,  8, 6,  // 1
    3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3,  3, 3,  // 2
    4, 4, 4, 4, 5, 5, 5, 5, 0, 5, 3, 6, 0, 11, 0, 19, // 3
    2, 0, 0, 2, 2, 0, 2, 2, 2, 2, 2, 0, 2, 2,  0, 2,  // 4
    2, 0, 0, 2, 2, 0, 2, 2, 2, 2, 2, 0, 2, 2,  0, 2,  // 5
    6, 0, 0, 6, 6, 0, 6, 6, 6, 6, 6, 0, 6, 6,  3, 6,  // 6
    7, 0, 0, 7, 7, 0, 7, 7, 7, 7, 7, 0, 7, 7,  4, 7,  // 7
    2, 2, 2, 4, 2, 2, 2, 2, 2, 2, 2, 2, 4, 7,  3, 0,  // 8
    4, 4, 4, 6, 4, 4, 4, 4, 4, 4, 4, 4, 6, 7,  5, 5,  // 9
    4, 4, 4, 6, 4, 4, 4, 4, 4, 4, 4, 4, 6, 7,  5, 5,  // A
    5, 5, 5, 7, 5, 5, 5, 5, 5, 5, 5, 5, 7, 8,  6, 6,  // B
    2, 2, 2, 4, 2, 2, 2, 2, 2, 2, 2, 2, 3, 0,  3, 3,  // C
    4, 4, 4, 6, 4, 4, 4, 4, 4, 4, 4, 4, 5, 5,  5, 5,  // D
    4, 4, 4, 6, 4, 4, 4, 4, 4, 4, 4, 4, 5, 5,  5, 5,  // E
    5, 5, 5, 7, 5, 5, 5, 5, 5, 5, 5, 5, 6, 6,  6, 6,  // F
};
// clang-format on

// Both prefixed pages are priced by what page 2 has at the opcode. Mostly the prefix just adds a cycle.
constexpr int PrefixedCycles(int opcode) {
    // The result covers the prefix too, as Step charges nothing for the prefix byte itself. An
    // instruction that takes 4 on the first page takes 5 here.
    if (IsLongBranch(opcode))
        return opcode == 0x21 ? 5 : 6;
    return IsOnPage(kPage2, opcode) ? kCycles[opcode] + 1 : 0;
}

M6809State cpu;
CCycleBudget budget;

// Memory

template <typename T>
T Read(u16 address) {
    return ReadBigEndian<T>(*cpu.bus, address);
}

template <typename T>
void Write(u16 address, T value) {
    WriteBigEndian(*cpu.bus, address, value);
}

template <typename T>
T Fetch() {
    return Read<T>(std::exchange(cpu.pc, cpu.pc + sizeof(T)));
}

// The stack pointer is at the last pushed byte, so it moves first. From 0x0200, pushing 0x1234
// leaves 0x01FE in it and 0x12 at that address. The reference lets S and U share the code.
template <typename T>
void Push(u16& stack, T value) {
    Write(stack -= sizeof(T), value);
}

template <typename T>
void Pull(u16& stack, T& target) {
    target = Read<T>(std::exchange(stack, stack + sizeof(T)));
}

// Registers

u16 D() {
    return cpu.a << 8 | cpu.b;
}

void SetD(u16 value) {
    cpu.a = value >> 8;
    cpu.b = value;
}

// By the register codes of TFR and EXG. A code that names no register reads 0 and takes no value.
u16 GetRegister(int code) {
    // An 8-bit register comes back with a high byte of 0.
    switch (code) {
    case REG_D: return D();
    case REG_X: return cpu.x;
    case REG_Y: return cpu.y;
    case REG_U: return cpu.u;
    case REG_S: return cpu.s;
    case REG_PC: return cpu.pc;
    case REG_A: return cpu.a;
    case REG_B: return cpu.b;
    case REG_CC: return cpu.cc;
    case REG_DP: return cpu.dp;
    default: return 0;
    }
}

// An 8-bit register keeps just the low byte: moving 0x1234 from X to A leaves 0x34.
void SetRegister(int code, u16 value) {
    switch (code) {
    case REG_D: SetD(value); break;
    case REG_X: cpu.x = value; break;
    case REG_Y: cpu.y = value; break;
    case REG_U: cpu.u = value; break;
    case REG_S: cpu.s = value; break;
    case REG_PC: cpu.pc = value; break;
    case REG_A: cpu.a = value; break;
    case REG_B: cpu.b = value; break;
    case REG_CC: cpu.cc = value; break;
    case REG_DP: cpu.dp = value; break;
    }
}

// The high half of the post-byte names the source, the low half the destination.
void Transfer(u8 postByte) {
    SetRegister(postByte & 0xF, GetRegister(postByte >> 4));
}

void Exchange(u8 postByte) {
    // The first value is saved because the next line overwrites its register. With A at 0x12 and X
    // at 0x3456, an exchange leaves 0x56 in A and 0x0012 in X.
    const u16 first = GetRegister(postByte >> 4);
    SetRegister(postByte >> 4, GetRegister(postByte & 0xF));
    SetRegister(postByte & 0xF, first);
}

// clang-format off
[[gnu::noinline, gnu::flatten]] void PushRegisters(u16& stack, u16 otherStack, u8 list) {
    // This order is fixed: it puts CC at the lowest address, where ReturnFromInterrupt looks for
    // it first.
    if (list & LIST_PC)          Push(stack, cpu.pc);
    if (list & LIST_OTHER_STACK) Push(stack, otherStack);
    if (list & LIST_Y)           Push(stack, cpu.y);
    if (list & LIST_X)           Push(stack, cpu.x);
    if (list & LIST_DP)          Push(stack, cpu.dp);
    if (list & LIST_B)           Push(stack, cpu.b);
    if (list & LIST_A)           Push(stack, cpu.a);
    if (list & LIST_CC)          Push(stack, cpu.cc);
}

[[gnu::noinline, gnu::flatten]] void PullRegisters(u16& stack, u16& otherStack, u8 list) {
    // The exact reverse of PushRegisters. PC comes last, so a list with PC restores the other
    // registers and returns in one instruction.
    if (list & LIST_CC)          Pull(stack, cpu.cc);
    if (list & LIST_A)           Pull(stack, cpu.a);
    if (list & LIST_B)           Pull(stack, cpu.b);
    if (list & LIST_DP)          Pull(stack, cpu.dp);
    if (list & LIST_X)           Pull(stack, cpu.x);
    if (list & LIST_Y)           Pull(stack, cpu.y);
    if (list & LIST_OTHER_STACK) Pull(stack, otherStack);
    if (list & LIST_PC)          Pull(stack, cpu.pc);
}
// clang-format on

// Addressing

struct Indexed {
    u16 address;
    // What the mode adds to the instruction's entry in kCycles.
    int cycles;
};

// The offset counts from the next byte to be fetched, so the operand must be read before this uses
// pc.
u16 Relative(int offset) {
    return cpu.pc + offset;
}

// Bits 5 and 6 of the post-byte choose the register. It is held by reference, since the increment
// and decrement forms change it.
Indexed DecodeIndexed(u8 postByte) {
    static constexpr u16* kRegisters[] = {&cpu.x, &cpu.y, &cpu.u, &cpu.s};
    u16& r = *kRegisters[Bits(postByte, 5, 2)];
    const auto offset = [&](int by) -> u16 { return r + by; };

    // With the top bit clear the low five bits are the offset itself, and there is no indirect
    // form.
    if (!Bit(postByte, 7))
        return {offset(FiveBitOffset(postByte)), 1};

    Indexed form{};
    switch (postByte & 0xF) {
    case POST_INCREMENT: form = {r++, 2}; break;
    // The address is the register's old value: X at 0x1000 gives 0x1000, becomes 0x1002 and costs
    // 3 extra.
    case POST_INCREMENT_2: form = {std::exchange(r, r + 2), 3}; break;
    // A decrement comes before the use, so here the address is the new value.
    case PRE_DECREMENT: form = {--r, 2}; break;
    case PRE_DECREMENT_2: form = {r -= 2, 3}; break;
    case NO_OFFSET: form = {r, 0}; break;
    case OFFSET_B: form = {offset(static_cast<s8>(cpu.b)), 1}; break;
    case OFFSET_A: form = {offset(static_cast<s8>(cpu.a)), 1}; break;
    case OFFSET_BYTE: form = {offset(Fetch<s8>()), 1}; break;
    case OFFSET_WORD: form = {offset(Fetch<u16>()), 4}; break;
    case OFFSET_D: form = {offset(D()), 4}; break;
    case PC_OFFSET_BYTE: form = {Relative(Fetch<s8>()), 1}; break;
    case PC_OFFSET_WORD: form = {Relative(Fetch<u16>()), 5}; break;
    case ABSOLUTE: form = {Fetch<u16>(), 5}; break; // makes [n] cost 8, where the data sheet has 5
    // An unassigned form leaves the last effective address in place, adds no cycles and skips the
    // indirect step.
    default: return {cpu.effectiveAddress, 0};
    }
    // An indirect form reads the final address from where the first one points, for 3 cycles more.
    return IsIndirect(postByte) ? Indexed{Read<u16>(form.address), form.cycles + 3} : form;
}

// Sets the effective address and returns the extra cycles.
[[gnu::noinline, gnu::flatten]] u8 M6809_IndexedAddress() {
    // Must run just once per instruction, as it moves pc and may change an index register.
    const Indexed form = DecodeIndexed(Fetch<u8>());
    cpu.effectiveAddress = form.address;
    return form.cycles;
}

// An indexed address is ready before the instruction starts. An immediate store writes over its own operand bytes.
template <Mode mode, typename T = u8>
u16 Address() {
    switch (mode) {
    case IMMEDIATE: return cpu.effectiveAddress = std::exchange(cpu.pc, cpu.pc + sizeof(T));
    // DP supplies the high byte: with DP at 0x12, the operand 0x34 means 0x1234.
    case DIRECT: return cpu.effectiveAddress = Fetch<u8>() | cpu.dp << 8;
    case EXTENDED: return cpu.effectiveAddress = Fetch<u16>();
    default: return cpu.effectiveAddress;
    }
}

template <Mode mode, typename T>
T Operand() {
    // An immediate operand is read straight from pc and leaves the effective address alone.
    return mode == IMMEDIATE ? Fetch<T>() : Read<T>(Address<mode>());
}

template <Mode mode, typename T>
void Store(T value) {
    Write(Address<mode, T>(), Move(cpu.cc, value));
}

// Interrupts

int UnmaskedRequests() {
    // NMI has no mask. The wait bits are left out, so a result of 0 means that nothing can be
    // served.
    return cpu.pending & (M6809_NMI | (cpu.cc & CC_F ? 0 : M6809_FIRQ) | (cpu.cc & CC_I ? 0 : M6809_IRQ));
}

void PushFrame(bool entire) {
    // E goes into the stacked CC and later tells ReturnFromInterrupt how much to pull: 12 bytes
    // for the entire state, 3 for PC and CC.
    SetFlags(cpu.cc, CC_E, entire ? CC_E : 0);
    PushRegisters(cpu.s, cpu.u, entire ? LIST_ALL : LIST_PC | LIST_CC);
}

// To be called after PushFrame, so that the stacked CC does not contain the new masks.
void EnterHandler(Vector vector, int masks) {
    cpu.cc |= masks;
    cpu.pc = Read<u16>(vector);
}

void Serve(int request, Vector vector, int masks) {
    const bool entire = request != M6809_FIRQ;
    cpu.pending &= ~request;
    // After a CWAI the frame is already on the stack and must not be pushed twice. Even a FIRQ
    // then has the entire state there, with E set to match.
    if (!std::exchange(cpu.stacked, false))
        PushFrame(entire);
    EnterHandler(vector, masks);
    budget.Charge(entire ? 19 : 10);
}

// Takes NMI before FIRQ before IRQ. The caller must pass at least one request, because the last
// branch assumes IRQ. An IRQ handler leaves FIRQ open.
[[gnu::noinline]] void M6809_TakeInterrupt(int requests) {
    if (requests & M6809_NMI)
        Serve(M6809_NMI, VECTOR_NMI, CC_F | CC_I);
    else if (requests & M6809_FIRQ)
        Serve(M6809_FIRQ, VECTOR_FIRQ, CC_F | CC_I);
    else
        Serve(M6809_IRQ, VECTOR_IRQ, CC_I);
}

// Charges nothing itself; the cycles come from the opcode's own count.
void SoftwareInterrupt(Vector vector, int masks) {
    PushFrame(true);
    EnterHandler(vector, masks);
}

void ReturnFromInterrupt() {
    // CC has to come off first, as its E bit decides whether anything lies between it and PC.
    Pull(cpu.s, cpu.cc);
    if (cpu.cc & CC_E) {
        PullRegisters(cpu.s, cpu.u, LIST_ALL & ~(LIST_CC | LIST_PC));
        // Added to the 6 in kCycles, which makes 15 for an entire frame.
        budget.Charge(9);
    }
    Pull(cpu.s, cpu.pc);
}

void Wait(M6809Pending wait) {
    cpu.pending |= wait;
    budget.Zero();
}

void ClearAndWait(u8 mask) {
    // The mask is applied before the push, so the stacked CC has the cleared bits, and before the
    // test below, which depends on them.
    cpu.cc &= mask;
    PushFrame(true);
    cpu.stacked = true;
    // A request that can be served already makes waiting needless; M6809_Execute takes it before
    // the next instruction.
    if (!UnmaskedRequests())
        Wait(M6809_CWAI);
}

// Instructions

void Call(u16 target) {
    Push(cpu.s, cpu.pc);
    cpu.pc = target;
}

// Only an interrupt can end a jump to itself, so the rest of the slice is not worth running.
void BranchAlways(s16 offset, int length) {
    cpu.pc += offset;
    // The offset counts from behind the instruction, so minus its length leads back to its own
    // opcode: -2 for BRA, -3 for LBRA.
    if (offset == -length)
        budget.Zero();
}

template <Mode mode>
void Jump() {
    // The opcode has been fetched but not the address, so the instruction starts one byte back. An
    // indexed jump has fetched its post-byte too, and is not tested.
    const u16 self = cpu.pc - 1;
    cpu.pc = Address<mode>();
    if (mode == EXTENDED && cpu.pc == self)
        budget.SkipRest();
}

template <int column>
void Branch(int offset) {
    // A long branch passes its offset unsigned, and the 16-bit pc wraps: 0x1004 plus 0xFFFC is
    // 0x1000.
    if (BranchTaken<column>(cpu.cc))
        cpu.pc += offset;
}

void LoadIndexAddress(u16& index) {
    index = cpu.effectiveAddress;
    // LEAX and LEAY set Z from the address, which lets a loop count with them. LEAS and LEAU leave
    // the flags alone.
    SetFlags(cpu.cc, CC_Z, index ? 0 : CC_Z);
}

void Multiply() {
    const u16 product = cpu.a * cpu.b;
    SetD(product);
    // The carry is bit 7 of the product, for rounding A: 2 times 0x40 is 0x80 and sets it.
    SetFlags(cpu.cc, CC_Z | CC_C, (product ? 0 : CC_Z) | Bit(product, 7));
}

// The rows 0x10 and 0x30.
template <int opcode>
void Miscellaneous() {
    switch (opcode) {
    case 0x13: Wait(M6809_SYNC); break;
    // The effective address keeps the raw offset. BranchAlways takes it as signed, so 0xFFFD
    // becomes -3.
    case 0x16: BranchAlways(cpu.effectiveAddress = Fetch<u16>(), 3); break; // LBRA
    case 0x17: Call(Relative(cpu.effectiveAddress = Fetch<u16>())); break;  // LBSR
    case 0x19: cpu.a = DecimalAdjust(cpu.cc, cpu.a); break;
    case 0x1A: cpu.cc |= Fetch<u8>(); break;                           // ORCC
    case 0x1C: cpu.cc &= Fetch<u8>(); break;                           // ANDCC
    // B at 0x80 makes D 0xFF80.
    case 0x1D: SetD(Move<u16>(cpu.cc, static_cast<s8>(cpu.b))); break; // SEX
    case 0x1E: Exchange(Fetch<u8>()); break;
    case 0x1F: Transfer(Fetch<u8>()); break;
    case 0x30: LoadIndexAddress(cpu.x); break;
    case 0x31: LoadIndexAddress(cpu.y); break;
    case 0x32: cpu.s = cpu.effectiveAddress; break; // LEAS
    case 0x33: cpu.u = cpu.effectiveAddress; break; // LEAU
    case 0x34: PushRegisters(cpu.s, cpu.u, Fetch<u8>()); break;
    case 0x35: PullRegisters(cpu.s, cpu.u, Fetch<u8>()); break;
    case 0x36: PushRegisters(cpu.u, cpu.s, Fetch<u8>()); break;
    case 0x37: PullRegisters(cpu.u, cpu.s, Fetch<u8>()); break;
    case 0x39: Pull(cpu.s, cpu.pc); break; // RTS
    case 0x3A: cpu.x += cpu.b; break;      // ABX
    case 0x3B: ReturnFromInterrupt(); break;
    case 0x3C: ClearAndWait(Fetch<u8>()); break;
    case 0x3D: Multiply(); break;
    case 0x3F: SoftwareInterrupt(VECTOR_SWI, CC_F | CC_I); break;
    default: break;
    }
}

template <int column, Mode mode>
void UnaryOnMemory() {
    // The address is worked out once and used for both read and write, since fetching it moves pc.
    // CLR does not read, and TST does not write.
    const u16 address = Address<mode>();
    const u8 result = Unary<column>(cpu.cc, column == CLR ? 0 : Read<u8>(address));
    if (column != TST)
        Write(address, result);
}

// The word columns of the rows from 0x80 up, where a prefix only changes the register.
template <int prefix, int opcode>
void WordInstruction() {
    constexpr Mode mode = ModeOf(opcode);
    constexpr WordOperation word = WordOperationOf(prefix, opcode);
    // Read before the operand is fetched. Loads ignore it.
    const u16 value = GetRegister(word.reg);
    switch (word.kind) {
    case WORD_SUB: SetRegister(word.reg, Subtract(cpu.cc, value, Operand<mode, u16>())); break;
    case WORD_ADD: SetRegister(word.reg, Add(cpu.cc, value, Operand<mode, u16>())); break;
    case WORD_CMP: Subtract(cpu.cc, value, Operand<mode, u16>()); break;
    case WORD_LD: SetRegister(word.reg, Move(cpu.cc, Operand<mode, u16>())); break;
    case WORD_ST: Store<mode>(value); break;
    case WORD_JSR: Call(mode == IMMEDIATE ? Relative(Fetch<s8>()) : Address<mode>()); break;
    case WORD_NONE: break;
    }
}

template <int opcode>
void Instruction() {
    constexpr int row = opcode >> 4;
    constexpr int column = opcode & 0xF;
    // Row 0x00 is set to DIRECT by hand; the other rows get their mode from ModeOf.
    constexpr Mode mode = row == 0 ? DIRECT : ModeOf(opcode);

    if constexpr (row >= 0x8) {
        u8& accumulator = row < 0xC ? cpu.a : cpu.b;
        if constexpr (IsWordColumn(column))
            WordInstruction<kNoPrefix, opcode>();
        else if constexpr (column == ST)
            Store<mode>(accumulator);
        else
            Binary<column>(cpu.cc, accumulator, Operand<mode, u8>());
    } else if constexpr (row == 0x1 || row == 0x3) {
        Miscellaneous<opcode>();
    } else if constexpr (opcode == 0x20) {
        // Taken out ahead of the other branches, because it can end the slice when it jumps to
        // itself.
        BranchAlways(Fetch<s8>(), 2);
    } else if constexpr (row == 0x2) {
        Branch<column>(Fetch<s8>());
    } else if constexpr (row == 0x4 || row == 0x5) {
        u8& accumulator = row == 0x4 ? cpu.a : cpu.b;
        if constexpr (IsUnary(column))
            accumulator = Unary<column>(cpu.cc, accumulator);
    } else if constexpr (column == JMP) {
        Jump<mode>();
    } else if constexpr (IsUnary(column)) {
        UnaryOnMemory<column, mode>();
    }
}

template <int prefix, int opcode>
void PrefixedInstruction() {
    // SWI2 and SWI3 set no masks, so IRQ and FIRQ can still break into their handlers.
    if constexpr (opcode == 0x3F)
        SoftwareInterrupt(prefix == kPage2 ? VECTOR_SWI2 : VECTOR_SWI3, 0);
    else if constexpr (prefix == kPage2 && IsLongBranch(opcode))
        Branch<opcode & 0xF>(Fetch<u16>());
    else if constexpr (WordOperationOf(prefix, opcode).kind != WORD_NONE)
        WordInstruction<prefix, opcode>();
}

// Declared ahead because Step calls it for a prefix and it builds its table from Step.
template <int prefix>
void StepOnPage();

// An opcode without an instruction does nothing, though in an indexed row its post-byte still takes effect.
template <int prefix, int opcode>
[[gnu::flatten]] void Step() {
    // Only a first byte is taken as a prefix, so a prefix behind another one does not lead to a
    // further page.
    if constexpr (prefix == kNoPrefix && (opcode == kPage2 || opcode == kPage3)) {
        StepOnPage<opcode>();
    } else {
        constexpr int cycles = prefix == kNoPrefix ? kCycles[opcode] : PrefixedCycles(opcode);
        // Must come before the instruction, which finds the address ready in effectiveAddress.
        const int extra = IsIndexed(opcode) ? M6809_IndexedAddress() : 0;
        if constexpr (prefix == kNoPrefix)
            Instruction<opcode>();
        else
            PrefixedInstruction<prefix, opcode>();
        budget.Charge(cycles + extra);
    }
}

template <int prefix>
void StepOnPage() {
    // Each page has its own table of handlers, built at compile time.
    static constexpr auto kHandlers = MakeHandlers([]<int opcode>() { return &Step<prefix, opcode>; });
    kHandlers[Fetch<u8>()]();
}

// Entry points

void M6809_Reset(CMemoryBus& bus) {
    // The bus must be set first, because the vector is read through it. X, Y, U and S keep their
    // old values.
    cpu.bus = &bus;
    cpu.pc = Read<u16>(VECTOR_RESET);
    cpu.dp = cpu.a = cpu.b = 0;
    cpu.cc = CC_F | CC_I;
    cpu.pending = 0;
    cpu.stacked = false;
    cpu.freeOpcodes = {};
}

[[gnu::flatten]] int M6809_Execute(int cycles) {
    if (cpu.pending & (M6809_CWAI | M6809_SYNC))
        return CCycleBudget::Wait(cycles, cpu.freeOpcodes);

    budget = CCycleBudget(cycles, cpu.freeOpcodes);
    do {
        if (cpu.pending) [[unlikely]] {
            // A masked request stays pending and is looked at again before each instruction, so
            // clearing its mask lets it in at once.
            if (const int requests = UnmaskedRequests())
                M6809_TakeInterrupt(requests);
        }
        StepOnPage<kNoPrefix>();
    } while (budget.Left() > 0);
    budget.Settle();
    return cycles - budget.Left();
}

// SYNC waits for a new request, masked or not. CWAI waits for one that can be served.
void M6809_SetIrqLine(int code) {
    cpu.pending |= code;
    // Runs after the new bit is added, so that UnmaskedRequests sees it. A masked IRQ ends a SYNC
    // but leaves a CWAI waiting.
    if (code & (M6809_IRQ | M6809_FIRQ | M6809_NMI))
        cpu.pending &= ~(M6809_SYNC | (UnmaskedRequests() ? M6809_CWAI : 0));
}

} // namespace

// The entries work on the one cpu object above.
constexpr CpuCore kM6809Core = WithStateEntries<cpu>({
    .reset = M6809_Reset,
    .execute = M6809_Execute,
    .setIrqLine = M6809_SetIrqLine,
    .dumpRegisters = DumpEntry<cpu, M6809_DumpRegisters>,
    .disassemble = DisassembleEntry<cpu, M6809_Disassemble>,
    .irqCode = M6809_IRQ,
    .secondCode = M6809_FIRQ,
    .thirdCode = 0,
    .nmiCode = M6809_NMI,
});

} // namespace vorna
