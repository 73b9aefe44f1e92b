// Runs a fuzz target without libFuzzer, for a bounded time: inputs of the corpus, mostly mutated, drawn at random.
// It finds no new paths by itself, so it is a check to run often; libFuzzer does the deep runs.
//
// FUZZER [-max_total_time=SECONDS] [-runs=COUNT] [-seed=N] CORPUS | FILE...
// Without a seed it takes a new one, and says which, so that a run can be repeated. Given files, it runs each once,
// as libFuzzer does, to replay what a run left. An input that crashes is written to `crash-input` in the working
// folder.

#include <chrono>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/common_interface_defs.h>
#endif

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);
extern "C" __attribute__((weak)) int LLVMFuzzerInitialize(int* argc, char*** argv);

namespace {

namespace fs = std::filesystem;

constexpr std::size_t kLargestInput = 1 << 20;

/// Tokens that parsers treat specially, of text and of binary records.
const std::vector<std::string> kTokens = {
    ":",
    "- ",
    "[",
    "]",
    "{",
    "}",
    ",",
    "\n",
    "\n  ",
    "#",
    "&a ",
    "*a",
    "<<: ",
    "!!str ",
    "~",
    "\"",
    "'",
    "null",
    "true",
    "-1",
    "1e39",
    ".nan",
    "-.inf",
    "0x7f",
    "2147483648",
    "/",
    "base: ",
    "components: ",
    "children: ",
    "name: ",
    "\0",
    "\xff",
    "\x80",
    "\x7f",
    std::string("\xff\xff\xff\x7f", 4),
    std::string("\0\0\0\x80", 4),
    std::string("\x01\0\0\0", 4),
    std::string("\x0b", 1),
    std::string("\x05", 1),
    std::string("\x09", 1),
};

std::string ReadFile(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
}

std::string current;

void KeepCrashingInput() {
    std::ofstream("crash-input", std::ios::binary) << current;
    std::fprintf(stderr, "The input is in crash-input (%zu bytes).\n", current.size());
}

void Run(const std::string& input) {
    current = input;
    LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t*>(input.data()), input.size());
}

class Mutator {
public:
    Mutator(std::uint64_t seed, const std::vector<std::string>& corpus) : random(seed), corpus(corpus) {}

    std::string Next() {
        std::string input = corpus[Below(corpus.size())];
        // Now and then an input as it is, since some targets take long enough that not all of them come.
        for (std::size_t count = Below(8) == 0 ? 0 : 1 + Below(4); count > 0; --count) Mutate(input);
        if (input.size() > kLargestInput) input.resize(kLargestInput);
        return input;
    }

private:
    std::size_t Below(std::size_t bound) {
        return bound == 0 ? 0 : std::uniform_int_distribution<std::size_t>(0, bound - 1)(random);
    }

    void Mutate(std::string& input) {
        const std::size_t at = Below(input.size() + 1);
        const std::size_t length = 1 + Below(std::min<std::size_t>(64, input.size() - at + 1));
        switch (Below(8)) {
            case 0:
                if (at < input.size()) input[at] = static_cast<char>(input[at] ^ (1 << Below(8)));
                break;
            case 1:
                if (at < input.size()) input[at] = static_cast<char>(Below(256));
                break;
            case 2: input.erase(at, length); break;
            case 3: input.insert(at, kTokens[Below(kTokens.size())]); break;
            case 4: input.insert(at, input.substr(Below(input.size() + 1), length)); break;
            case 5: {
                const std::string& other = corpus[Below(corpus.size())];
                input.insert(at, other.substr(Below(other.size() + 1), length));
                break;
            }
            case 6:
                // A number grows or shrinks where the text has one.
                if (at < input.size() && input[at] >= '0' && input[at] <= '9') input.insert(at, "9999999");
                break;
            default:
                if (at < input.size()) input[at] = static_cast<char>(input[at] + 1 - static_cast<char>(2 * Below(2)));
                break;
        }
    }

    std::mt19937_64 random;
    const std::vector<std::string>& corpus;
};

}  // namespace

int main(int argc, char** argv) {
    double seconds = 60;
    long runs = -1;
    std::uint64_t seed = std::random_device()();
    std::vector<std::string> paths;
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        if (argument.starts_with("-max_total_time=")) {
            seconds = std::atof(argv[i] + 16);
        } else if (argument.starts_with("-runs=")) {
            runs = std::atol(argv[i] + 6);
        } else if (argument.starts_with("-seed=")) {
            seed = std::strtoull(argv[i] + 6, nullptr, 10);
        } else if (!argument.starts_with("-")) {
            paths.emplace_back(argument);
        }
    }
    if (paths.empty()) {
        std::fprintf(stderr, "Usage: %s [-max_total_time=SECONDS] [-runs=COUNT] [-seed=N] CORPUS | FILE...\n", argv[0]);
        return 2;
    }
#if defined(__SANITIZE_ADDRESS__)
    __sanitizer_set_death_callback(KeepCrashingInput);
#endif
    // A failed check of the target, or an exception that it let out.
    std::signal(SIGABRT, [](int number) {
        KeepCrashingInput();
        std::signal(number, SIG_DFL);
        std::raise(number);
    });
    if (LLVMFuzzerInitialize) LLVMFuzzerInitialize(&argc, &argv);

    if (!fs::is_directory(paths.back())) {
        for (const std::string& path : paths) Run(ReadFile(path));
        std::printf("Ran %zu inputs.\n", paths.size());
        return 0;
    }
    std::vector<std::string> corpus;
    for (const fs::directory_entry& entry : fs::directory_iterator(paths.back())) {
        if (entry.is_regular_file()) corpus.push_back(ReadFile(entry.path()));
    }
    if (corpus.empty()) corpus.emplace_back();
    std::printf("Fuzzing for %g s from %zu inputs, with -seed=%llu.\n", seconds, corpus.size(),
                static_cast<unsigned long long>(seed));
    std::fflush(stdout);

    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    Mutator mutator(seed, corpus);
    long count = 0;
    while ((runs < 0 || count < runs) && std::chrono::steady_clock::now() < end) {
        Run(mutator.Next());
        ++count;
    }
    std::printf("Ran %ld inputs.\n", count);
    return 0;
}
