// Where the caret goes in a pane's text: by graphemes, by words, to the ends of a line or of the text.
#pragma once

#include <utility>

#include "ui/pane/PaneText.h"

namespace nuvrek::ui {

// Where the caret goes in a pane's text, as in any text pane: by graphemes
// (a letter with its marks is one step), by words, to the ends of a line or
// of the text. A move past the end of a line goes on to the next one.
TextPosition nextCharacter(const PaneText& text, TextPosition at);
TextPosition previousCharacter(const PaneText& text, TextPosition at);
// The start of the next word, past the spaces after this one.
TextPosition nextWord(const PaneText& text, TextPosition at);
TextPosition previousWord(const PaneText& text, TextPosition at);
TextPosition lineStart(const PaneText& text, TextPosition at);
TextPosition lineEnd(const PaneText& text, TextPosition at);
TextPosition textStart(const PaneText& text, TextPosition at);
TextPosition textEnd(const PaneText& text, TextPosition at);
// The word a double click at `at` chooses, or the one character there when
// it is no part of a word.
std::pair<TextPosition, TextPosition> wordAround(const PaneText& text, TextPosition at);

}  // namespace nuvrek::ui
