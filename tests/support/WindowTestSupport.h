// What the window's tests share: a working folder, recording seams, a widget's font face.
#pragma once

#include <QFont>
#include <QPoint>
#include <QString>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "QtTestSupport.h"
#include "ui/Seams.h"

class QWidget;

namespace uitest {

// A working folder of the test's own, holding the verse file or not; the old
// working folder comes back when it ends.
class WorkingFolder {
public:
    WorkingFolder();
    ~WorkingFolder();
    WorkingFolder(const WorkingFolder&) = delete;
    WorkingFolder& operator=(const WorkingFolder&) = delete;

    void writeVerseFile(const std::string& bytes);
    void removeVerseFile();

private:
    QString previous_;
    QTemporaryDir folder_;
};

// Seams that record each error message, each font the dialog opened on and
// each place a popup menu was shown at; they answer the font dialog with
// `answer` (nothing: the user cancels) and pick the popup item whose text is
// `popupPick` (none: the menu closes unused), or show the real menu when
// `realPopup` is set.
class RecordingSeams {
public:
    std::vector<QString> errors;
    std::vector<QFont> dialogOpenedOn;
    std::optional<QFont> answer;
    std::vector<QPoint> popupShownAt;
    QString popupPick;
    bool realPopup = false;

    // Seams that write into this object, which must outlive their users.
    nuvrek::ui::Seams seams();
};

// The face and size of a widget's font, for comparisons.
struct FontFace {
    QString family;
    int pointSize = 0;
    bool operator==(const FontFace&) const = default;
};
void PrintTo(const FontFace& face, std::ostream* out);
FontFace faceOf(const QWidget& widget);

}  // namespace uitest
