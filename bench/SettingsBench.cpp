// Times LoadGameSettings beside its floor, and SaveGameSettings, on a
// realistic Baldur.ini (about 5 KB, CRLF, Czech bytes) and on generated files
// of 1 MB and 10 MB that end with the same content, so that every value is
// found last. The floor is what any load that reads the file afresh for each
// of the seven values must do at the least: seven times open, read the whole
// file, close. Usage: bench_settings [benchmark options] [Baldur.ini]; a file
// of the user's own is loaded (never saved) beside its floor too.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "settings/GameSettings.h"

namespace {

constexpr int kValues = 7;

std::string ReadFixture() {
    std::ifstream in(std::string(KESTRUNE_TEST_DATA) + "/Baldur.ini", std::ios::binary);
    std::ostringstream content;
    content << in.rdbuf();
    return content.str();
}

// Filler sections of keys in front of the real content, up to the size.
std::string Generated(const std::string& realContent, std::size_t size) {
    std::string content;
    content.reserve(size + realContent.size());
    for (int section = 0; content.size() < size; ++section) {
        content += "[Filler " + std::to_string(section) + "]\r\n";
        for (int key = 0; key < 100 && content.size() < size; ++key) {
            content += "Key " + std::to_string(key) + "=C:\\Hry\\Baldurova br\xE1na\\data" +
                       std::to_string(key) + "\\\r\n";
        }
    }
    return content + realContent;
}

void WriteFile(const std::filesystem::path& path, const std::string& content) {
    std::ofstream(path, std::ios::binary) << content;
}

// Two records that differ in all seven values, so that every save writes.
GameSettings Variant(bool first) {
    GameSettings settings;
    settings.PathSearchNodes = first ? 16000 : 32000;
    for (std::size_t n = 1; n <= CdAliases::kCount; ++n) {
        settings.CdAlias[n] =
            (first ? "D:\\BG\\CD" : "C:\\Hry\\Baldurova br\xE1na\\CD") + std::to_string(n) + "\\";
    }
    settings.InventoryPauseWarning = !first;
    return settings;
}

// One open, read of the whole file into memory of its own, and close.
void ReadOnce(const std::string& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    struct stat status {};
    if (fd < 0 || ::fstat(fd, &status) != 0) {
        std::fprintf(stderr, "bench_settings: cannot read %s\n", path.c_str());
        std::exit(1);
    }
    const auto size = static_cast<std::size_t>(status.st_size);
    const auto bytes = std::make_unique_for_overwrite<char[]>(size);
    for (std::size_t filled = 0; filled < size;) {
        const ssize_t got = ::read(fd, bytes.get() + filled, size - filled);
        if (got <= 0) {
            break;
        }
        filled += static_cast<std::size_t>(got);
    }
    benchmark::DoNotOptimize(bytes.get());
    ::close(fd);
}

void Floor(benchmark::State& state, const std::string& path) {
    for (auto _ : state) {
        for (int value = 0; value < kValues; ++value) {
            ReadOnce(path);
        }
    }
}

void Load(benchmark::State& state, const std::string& path) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(LoadGameSettings(path));
    }
}

void Save(benchmark::State& state, const std::string& path) {
    bool first = true;
    for (auto _ : state) {
        SaveGameSettings(path, Variant(first));
        first = !first;
    }
}

// Shows every run as the console does, and keeps the median CPU time of each
// benchmark for the ratios at the end.
class MedianKeeper : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median") {
                medians_[run.run_name.function_name] = run.GetAdjustedCPUTime();
            }
        }
    }

    std::optional<double> Median(const std::string& name) const {
        const auto found = medians_.find(name);
        return found != medians_.end() ? std::optional(found->second) : std::nullopt;
    }

private:
    std::map<std::string, double> medians_;
};

struct File {
    std::string name;
    std::string path;
    std::uintmax_t bytes;  // before any save changes it
    bool ours;             // generated here, so it may be saved into
};

void Register(const File& file) {
    const auto add = [&file](const char* what, void (*run)(benchmark::State&, const std::string&)) {
        benchmark::RegisterBenchmark((std::string(what) + "/" + file.name).c_str(), run, file.path)
            ->Unit(benchmark::kMicrosecond)
            ->Repetitions(5)
            ->ReportAggregatesOnly(true);
    };
    add("Floor", Floor);
    add("Load", Load);
    if (file.ours) {
        add("Save", Save);
    }
}

void PrintRatios(const std::vector<File>& files, const MedianKeeper& medians) {
    std::printf("\nLoad of the seven values beside seven open+read+close of the file\n");
    std::printf("(median CPU time of five repetitions)\n\n");
    std::printf("%-40s %12s %12s %10s %8s\n", "file", "bytes", "floor us", "load us", "ratio");
    for (const File& file : files) {
        const auto floor = medians.Median("Floor/" + file.name);
        const auto load = medians.Median("Load/" + file.name);
        if (!floor || !load) {
            continue;
        }
        std::printf("%-40s %12ju %12.1f %10.1f %7.2fx\n", file.name.c_str(), file.bytes, *floor,
                    *load, *load / *floor);
    }
}

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    std::string pattern =
        (std::filesystem::temp_directory_path() / "kestrune-bench-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) {
        return 1;
    }
    const std::filesystem::path folder(pattern);
    const auto real = ReadFixture();
    std::vector<File> files;
    for (const auto& [name, content] : {std::pair<std::string, std::string>{"Baldur.ini", real},
                                        {"1MB.ini", Generated(real, 1'000'000)},
                                        {"10MB.ini", Generated(real, 10'000'000)}}) {
        const auto path = (folder / name).string();
        WriteFile(path, content);
        files.push_back({name, path, content.size(), true});
    }
    if (argc > 1) {
        const auto own = std::filesystem::absolute(argv[1]).string();
        files.push_back({own, own, std::filesystem::file_size(own), false});
    }
    for (const File& file : files) {
        Register(file);
    }
    MedianKeeper medians;
    benchmark::RunSpecifiedBenchmarks(&medians);
    benchmark::Shutdown();
    PrintRatios(files, medians);
    std::filesystem::remove_all(folder);
    return 0;
}
