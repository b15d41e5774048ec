// What the window's benchmarks share: the application, a folder with a verse file, failing seams.
#pragma once

#include <QString>
#include <QTemporaryDir>

#include "Corpus.h"
#include "core/text/Text.h"
#include "ui/Seams.h"

class QWidget;

namespace nuvrek::bench {

// One application for the program: on the display when there is one,
// offscreen otherwise.
void ensureApplication();

// A working folder holding a generated verse file "arabic.txt" of the given
// shape; the old working folder comes back when it ends.
class VerseFolder {
public:
    explicit VerseFolder(const CorpusShape& shape = {});
    ~VerseFolder();
    VerseFolder(const VerseFolder&) = delete;
    VerseFolder& operator=(const VerseFolder&) = delete;

    const Text& text() const { return text_; }

private:
    QString previous_;
    QTemporaryDir folder_;
    Text text_;
};

// Seams whose error handler stops the program: a measured command must not fail.
ui::Seams failOnError();

// Runs events until the window is on the screen and painted.
void waitUntilShown(QWidget& window);

}  // namespace nuvrek::bench
