// Reads back a PDF the way a person would check it: pdfinfo for its pages, pdftotext -bbox for
// where each word stands.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace printer_test {

struct Word {
    std::string text;
    double x_min = 0, y_min = 0, x_max = 0, y_max = 0;  // points from the page's top-left
};

struct Page {
    double width = 0, height = 0;  // points
    std::vector<Word> words;
};

// The pages with their words; empty when pdftotext cannot read the file.
std::vector<Page> read_pdf(const std::filesystem::path& pdf);

// The names in a folder, sorted.
std::vector<std::string> folder_entries(const std::filesystem::path& folder);

// A fresh folder under the test's temporary directory, removed with the object.
class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

}  // namespace printer_test
