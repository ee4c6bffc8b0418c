/*
 * Turns each ABC score into an Ogg Vorbis file by running a chain of programs: abc2midi,
 * fluidsynth, several passes of sox, and oggenc. BakeSound drives the chain, and comment lines in
 * the score set the peak, the reverb and the way the sound ends. Each step reads the file that the
 * one before it left in the work folder; the names there are fixed, so two sounds must not be
 * baked in one workspace at once.
 */
#include "bake/sound/sound.h"

#include <fmt/core.h>

#include <optional>
#include <stdexcept>

#include "bake/oven/files.h"
#include "bake/oven/program.h"

namespace bake {
namespace {

using Words = std::vector<std::string>;

constexpr std::string_view ABC = ".abc";
constexpr auto SOUND_FONT = "/usr/share/sounds/sf2/TimGM6mb.sf2";
constexpr auto SAMPLE_RATE = "44100";
constexpr auto VORBIS_QUALITY = "4";
/// Takes the glare off the samples.
constexpr auto LOW_PASS_HERTZ = "7000";
// Silence appended after the last note, to give the reverb time to die away.
constexpr auto RING_OUT_SECONDS = "3";
/// Measured against a sound whose peak is at full scale.
constexpr auto END_THRESHOLD = "-48d";
constexpr auto END_FADE_SECONDS = "0.3";

/// The number on the score's line "% NAME NUMBER".
std::optional<double> Setting(const std::string& text, const std::string& name) {
    // The newline put before the text lets the first line match too, and makes the name count only
    // at the start of a line.
    const auto start = "\n% " + name + " ";
    const auto found = ("\n" + text).find(start);
    if (found == std::string::npos) return std::nullopt;
    // `found` counts the added newline, hence the 1 subtracted. In "% peak -10" it is 0 and
    // `start` has 8 characters, so reading begins at 7, at "-10". stod stops after the number and
    // throws if there is none.
    return std::stod(text.substr(found + start.size() - 1));
}

// Gives the shortest form, such as "0.5", where std::to_string would write "0.500000".
std::string Word(double number) {
    return fmt::format("{}", number);
}

/// Runs sox with its dither seeded, so that every bake gives the same bytes.
void Sox(Words files, const Words& effects) {
    // sox wants its global options first, then the files, then the effects; options at the front
    // of `files`, such as --combine, therefore still land in the right place.
    files.insert(files.begin(), {"sox", "-R"});
    files.insert(files.end(), effects.begin(), effects.end());
    RunProgram(files);
}

std::string Perform(const std::string& score, const Workspace& out) {
    const auto midi = out.Path("work/score.mid");
    auto wave = out.Path("work/performance.wav");
    // abc2midi reports a wrong note or a short bar, and still exits with status 0.
    const auto remarks = RunProgram({"abc2midi", score, "-o", midi});
    if (remarks.find("Error") != std::string::npos || remarks.find("Warning") != std::string::npos) {
        throw std::runtime_error(fmt::format("{} has a mistake:\n{}", score, remarks));
    }
    // Float samples keep peaks above full scale until PlaceInRoom normalises them. The
    // synthesiser's own reverb and chorus are off, as the room is added there.
    RunProgram({"fluidsynth", "-niq", "--reverb=0", "--chorus=0", "--sample-rate", SAMPLE_RATE,
                "--audio-file-format", "float", "--fast-render", wave, SOUND_FONT, midi});
    return wave;
}

/// Leaves the peak at full scale.
std::string PlaceInRoom(const std::string& performance, std::optional<double> reverb, const Workspace& out) {
    auto wave = out.Path("work/room.wav");
    // The padding comes before the reverb, so that its tail has somewhere to sound, and the
    // normalising comes last, as the other effects change the peak.
    Words effects = {"lowpass", LOW_PASS_HERTZ, "pad", "0", RING_OUT_SECONDS};
    if (reverb) effects.insert(effects.end(), {"reverb", Word(*reverb)});
    effects.push_back("norm");
    Sox({performance, wave}, effects);
    return wave;
}

// Whatever still rings after `seconds` is laid over the beginning, so the end runs on into the
// start when the sound repeats. With a loop of 20, the part from 20 onwards is mixed in from 0,
// and the result is cut at 20.
void EndAsLoop(const std::string& room, double seconds, const std::string& ended, const Workspace& out) {
    const auto tail = out.Path("work/tail.wav");
    Sox({room, tail}, {"trim", Word(seconds)});
    Sox({"--combine", "mix", room, tail, ended}, {"trim", "0", Word(seconds)});
}

/// In mono, because some instruments were sampled far to one side.
void EndAsCue(const std::string& room, double seconds, const std::string& ended) {
    // The fade ends at `seconds` and takes up the second half: a cut of 1.2 stays at full level
    // until 0.6 and is silent at 1.2.
    Sox({room, ended}, {"channels", "1", "fade", "h", "0", Word(seconds), Word(seconds / 2)});
}

void EndWhenSilent(const std::string& room, const std::string& ended) {
    // The silence effect trims from the start, so the sound is turned round, trimmed up to the
    // first sample above the threshold, faded in and turned back, which makes that a fade-out.
    Sox({room, ended},
        {"reverse", "silence", "1", "1s", END_THRESHOLD, "fade", "h", END_FADE_SECONDS, "reverse"});
}

}  // namespace

void BakeSound(const std::string& name, const std::string& score, const Workspace& out) {
    const auto text = ReadFile(score);
    const auto peak = Setting(text, "peak");
    // The peak is checked before any program runs; the other settings are optional.
    if (!peak) throw std::runtime_error(fmt::format("{} needs a line such as \"% peak -10\"", score));

    const auto room = PlaceInRoom(Perform(score, out), Setting(text, "reverb"), out);
    const auto ended = out.Path("work/ended.wav");
    // A loop takes precedence over a cut, and a score with neither ends where it falls silent.
    if (const auto loop = Setting(text, "loop")) {
        EndAsLoop(room, *loop, ended, out);
    } else if (const auto cut = Setting(text, "cut")) {
        EndAsCue(room, *cut, ended);
    } else {
        EndWhenSilent(room, ended);
    }

    const auto master = out.Path("work/master.wav");
    // Set only now, because mixing, fading and folding to mono change the peak.
    Sox({ended, "--bits", "16", master}, {"norm", Word(*peak)});
    // The serial number is fixed, as oggenc would otherwise pick a random one and the bytes would
    // differ from bake to bake.
    RunProgram({"oggenc", "--quiet", "--serial", "1", "--quality", VORBIS_QUALITY, "--output",
                out.Path("builtin/sounds/" + name + ".ogg"), master});
}

// A score "win.abc" becomes the job "sound win" and the file builtin/sounds/win.ogg; files with
// other endings are passed over.
void PlanSounds(Plan& plan) {
    for (const auto& file : FilesBelow(plan.Asset("sounds"))) {
        if (!file.ends_with(ABC)) continue;
        const auto name = file.substr(0, file.size() - ABC.size());
        const auto score = plan.Asset("sounds/" + file);
        plan.Add({.name = "sound " + name, .inputs = {score}, .run = [=](const Workspace& out) {
                      BakeSound(name, score, out);
                  }});
    }
}

}  // namespace bake
