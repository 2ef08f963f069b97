#pragma once
// What a stopped write leaves behind: the temporary files of WorkDir through
// which the data files are rewritten, and the ".new" files beside the data
// files in DataDir. Nothing ever reads them; a kill (or a power cut) between
// their creation and their rename leaves them, and they are removed at the
// next start, once the journals are finished.

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "seasondb/file_error.h"

// Removes every such file there is, and the files of WorkDir named in
// `more_names` (other programs' temporary files). The temporary files a
// journal still there may name (import.jnl, member.jnl: a journal that was
// no journal of ours and was left alone) are kept. Only call it while the
// installation's lock is held. Gives the paths removed.
[[nodiscard]] Result<std::vector<std::string>> RemoveStrayTemporaries(
    std::span<const std::string_view> more_names = {});
