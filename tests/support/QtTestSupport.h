// What every test of a Qt widget shares: printing texts, letting events run.
#pragma once

#include <QCoreApplication>
#include <QString>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>

// Lets GoogleTest print texts in its failure messages.
void PrintTo(const QString& text, std::ostream* out);

namespace uitest {

// Lets queued events run.
void processEvents();

// The one application of a test program, made by `make` when the tests
// start, without a screen unless the caller chose a platform.
class TestApplication : public ::testing::Environment {
public:
    using Make = std::function<std::unique_ptr<QCoreApplication>(int& argc, char** argv)>;

    explicit TestApplication(Make make) : make_(std::move(make)) {}
    void SetUp() override;
    void TearDown() override { application_.reset(); }

private:
    Make make_;
    int argc_ = 1;
    char name_[16] = "test";
    char* argv_[2] = {name_, nullptr};
    std::unique_ptr<QCoreApplication> application_;
};

}  // namespace uitest
