// Tests of the shuffles' thread: the counts of the last question given come back, a failure comes back as one.
#include <QObject>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "ui/study/ShuffleWorker.h"

namespace {

using nuvrek::ChanceQuestion;
using nuvrek::ui::ShuffleCounts;
using nuvrek::ui::ShuffleWorker;

constexpr int waitMs = 60000;

struct Reported {
    std::uint64_t job = 0;
    ShuffleCounts counts;
};

// A worker whose reports are kept, in the order they come.
class ShuffleWorkerTest : public ::testing::Test {
protected:
    bool waitForAReport()
    {
        return QTest::qWaitFor([&] { return !reported.empty(); }, waitMs);
    }

    QObject receiver;
    std::vector<Reported> reported;
    ShuffleWorker worker{receiver, [this](std::uint64_t job, const ShuffleCounts& counts) {
                             reported.push_back({job, counts});
                         }};
};

// Two hundred rows of 3 to 12 letters from five values, under 7.
std::shared_ptr<ChanceQuestion> question(std::int64_t divisor)
{
    auto asked = std::make_shared<ChanceQuestion>();
    asked->divisor = divisor;
    asked->letterPool = {{1, 900}, {2, 500}, {5, 400}, {30, 300}, {400, 200}};
    for (int row = 0; row < 200; ++row)
        asked->rowLetters.push_back(3 + row % 10);
    asked->rows = 200;
    asked->multiples = 200 / divisor;
    return asked;
}

}  // namespace

TEST_F(ShuffleWorkerTest, GivesTheCountsOfTheLastQuestionOnly)
{
    const auto dropped = question(3);
    const auto kept = question(7);
    worker.run(dropped, 1000000);
    const std::uint64_t last = worker.run(kept, 300);
    ASSERT_TRUE(waitForAReport());
    QTest::qWait(50);
    ASSERT_EQ(reported.size(), 1u);
    EXPECT_EQ(reported[0].job, last);
    EXPECT_EQ(reported[0].counts.letters, nuvrek::letterShuffles(*kept, 300));
    EXPECT_FALSE(reported[0].counts.words.has_value());
    EXPECT_FALSE(reported[0].counts.failure);
}

TEST_F(ShuffleWorkerTest, AFailureComesBackInsteadOfCounts)
{
    // Rows that need more letters than the text holds cannot be dealt.
    const auto impossible = question(7);
    impossible->letterPool = {{1, 10}};
    worker.run(impossible, 100);
    ASSERT_TRUE(waitForAReport());
    EXPECT_FALSE(reported[0].counts.letters.has_value());
    ASSERT_TRUE(reported[0].counts.failure);
    EXPECT_THROW(std::rethrow_exception(reported[0].counts.failure), std::invalid_argument);

    // The thread goes on with the next question.
    const auto fine = question(7);
    reported.clear();
    worker.run(fine, 50);
    ASSERT_TRUE(waitForAReport());
    EXPECT_EQ(reported[0].counts.letters, nuvrek::letterShuffles(*fine, 50));
}
