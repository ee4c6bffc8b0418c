/*
 * Replays known inputs and random variations of them against each reader as an ordinary test.
 * Samples must be accepted and refusals refused, their mutants may go either way as long as
 * nothing is thrown, and stored findings must no longer throw.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <random>

#include "fuzz/targets.h"
#include "platform/files.h"

namespace fuzz {
namespace {

constexpr int MUTANTS = 300;

// The input must not be empty, since positions are remainders by its size. Lengths may run past
// the end and are clipped: erasing 9 characters from place 4 of "abcdef" leaves "abcd".
std::string Mutant(std::string input, std::mt19937& random) {
    const auto anywhere = [&] { return random() % input.size(); };
    switch (random() % 4) {
        case 0: return input.substr(0, anywhere());
        case 1: return input.erase(anywhere(), random() % 16);
        case 2: return input.insert(anywhere(), input.substr(anywhere(), random() % 32));
        default: input[anywhere()] = static_cast<char>(random()); return input;
    }
}

class Reader : public ::testing::TestWithParam<std::string> {};

TEST_P(Reader, TakesItsSamplesAndSurvivesTheirMutantsAndEveryInputThatFoundAFault) {
    const auto target = Targets().at(GetParam())();
    // The fixed seed gives the same mutants on each run, so a failure can be repeated.
    std::mt19937 random(1);
    const auto tryMutants = [&](const std::string& input) {
        for (int i = 0; i < MUTANTS; ++i) target->Try(Mutant(input, random));
    };
    for (const std::string& sample : target->Samples()) {
        EXPECT_TRUE(target->Try(sample));
        tryMutants(sample);
    }
    for (const std::string& refusal : target->Refusals()) {
        EXPECT_FALSE(target->Try(refusal));
        tryMutants(refusal);
    }
    const std::filesystem::path found = std::filesystem::path(FUZZ_FINDINGS) / GetParam();
    for (const std::string& name : platform::ListFiles(found)) {
        EXPECT_NO_THROW(target->Try(platform::ReadFile(found / name).value())) << name;
    }
}

INSTANTIATE_TEST_SUITE_P(Fuzz, Reader,
                         ::testing::Values("json", "catalogue", "profile", "archive", "saved_board",
                                           "picture"),
                         [](const auto& info) { return info.param; });

}  // namespace
}  // namespace fuzz
