// What the Study window's tests share: a generated verse file and a model's
// rows laid out as the command line writes a table.
#pragma once

#include <QAbstractItemModel>
#include <QAction>
#include <QTest>

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Arabic.h"
#include "FileBytes.h"
#include "StudyWidgets.h"
#include "WindowTestSupport.h"
#include "ui/CodePage.h"
#include "ui/Unit1.h"
#include "ui/study/StudyWindow.h"

// Which lines of a generated verse file have a reference.
enum class References { allButOneInSeven, everyLine, none };

// A verse file of `lines` verses of 1 to 6 words drawn from a small
// vocabulary with vowel marks and tatweel, so that plain words merge;
// `chapterLines` verses to a chapter.
inline std::string generatedVerses(int lines, References references = References::allButOneInSeven,
                                   int chapterLines = 20)
{
    using namespace arabic;
    const std::vector<std::string> vocabulary = {bism,
                                                 allah,
                                                 alef + lam + reh + hah + meem + noon,
                                                 reh + beh,
                                                 kaf + teh + alef + beh,
                                                 meem + fatha + noon,
                                                 meem + noon,
                                                 seen + tatweel + lam,
                                                 seen + lam,
                                                 heh + dal + yeh + alefMaksura,
                                                 alefHamzaAbove + noon + teh,
                                                 waw + shadda + lam + yeh,
                                                 ghain + yeh + reh,
                                                 feh + yeh + heh};
    std::uint32_t state = 19;
    const auto next = [&](std::uint32_t below) {
        state = state * 1103515245u + 12345u;
        return (state >> 16) % below;
    };
    std::string text;
    for (int i = 0; i < lines; ++i) {
        const bool referenced =
            references == References::everyLine || (references == References::allButOneInSeven && i % 7 != 3);
        if (referenced)
            text += std::to_string(i / chapterLines + 1) + ":" + std::to_string(i % chapterLines + 1) + " ";
        const std::uint32_t words = 1 + next(6);
        for (std::uint32_t w = 0; w < words; ++w) {
            if (w)
                text += ' ';
            text += vocabulary[next(static_cast<std::uint32_t>(vocabulary.size()))];
        }
        text += "\r\n";
    }
    return text;
}

// The model's rows as the TSV writer lays a table out: the texts the view
// shows turned back into Windows-1256 bytes.
inline std::string modelAsTsv(const QAbstractItemModel& model)
{
    std::string tsv;
    for (int column = 0; column < model.columnCount(); ++column) {
        if (column)
            tsv += '\t';
        tsv += model.headerData(column, Qt::Horizontal).toString().toStdString();
    }
    tsv += "\n";
    for (int row = 0; row < model.rowCount(); ++row) {
        for (int column = 0; column < model.columnCount(); ++column) {
            if (column)
                tsv += '\t';
            tsv += nuvrek::ui::encodeText(model.data(model.index(row, column)).toString(), nuvrek::ui::Charset::arabic);
        }
        tsv += "\n";
    }
    return tsv;
}

// A main window on a verse file of the test's, and its Study window.
class StudyWindowFixture : public ::testing::Test {
protected:
    nuvrek::ui::TForm1& start(const std::string& verses)
    {
        folder.writeVerseFile(verses);
        nuvrek::ui::Seams seams = record.seams();
        seams.chooseExportFile = [this](QWidget*) { return exportTo; };
        seams.chooseStudyRecordFile = [this](QWidget*, nuvrek::ui::RecordFileUse) { return recordFile; };
        seams.chooseComparedFile = [this](QWidget*) { return comparedFile; };
        seams.choosePictureFile = [this](QWidget*) { return pictureTo; };
        seams.chooseValuesFile = [this](QWidget*) {
            ++valuesFileAsked;
            return valuesFile;
        };
        form = std::make_unique<nuvrek::ui::TForm1>(seams);
        EXPECT_TRUE(record.errors.empty());
        return *form;
    }
    nuvrek::ui::StudyWindow& open(QAction* item)
    {
        item->trigger();
        EXPECT_NE(form->studyWindow(), nullptr);
        return *form->studyWindow();
    }
    // The window's keys reach it only while it is the active window.
    static void activate(nuvrek::ui::StudyWindow& study)
    {
        study.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&study));
    }

    uitest::WorkingFolder folder;
    uitest::RecordingSeams record;
    std::optional<nuvrek::ui::ExportTarget> exportTo;
    // What the chart's save dialog answers.
    std::optional<nuvrek::ui::PictureTarget> pictureTo;
    // What the save and open dialogs of a study record answer.
    std::optional<QString> recordFile;
    // What the values file's dialog answers, and how often it was opened.
    std::optional<QString> valuesFile;
    int valuesFileAsked = 0;
    // What the dialog of "Compare with..." answers.
    std::optional<QString> comparedFile;
    std::unique_ptr<nuvrek::ui::TForm1> form;
};
