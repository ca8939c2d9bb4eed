// What a folder holds, named by the bytes the file system holds: every entry under it (hidden ones
// and those in its subfolders too), so that a file written under another name than the one asked
// for shows; and a file's bytes read by such a name.
#pragma once

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace ByteNamedEntries {

// The entries under the folder, relative to it, sorted.
inline std::vector<std::string> Under(const std::string& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
        names.push_back(entry.path().string().substr(folder.size() + 1));
    std::sort(names.begin(), names.end());
    return names;
}

// The file's bytes; empty when it cannot be read.
inline std::string Bytes(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

}  // namespace ByteNamedEntries
