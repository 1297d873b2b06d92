// Reading the system's font configuration (fontconfig's FcInit) is the largest single step of the
// start, about a quarter of its instructions, and needs no window. So it begins before the
// application connects to the display, on a thread of its own; when Qt asks for its fonts later,
// it finds the configuration read. Fontconfig makes a second, concurrent start of it harmless: one
// of the two configurations is kept. Programs that end without a window never begin it. The
// thread takes its memory from the main heap, so it costs no more memory than reading on the main
// thread.
#include "Schriftvorlauf.h"

#include <dlfcn.h>
#include <malloc.h>

#include <thread>

namespace quirlan {
namespace {

class Vorlauf {
public:
    Vorlauf() = default;
    void Beginnen() {
        // Qt's font database brings fontconfig into the process; it is looked up there rather
        // than linked, so no other build depends on it.
        using Start = int (*)();
        if (auto* start = reinterpret_cast<Start>(dlsym(RTLD_DEFAULT, "FcInit"));
            start != nullptr && !faden_.joinable()) {
            // The thread allocates from the process's main heap: a heap of its own (glibc gives
            // each new thread one) would keep what the reading frees, where the window cannot
            // use it again. The game's few threads share that heap from now on.
            mallopt(M_ARENA_MAX, 1);
            faden_ = std::thread(start);
        }
    }
    Vorlauf(const Vorlauf&) = delete;
    Vorlauf& operator=(const Vorlauf&) = delete;
    ~Vorlauf() { Abwarten(); }

    void Abwarten() {
        if (faden_.joinable()) {
            faden_.join();
        }
    }

private:
    std::thread faden_;
};

Vorlauf vorlauf;

} // namespace

void SchriftenVorladen() {
    vorlauf.Beginnen();
}

void SchriftenAbwarten() {
    vorlauf.Abwarten();
}

} // namespace quirlan
