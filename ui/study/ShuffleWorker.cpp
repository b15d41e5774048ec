// The shuffles' thread: one job at a time, the last one given, its counts posted back to the window's thread.
#include "ui/study/ShuffleWorker.h"

#include <QMetaObject>

#include <utility>

namespace nuvrek::ui {

ShuffleWorker::ShuffleWorker(QObject& receiver, Finished finished)
    : receiver_(receiver), finished_(std::move(finished)), thread_([this] { work(); })
{
}

ShuffleWorker::~ShuffleWorker()
{
    {
        const std::lock_guard lock(mutex_);
        quit_ = true;
        waiting_.reset();
        wanted_.store(0);
    }
    wakeUp_.notify_one();
    thread_.join();
}

std::uint64_t ShuffleWorker::run(std::shared_ptr<const ChanceQuestion> question, int shuffles)
{
    std::uint64_t number = 0;
    {
        const std::lock_guard lock(mutex_);
        number = ++lastNumber_;
        waiting_ = Job{number, std::move(question), shuffles};
        wanted_.store(number);
    }
    wakeUp_.notify_one();
    return number;
}

void ShuffleWorker::stop()
{
    const std::lock_guard lock(mutex_);
    waiting_.reset();
    wanted_.store(0);
}

ShuffleWorker::Progress ShuffleWorker::progress() const
{
    const std::lock_guard lock(mutex_);
    return progress_;
}

bool ShuffleWorker::stillWanted(std::uint64_t job) const
{
    return wanted_.load() == job;
}

void ShuffleWorker::report(std::uint64_t job, Part part, int done)
{
    const std::lock_guard lock(mutex_);
    progress_ = Progress{job, part, done};
}

void ShuffleWorker::work()
{
    for (;;) {
        Job job;
        {
            std::unique_lock lock(mutex_);
            wakeUp_.wait(lock, [this] { return quit_ || waiting_.has_value(); });
            if (quit_)
                return;
            job = std::move(*waiting_);
            waiting_.reset();
        }
        const std::uint64_t number = job.number;
        const auto keepGoing = [this, number](Part part) {
            return [this, number, part](int done) {
                report(number, part, done);
                return stillWanted(number);
            };
        };
        ShuffleCounts counts;
        // Nothing may leave the thread's function: a failure goes back to
        // the window, which says it as it says a command's.
        try {
            counts.letters = letterShuffles(*job.question, job.shuffles, keepGoing(Part::letters));
            if (!counts.letters || !stillWanted(number))
                continue;
            if (job.question->words) {
                counts.words = wordShuffles(*job.question, job.shuffles, keepGoing(Part::words));
                if (!counts.words || !stillWanted(number))
                    continue;
            }
        } catch (...) {
            counts = ShuffleCounts{{}, {}, std::current_exception()};
        }
        // Queued: the receiver's thread calls it, and drops it with the
        // receiver if that is gone first.
        QMetaObject::invokeMethod(
            &receiver_, [finished = finished_, number, counts] { finished(number, counts); }, Qt::QueuedConnection);
    }
}

}  // namespace nuvrek::ui
