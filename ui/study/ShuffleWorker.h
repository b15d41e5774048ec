// A thread that runs one chance question's shuffles at a time, away from the window's thread.
#pragma once

#include <QObject>

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

#include "core/study/TableChance.h"

namespace nuvrek::ui {

// What the shuffles of a question counted: how many of them gave at least
// k multiples, for the text's letters and (when the table has a words null)
// for its words. When the shuffles failed (memory ran out), neither, and
// what they raised.
struct ShuffleCounts {
    std::optional<std::int64_t> letters;
    std::optional<std::int64_t> words;
    std::exception_ptr failure;
};

// Runs the shuffles of the last question given, dropping the one it was on:
// a new question makes the running one's keepGoing say no at its next call.
// The counts come back on the thread of `receiver`, through its event loop,
// and only for the last question given; the destructor stops the shuffles
// and waits for the thread, which is short since they stop at the next
// shuffle.
class ShuffleWorker final {
public:
    using Finished = std::function<void(std::uint64_t job, const ShuffleCounts& counts)>;

    ShuffleWorker(QObject& receiver, Finished finished);
    ~ShuffleWorker();
    ShuffleWorker(const ShuffleWorker&) = delete;
    ShuffleWorker& operator=(const ShuffleWorker&) = delete;

    // Starts `shuffles` shuffles of `question` in place of whatever runs;
    // gives the job's number, which `finished` is called with.
    std::uint64_t run(std::shared_ptr<const ChanceQuestion> question, int shuffles);
    // Drops whatever runs or waits to run.
    void stop();

    // Where the job running is: the shuffles of the words come after those
    // of the letters.
    enum class Part { letters, words };
    struct Progress {
        std::uint64_t job = 0;
        Part part = Part::letters;
        int done = 0;
    };
    Progress progress() const;

private:
    struct Job {
        std::uint64_t number = 0;
        std::shared_ptr<const ChanceQuestion> question;
        int shuffles = 0;
    };
    void work();
    bool stillWanted(std::uint64_t job) const;
    void report(std::uint64_t job, Part part, int done);

    QObject& receiver_;
    Finished finished_;
    mutable std::mutex mutex_;
    std::condition_variable wakeUp_;
    // Under the mutex: the job waiting to start, and whether to end.
    std::optional<Job> waiting_;
    bool quit_ = false;
    // The last job given; a running job whose number is another stops.
    std::atomic<std::uint64_t> wanted_{0};
    std::uint64_t lastNumber_ = 0;
    // Under the mutex too: the progress of the job running.
    Progress progress_;
    std::thread thread_;
};

}  // namespace nuvrek::ui
