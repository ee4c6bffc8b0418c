/// quillory-fuzz TARGET CORPUS [libFuzzer options]: one reader under libFuzzer. See the script "run" here.
#include <fmt/core.h>

#include <cstdint>
#include <cstdlib>

#include "fuzz/targets.h"
#include "platform/files.h"

namespace {

fuzz::Target* target = nullptr;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    if (*argc < 3 || !fuzz::Targets().contains((*argv)[1])) {
        fmt::print(
            stderr,
            "usage: quillory-fuzz json|catalogue|profile|archive|saved_board|picture CORPUS [options]\n");
        std::exit(2);
    }
    // Never destroyed: libFuzzer leaves by exit(), when statics that the game needs may already be gone.
    target = fuzz::Targets().at((*argv)[1])().release();
    int number = 0;
    for (const std::string& sample : target->Samples()) {
        platform::ReplaceFile(fmt::format("{}/sample-{}", (*argv)[2], number++), sample);
    }
    number = 0;
    for (const std::string& refusal : target->Refusals()) {
        platform::ReplaceFile(fmt::format("{}/refusal-{}", (*argv)[2], number++), refusal);
    }
    (*argv)[1] = (*argv)[0];
    ++*argv;
    --*argc;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    target->Try({reinterpret_cast<const char*>(bytes), size});
    return 0;
}
