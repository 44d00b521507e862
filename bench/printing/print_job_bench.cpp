// The cost of one print job (a page of one line, written as a PDF into the spool folder): the
// first job of a name in an empty folder, and a job after a hundred of the same name in that
// session, which must cost the same (no file name tried again from the first).
#include "drivers/printer/print_job.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

namespace fs = std::filesystem;

fs::path fresh_folder() {
    char name[] = "/tmp/print_job_bench.XXXXXX";
    if (!mkdtemp(name)) {
        std::perror("mkdtemp");
        std::exit(1);
    }
    return name;
}

void print_one(win16::PrintJob& job) {
    if (job.start_doc("TestDoc") <= 0 || job.start_page() <= 0 || !job.text_out(600, 600, "A single line of text.") ||
        job.end_page() <= 0 || job.end_doc() <= 0) {
        std::fprintf(stderr, "print_job_bench: the job failed: %s\n", job.last_error().c_str());
        std::exit(1);
    }
}

void FirstJobInAFolder(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        const fs::path folder = fresh_folder();
        win16::PrintJob job(win16::Printer::pdf_printer(folder));
        state.ResumeTiming();
        print_one(job);
        state.PauseTiming();
        fs::remove_all(folder);
        state.ResumeTiming();
    }
}
BENCHMARK(FirstJobInAFolder);

void JobAfterAHundred(benchmark::State& state) {
    const fs::path folder = fresh_folder();
    win16::PrintJob job(win16::Printer::pdf_printer(folder));
    for (int i = 0; i < 100; ++i) print_one(job);
    for (auto _ : state) print_one(job);
    fs::remove_all(folder);
}
BENCHMARK(JobAfterAHundred);

}  // namespace

BENCHMARK_MAIN();
