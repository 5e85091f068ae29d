// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tavolen developers
// A file replaced as a whole: a new file beside the old one, renamed over
// it, so whatever stops the write the file holds the old text or the new,
// never a mix. Never a rewrite in place: where no new file can be made,
// nothing is written. Everything goes through the descriptor of a folder
// already checked, never through a path.
#pragma once

#include <sys/stat.h>

#include <string>
#include <string_view>

namespace tavolen::atomic_file {

// A file marked read-only by its permission bits stays as it is, for root
// too; and a replace must be able to give the new file the old one's owner
// and group.
bool MayReplace(int folder, const std::string& name, const struct stat& old);

// Whether the folder takes a new file.
bool FolderTakesFiles(int folder);

// Puts data under name in folder. The new file is made for its owner alone
// and gets its final owner, group and mode (old's, else the umask's less
// every write bit for others) before it is renamed into place. Leftovers
// of killed writes of the same file are removed first. 0 on success, else
// the errno of the step that failed; the file is then as it was.
int Replace(int folder, const std::string& name, std::string_view data, const struct stat* old);

}  // namespace tavolen::atomic_file
