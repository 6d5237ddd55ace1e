/*
 * Collects the evidence for a list of photos, taking what it can from a cache file and computing
 * the rest on all cores. The cache is read into a map first; photos it lacks form a work list that
 * the threads draw from through an atomic counter. New entries are appended once all threads have
 * joined.
 */
#include "labelled_evidence.h"

#include <atomic>
#include <fstream>
#include <map>
#include <mutex>
#include <stdexcept>
#include <thread>

#include "evidence_file.h"
#include "photo_file.h"

namespace zorvane::photo {
namespace {

std::map<std::string, PhotoEvidence> ReadCache(const std::filesystem::path& cache) {
    std::map<std::string, PhotoEvidence> known;
    std::ifstream in(cache);
    std::string name;
    while (in && std::getline(in, name)) {
        // A name line and its evidence alternate, so ReadEvidence has to stop where the next name
        // starts. A name that occurs twice keeps the later entry.
        known[name] = ReadEvidence(in);
    }
    return known;
}

}  // namespace

std::vector<PhotoEvidence> GatherLabelledEvidence(
    const std::filesystem::path& folder, const std::vector<LabelledPhoto>& photos,
    const std::filesystem::path& cache, const std::function<void(std::size_t)>& progress) {
    std::map<std::string, PhotoEvidence> known =
        cache.empty() ? std::map<std::string, PhotoEvidence>{} : ReadCache(cache);
    std::vector<PhotoEvidence> evidence(photos.size());
    std::vector<std::size_t> missing;
    for (std::size_t i = 0; i < photos.size(); ++i) {
        if (auto it = known.find(photos[i].file); it != known.end()) {
            evidence[i] = it->second;
        } else {
            missing.push_back(i);
        }
    }
    // `done` starts at the photos found in the cache: with 7 of 10 known, the first progress call
    // says 8.
    std::atomic<std::size_t> next{0}, done{photos.size() - missing.size()};
    std::mutex failureLock;
    std::string failure;
    auto work = [&] {
        for (std::size_t k = next++; k < missing.size(); k = next++) {
            const std::size_t i = missing[k];
            const PhotoLoad load = LoadPhoto(folder / photos[i].file);
            if (!load.photo) {
                const std::lock_guard lock(failureLock);
                failure = load.message;
                return;
            }
            evidence[i] = GatherEvidence(load.photo->View(), std::nullopt);
            if (progress) {
                // The lock keeps the calls one at a time and their counts rising.
                const std::lock_guard lock(failureLock);
                progress(++done);
            }
        }
    };
    std::vector<std::thread> threads;
    for (unsigned t = 0; t < std::max(1u, std::thread::hardware_concurrency()); ++t) {
        threads.emplace_back(work);
    }
    for (auto& thread : threads) {
        thread.join();
    }
    // Checked after the joins, since destroying a thread that is still joinable ends the program.
    // A failure leaves the cache as it was.
    if (!failure.empty()) {
        throw std::runtime_error(failure);
    }
    if (!cache.empty() && !missing.empty()) {
        std::ofstream out(cache, std::ios::app);
        for (const std::size_t i : missing) {
            out << photos[i].file << "\n";
            WriteEvidence(out, evidence[i]);
        }
    }
    return evidence;
}

}  // namespace zorvane::photo
