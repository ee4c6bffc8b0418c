/*
 * Reads and replaces whole text documents in the data folder. Boards and puzzle states are saved
 * through a check that refuses empty text, and loaded through ReadDocument, which reports an empty
 * file as none.
 */
#include "core/model/json.h"
#include "core/model/puzzle_states.h"
#include "core/prelude.h"
#include "core/utility.h"
#include "platform/damaged_copies.h"
#include "platform/files.h"

namespace quillory::Utility {

namespace {

void SaveUnlessEmpty(const std::string& fileName, const std::string& text, const char* operation) {
    // An empty document reads back as none, so writing one would lose the last good save.
    if (text.empty()) {
        LogError("In {}.. but data corrupted didnt overwrite", operation);
        return;
    }
    WriteDocument(fileName, text);
}

}  // namespace

std::optional<std::string> ReadDocument(const std::string& fileName) {
    auto text = platform::ReadFile(FullPath(fileName));
    if (text && text->empty()) return std::nullopt;
    return text;
}

void WriteDocument(const std::string& fileName, std::string_view text) {
    platform::ReplaceFile(FullPath(fileName), text);
}

void KeepDamaged(const std::string& fileName, std::string_view reason) {
    // Logged before the move, so the reason is on record even if the move fails.
    LogError("\"{}\" cannot be read ({}); keeping it as \"{}\" and starting afresh", fileName, reason,
             platform::DamagedCopy(fileName));
    // A failed move is only logged, so the caller can still start afresh.
    try {
        platform::KeepDamagedCopy(FullPath(fileName));
    } catch (const platform::FileError& failure) {
        LogError("{}", failure.what());
    }
}

void SaveCurrentPuzzleLocally(const std::string& fileName, const std::string& data) {
    SaveUnlessEmpty(fileName, data, "SaveCurrentPuzzleLocally");
}

std::optional<std::string> LoadCurrentPuzzleLocally(const std::string& fileName) {
    // Called for its side effect: a missing file is created empty, which the read below still
    // reports as none.
    GetDocumentPath(fileName);
    return ReadDocument(fileName);
}

void SavePuzzleStatesLocally(const QLPuzzleStatesModel& puzzleStates) {
    SaveUnlessEmpty(PUZZLE_STATES_FILE, puzzleStates.ToJsonNode().ToString(), "SavePuzzleStatesLocally");
}

std::optional<std::string> LoadPuzzleStatesLocally() {
    return ReadDocument(PUZZLE_STATES_FILE);
}

}  // namespace quillory::Utility
