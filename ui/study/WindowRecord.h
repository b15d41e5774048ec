// A study record of what a table of the Study window shows, made so that nuvrek-report verify can ask its question again, and read back.
#pragma once

#include <QString>

#include <string>

#include "core/study/Convention.h"
#include "tables/StudyRecord.h"
#include "ui/study/StudyTab.h"

namespace nuvrek::ui {

// The view of the Verses or the Words tab that a record keeps.
struct WindowView {
    StudyTab tab = StudyTab::verses;
    // "contains", in Windows-1256 bytes; "value =" and "multiple of" as typed.
    std::string contains;
    std::string value;
    std::string multipleOf;
    bool plainWords = false;
    // The column the view is sorted by, by its name; empty for the table's
    // own order.
    std::string sortColumn;
    bool descending = false;
};

// The text and the rows the view was made of.
struct WindowRecordSource {
    // The verse file as the main window was given it, and its fingerprints.
    std::string verseFile;
    std::string fileSha256;
    std::string countedSha256;
    // The tab's rows in the table's own order, as nuvrek-report writes the
    // table under --format tsv: what the record's output and its rows'
    // fingerprint are of.
    std::string rows;
};

// The record of `view` under `convention` (a values file named by
// `valuesFile`, as the user chose it): its report and arguments are the
// verse-table or word-table command that prints `source.rows`, so that
// nuvrek-report verify checks it; the view's tab and sort are kept in a
// field of the window's own, which the command line passes over.
tables::StudyRecord windowRecord(const WindowView& view, const Convention& convention, const std::string& valuesFile,
                                 const WindowRecordSource& source, const std::string& date);

// The view a record keeps and the convention it was made under. Raises
// StudyRecordError naming `name` when it is no record of the Verses or the
// Words tab, or names a setting or a values file that cannot be had.
struct RecordedView {
    WindowView view;
    ConventionChoices convention;
    // The values file's path when the convention reads one.
    std::string valuesFile;
};
RecordedView recordedView(const tables::StudyRecord& record, const std::string& name);

// What opening `record` finds on the text and rows of `now`: "same text,
// same rows", or which of them differs and how, in the window's language.
QString recordVerdict(const tables::StudyRecord& record, const WindowRecordSource& now);

}  // namespace nuvrek::ui
