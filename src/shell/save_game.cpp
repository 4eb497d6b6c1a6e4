/*
 * Moves the world state between the game and files through file slot 1. Saving writes a temporary
 * file and renames it over the target, so a failed save keeps the old file. Loading reads and
 * checks the file through ReadWorldState, closes it, and recentres the view only when the state
 * was taken. At start-up the snapshot is written when it is missing or holds another map, and
 * g_snapshot_map_id records which map it holds.
 */
#include "shell/save_game.h"

#include <string>

#include "platform/platform.h"
#include "shell/map_file.h"
#include "shell/save_format.h"
#include "shell/world.h"

int64_t g_snapshot_map_id = 0;

namespace {

constexpr int k_save_file = 1;  // file 0 is the map file's
const char* const k_saved_game_path = "save/default.sav";
const char* const k_snapshot_path = "save/new.sav";

void ShowLoadError(const char* english, const char* ukrainian) {
    msg_box("Error!", g_lang == lang_ukrainian ? ukrainian : english);
}

bool LoadStateFile(const std::string& path) {
    if (!file_open_read(k_save_file, path)) {
        ShowLoadError("The save game file is missing", "Відсутній файл збереженої гри");
        return false;
    }
    const bool taken = ReadWorldState(k_save_file);
    file_close(k_save_file);
    if (!taken) {
        ShowLoadError("The save game file is damaged", "Файл збереженої гри пошкоджено");
        return false;
    }
    // The hero's position came from the file, so the view is placed again.
    CentreView();
    return true;
}

}  // namespace

std::string SaveTempPath(const std::string& path) { return path + ".tmp"; }

bool WriteStateFile(const std::string& path) {
    const std::string temp = SaveTempPath(path);
    if (!file_create(k_save_file, temp)) return false;
    bool ok = WriteWorldState(k_save_file);
    // The close runs before the result is tested, so the slot is released on every path, and a
    // failed close also fails the save.
    ok = file_close(k_save_file) && ok;
    // The old file stays until the new one is whole on disk.
    ok = ok && file_rename(temp, path);
    if (!ok) file_remove(temp);
    return ok;
}

bool SaveOrLoadGame(int64_t mode) {
    switch (mode) {
        case save_mode_save: return WriteStateFile(k_saved_game_path);
        case save_mode_load: return LoadStateFile(k_saved_game_path);
        case save_mode_new_game: return LoadStateFile(k_snapshot_path);
        default: return false;
    }
}

void WriteNewGameSnapshot() {
    if (file_open_read(k_save_file, k_snapshot_path)) {
        // The first line of the snapshot is read as the identifier of the map it was written for.
        g_snapshot_map_id = ParseLineNumber(file_read_line(k_save_file));
        file_close(k_save_file);
    } else {
        // A snapshot that cannot be written is not retried this run.
        WriteStateFile(k_snapshot_path);
        g_snapshot_map_id = g_map_id;
    }
    // A snapshot of another map is replaced: snapshot id 3 with g_map_id 5 writes the file again
    // and records 5.
    if (g_map_id != g_snapshot_map_id) {
        WriteStateFile(k_snapshot_path);
        g_snapshot_map_id = g_map_id;
    }
}
