// Names and descriptions a screen reader says for the Study window's filters, tables and charts.
#pragma once

namespace nuvrek::ui {

class StudyWindow;

// Gives each of the Study window's controls that no caption of its own names
// (the filter fields, the letter picker, the tables, the charts) a name a
// screen reader can say. Looks its controls up by their object names, so it
// runs once they are named. The window's own texts stay as they are.
void nameForScreenReaders(StudyWindow& window);

// Lets the toolkit show the Study window as a window of its own (not as a
// pane of no name inside the program), as a screen reader lists the windows
// to go to. Made before the first Study window, which tells its title as it
// is built; later calls do nothing.
void installStudyWindowAccessibility();

}  // namespace nuvrek::ui
