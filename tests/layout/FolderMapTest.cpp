// Every #include "folder/..." of src/ against the folder map of docs/ARCHITECTURE.md: the folders
// and seams each folder may include, so that the layers stay one way.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>

namespace {

namespace fs = std::filesystem;

const fs::path kSource = NELVORA_SOURCE_DIR;

// What one folder may include besides its own files: whole folders and single headers.
struct Allowed {
    std::set<std::string> folders;
    std::set<std::string> headers;
};

// The cells of a Markdown table row, trimmed.
std::vector<std::string> Cells(const std::string& row) {
    std::vector<std::string> cells;
    std::stringstream in(row);
    std::string cell;
    std::getline(in, cell, '|');  // before the first bar
    while (std::getline(in, cell, '|')) {
        const size_t a = cell.find_first_not_of(' ');
        const size_t b = cell.find_last_not_of(' ');
        cells.push_back(a == std::string::npos ? "" : cell.substr(a, b - a + 1));
    }
    return cells;
}

// The `quoted` words of a cell.
std::vector<std::string> Names(const std::string& cell) {
    std::vector<std::string> names;
    static const std::regex quoted("`([^`]+)`");
    for (std::sregex_iterator it(cell.begin(), cell.end(), quoted), end; it != end; ++it) names.push_back((*it)[1]);
    return names;
}

// The map read from the table between the markers: seams first (rows named @...), then folders.
std::map<std::string, Allowed> ReadMap(const fs::path& markdown) {
    std::ifstream in(markdown);
    std::string line;
    bool inside = false;
    std::map<std::string, std::vector<std::string>> seams;
    std::vector<std::pair<std::string, std::vector<std::string>>> rows;
    while (std::getline(in, line)) {
        if (line.find("<!-- folder-map:begin -->") != std::string::npos) inside = true;
        if (line.find("<!-- folder-map:end -->") != std::string::npos) inside = false;
        if (!inside || line.rfind("| `", 0) != 0) continue;
        const std::vector<std::string> cells = Cells(line);
        if (cells.size() < 3) continue;
        const std::vector<std::string> name = Names(cells[0]);
        if (name.size() != 1) continue;
        if (name[0][0] == '@')
            seams[name[0]] = Names(cells[2]);
        else
            rows.emplace_back(name[0], Names(cells[2]));
    }
    std::map<std::string, Allowed> map;
    for (const auto& [folder, entries] : rows) {
        Allowed& allowed = map[folder];
        for (const std::string& entry : entries) {
            if (seams.count(entry))
                allowed.headers.insert(seams[entry].begin(), seams[entry].end());
            else if (entry.find('/') != std::string::npos)
                allowed.headers.insert(entry);
            else
                allowed.folders.insert(entry);
        }
    }
    return map;
}

// Each include of src/ that the map does not allow, as "file:line: ...".
std::vector<std::string> Violations(const fs::path& src, const std::map<std::string, Allowed>& map) {
    std::vector<std::string> found;
    static const std::regex include(R"(^\s*#\s*include\s*"([^"/]+)/([^"]+)\")");
    std::vector<fs::path> files;
    for (const auto& entry : fs::recursive_directory_iterator(src))
        if (entry.is_regular_file() && (entry.path().extension() == ".h" || entry.path().extension() == ".cpp"))
            files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    for (const fs::path& file : files) {
        const fs::path relative = fs::relative(file, src);
        const std::string folder = relative.begin()->string();
        if (relative.begin() == std::prev(relative.end())) continue;  // a file of src/ itself
        const auto rules = map.find(folder);
        std::ifstream in(file);
        std::string line;
        for (int number = 1; std::getline(in, line); ++number) {
            std::smatch m;
            if (!std::regex_search(line, m, include)) continue;
            const std::string target = m[1].str() + "/" + m[2].str();
            const bool ok = m[1] == folder ||
                            (rules != map.end() && (rules->second.folders.count(m[1]) ||
                                                    rules->second.headers.count(target)));
            if (!ok)
                found.push_back("src/" + relative.generic_string() + ":" + std::to_string(number) + ": " + folder +
                                "/ may not include \"" + target + "\"" +
                                (rules == map.end() ? " (the folder is not in the map)" : ""));
        }
    }
    return found;
}

TEST(FolderMap, EveryFolderOfTheSourceIsMapped) {
    const std::map<std::string, Allowed> map = ReadMap(kSource / "docs/ARCHITECTURE.md");
    ASSERT_FALSE(map.empty()) << "no folder map between the markers of docs/ARCHITECTURE.md";
    for (const auto& entry : fs::directory_iterator(kSource / "src"))
        if (entry.is_directory()) {
            EXPECT_TRUE(map.count(entry.path().filename().string())) << entry.path();
        }
    for (const auto& [folder, allowed] : map) {
        EXPECT_TRUE(fs::is_directory(kSource / "src" / folder)) << folder;
        for (const std::string& other : allowed.folders) EXPECT_TRUE(map.count(other)) << folder << " names " << other;
        for (const std::string& header : allowed.headers)
            EXPECT_TRUE(fs::exists(kSource / "src" / header)) << folder << " names " << header;
    }
}

TEST(FolderMap, EveryIncludeOfTheSourceFollowsTheMap) {
    const std::map<std::string, Allowed> map = ReadMap(kSource / "docs/ARCHITECTURE.md");
    ASSERT_FALSE(map.empty());
    for (const std::string& violation : Violations(kSource / "src", map)) ADD_FAILURE() << violation;
}

// The checker itself, on a small tree: a lower folder including a higher one is caught, a seam
// header is let through, and so is an include within the folder.
TEST(FolderMap, CatchesAnIncludeAgainstTheMap) {
    const fs::path root = fs::temp_directory_path() / ("folder-map-test-" + std::to_string(::getpid()));
    fs::create_directories(root / "low");
    fs::create_directories(root / "high");
    std::ofstream(root / "low/A.cpp") << "#include \"low/A.h\"\n#include \"high/Seam.h\"\n\n#include \"high/B.h\"\n";
    std::ofstream(root / "high/B.cpp") << "#include \"low/A.h\"\n";
    std::map<std::string, Allowed> map;
    map["low"].headers.insert("high/Seam.h");
    map["high"].folders.insert("low");
    const std::vector<std::string> found = Violations(root, map);
    fs::remove_all(root);
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0], "src/low/A.cpp:4: low/ may not include \"high/B.h\"");
}

}  // namespace
