/*
 * Builds a folder tree of generated files for benchmarks and keeps its counts in a marker file.
 * cachedTree reads the marker first and calls generateTree when it does not fit. generateTree
 * creates all folders, then fills them in the same order, drawing every name and kind from one
 * generator, so adding or moving a draw changes the whole tree after it.
 */
#include "TreeGenerator.h"

#include <array>
#include <cstdio>
#include <filesystem>
#include <random>
#include <stdexcept>
#include <string_view>
#include <vector>

namespace yoriyori::bench {

namespace {

constexpr std::size_t kFilesPerFolder = 10;
constexpr std::size_t kFanOut = 8;
constexpr std::size_t kPageBytes = 2048;
constexpr std::size_t kLargePageBytes = 4u << 20;

constexpr std::array<std::string_view, 12> kExtensions {"htm", "html", "HTML", "cgi", "jpg", "jpeg",
                                                        "gif", "mid",  "txt",  "png", "css", "dat"};

bool isHtml(std::string_view ext) { return ext == "htm" || ext == "html" || ext == "HTML" || ext == "cgi"; }

// The text stays below size: a line is added only while 16 more bytes would fit, and the closing
// tags take 15. A size too small for any line still gives the head and the closing tags.
std::string pageText(std::size_t id, std::size_t size)
{
    std::string text = "<html><head>\n<title>Page " + std::to_string(id) + "</title></head>\n<body>\n";
    const std::string line =
        "<p>Lorem ipsum dolor sit amet, consectetur adipiscing elit " + std::to_string(id) + "</p>\n";
    while (text.size() + line.size() + 16 < size) text += line;
    text += "</body></html>\n";
    return text;
}

void writeFile(const std::string& path, const std::string& content)
{
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) throw std::runtime_error("cannot create " + path);
    std::fwrite(content.data(), 1, content.size(), f);
    std::fclose(f);
}

std::string randomName(std::mt19937& random)
{
    static constexpr std::string_view kLetters = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789_-";
    // Both bounds are inclusive, hence the size minus one. The length is drawn once, before the
    // letters.
    std::uniform_int_distribution<std::size_t> length(4, 14), letter(0, kLetters.size() - 1);
    std::string name;
    for (std::size_t i = length(random); i > 0; --i) name += kLetters[letter(random)];
    return name;
}

} // namespace

TreeFacts generateTree(const std::string& root, const TreeShape& shape)
{
    std::mt19937 random(20261218);
    std::uniform_int_distribution<std::size_t> kind(0, kExtensions.size() - 1);
    // Rounds up: 25 files need (25 + 9) / 10 = 3 folders. For 0 files the root still exists and
    // counts as one folder.
    const std::size_t folderCount = (shape.files + kFilesPerFolder - 1) / kFilesPerFolder;

    // Folders breadth-first: folder i's children are 8i+1 .. 8i+8.
    std::vector<std::string> folders {root};
    std::filesystem::create_directories(root);
    for (std::size_t i = 1; i < folderCount; ++i) {
        // The parent has a smaller index, so it is already on disk: folder 9 goes into folder (9 -
        // 1) / 8 = 1. The index in the name keeps siblings distinct even if their random parts
        // agree.
        const std::string path = folders[(i - 1) / kFanOut] + "/d" + std::to_string(i) + "_" + randomName(random);
        std::filesystem::create_directory(path);
        folders.push_back(path);
    }

    TreeFacts facts;
    facts.folders = folders.size();
    // The small HTML files share this one text, so they all carry the title "Page 0"; a large page
    // gets its file number instead.
    const std::string page = pageText(0, kPageBytes);
    // The large pages go to folders spread evenly over the tree, one each, in place of
    // the folder's first HTML file.
    std::vector<bool> wantsLarge(folders.size(), false);
    // For 10 folders and 4 large pages this marks folders 0, 2, 5 and 7. With no large pages the
    // body never runs, so nothing is divided by zero.
    for (std::size_t k = 0; k < shape.largePages; ++k) wantsLarge[k * folders.size() / shape.largePages] = true;
    for (std::size_t f = 0; f < folders.size(); ++f) {
        // The second condition cuts the last folder short: with 25 files, the third gets five.
        for (std::size_t i = 0; i < kFilesPerFolder && facts.files < shape.files; ++i) {
            const std::string_view ext = kExtensions[kind(random)];
            const std::string path = folders[f] + "/" + randomName(random) + "." + std::string(ext);
            const bool large = isHtml(ext) && wantsLarge[f];
            if (large) wantsLarge[f] = false;
            writeFile(path, large ? pageText(facts.files, kLargePageBytes) : isHtml(ext) ? page : std::string());
            ++facts.files;
        }
        // A folder without an HTML file hands its large page on to the next one.
        if (wantsLarge[f] && f + 1 < folders.size()) wantsLarge[f + 1] = true;
    }
    return facts;
}

TreeFacts cachedTree(const std::string& root, const TreeShape& shape)
{
    // The marker lies beside root, so it is not one of the files of the tree.
    const std::string marker = root + ".facts";
    if (std::FILE* f = std::fopen(marker.c_str(), "r")) {
        TreeFacts facts;
        const int read = std::fscanf(f, "%zu %zu", &facts.files, &facts.folders);
        std::fclose(f);
        if (read == 2 && facts.files == shape.files) return facts;
    }
    // Files left from another shape have other names and would not be overwritten, so the old tree
    // goes first.
    std::filesystem::remove_all(root);
    std::fprintf(stderr, "generating %s (%zu files)...\n", root.c_str(), shape.files);
    const TreeFacts facts = generateTree(root, shape);
    if (std::FILE* f = std::fopen(marker.c_str(), "w")) {
        std::fprintf(f, "%zu %zu\n", facts.files, facts.folders);
        std::fclose(f);
    }
    return facts;
}

} // namespace yoriyori::bench
