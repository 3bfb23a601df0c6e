/*
 * Passes each libFuzzer input to TryInput; failures show as crashes, not through the result.
 */
#include "fuzzer.h"

extern "C" int LLVMFuzzerTestOneInput(const vorna::u8* data, std::size_t size) {
    vorna::fuzz::TryInput({data, size});
    return 0;
}
