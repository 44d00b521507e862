// The Open dialog's listing of a large folder (every file's DOS name, most of them aliases, matched
// and sorted) beside the least a listing can do: readdir and a sort of the names.
#include "folder_listing.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <dirent.h>
#include <fcntl.h>
#include <optional>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

constexpr int kFiles = 20000;

// A folder of kFiles empty files with mixed-case names, made once and removed at exit.
char folder_name[] = "/tmp/folder_listing_bench.XXXXXX";

const std::string& big_folder() {
    static const std::string path = [] {
        char* templ = folder_name;
        if (!mkdtemp(templ)) {
            std::perror("mkdtemp");
            std::exit(1);
        }
        std::string dir = templ;
        for (int i = 0; i < kFiles; ++i) {
            std::string name = dir + (i % 3 ? "/Report" : "/notes") + std::to_string(i * 7919 % kFiles) + ".txt";
            int fd = open(name.c_str(), O_CREAT | O_WRONLY, 0644);
            if (fd < 0) {
                std::perror("open");
                std::exit(1);
            }
            close(fd);
        }
        std::atexit([] {
            std::string cmd = std::string("rm -rf '") + folder_name + "'";
            if (std::system(cmd.c_str()) != 0) std::fputs("could not remove the benchmark folder\n", stderr);
        });
        return dir;
    }();
    return path;
}

void PlainReaddirAndSort(benchmark::State& state) {
    const std::string& dir = big_folder();
    for (auto _ : state) {
        std::vector<std::string> names;
        DIR* d = opendir(dir.c_str());
        while (const dirent* e = readdir(d))
            if (e->d_name[0] != '.') names.emplace_back(e->d_name);
        closedir(d);
        std::sort(names.begin(), names.end());
        benchmark::DoNotOptimize(names.data());
    }
}
BENCHMARK(PlainReaddirAndSort)->Unit(benchmark::kMillisecond);

void OpenDialogListing(benchmark::State& state) {
    const std::string& dir = big_folder();
    for (auto _ : state) {
        std::optional<win16::files::Listing> l = win16::files::read_folder(dir, "*.*");
        if (!l || l->files.size() != std::size_t(kFiles)) {
            state.SkipWithError("the listing does not hold every file");
            break;
        }
        benchmark::DoNotOptimize(l->files.data());
    }
}
BENCHMARK(OpenDialogListing)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
