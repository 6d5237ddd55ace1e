// One photo loaded and read as `zorvane-cli photo FILE --top 1` does, in a process that holds
// nothing else, so that its time and peak memory are the photo's alone. Prints the best reading,
// or the sentence that says why there is none, and exits 2 when the photo cannot be read.
//   zorvane_photo_probe FILE

#include <cstdio>

#include "photo_file.h"
#include "photo_reading.h"
#include "reading_line.h"

int main(int argc, char* argv[]) {
    using namespace zorvane::photo;
    if (argc != 2) {
        std::fputs("usage: zorvane_photo_probe FILE\n", stderr);
        return 64;
    }
    const PhotoLoad load = LoadPhoto(argv[1]);
    if (!load.photo) {
        std::fprintf(stderr, "%s\n", load.message.c_str());
        return load.problem == PhotoProblem::CannotOpen ? 1 : 2;
    }
    ReaderOptions options;
    options.maxReadings = 1;
    const PhotoResult result = ReadResistor(load.photo->View(), options);
    if (result.failure) {
        std::fprintf(stderr, "%s\n", FailureText(*result.failure).c_str());
        return 2;
    }
    std::printf("%s\n", ReadingLine(result.readings.front()).c_str());
    return 0;
}
