#pragma once

#include <QString>

// The reader's own folders in the user's XDG base folders, each ending in
// "/VumoReader" (no trailing separator). A base folder that is unset or
// relative falls back to its default under the home folder, as the XDG base
// directory rules ask.
QString UserConfigRoot();   // $XDG_CONFIG_HOME, default ~/.config
QString UserDataRoot();     // $XDG_DATA_HOME, default ~/.local/share
QString UserStateRoot();    // $XDG_STATE_HOME, default ~/.local/state
QString UserCacheRoot();    // $XDG_CACHE_HOME, default ~/.cache

// `root` followed by the program file's absolute folder, cleaned so that no
// "." or ".." level can lead out of `root`; two copies of the program in two
// folders get two places.
QString PerProgramFolder(const QString &root, const QString &programFile);
