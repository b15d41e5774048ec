// A pane's text as one plain QString, and the states it went through, for the pane's fuzz target to hold the control to.
#pragma once

#include <QString>
#include <QStringView>

#include <cstddef>
#include <vector>

#include "ui/pane/PaneText.h"

namespace nuvrek::fuzz {

// `text` as a pane keeps it: each line break (CR LF, LF, CR, U+2028, U+2029)
// one line feed.
inline QString withLineFeeds(QStringView text)
{
    QString plain;
    plain.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n')
            ++i;
        const bool isBreak = c == u'\n' || c == u'\r' || c == QChar::LineSeparator || c == QChar::ParagraphSeparator;
        plain.append(isBreak ? QChar(u'\n') : c);
    }
    return plain;
}

// The offset in `plain` of a line and column, counted without PaneText.
inline qsizetype offsetIn(const QString& plain, ui::TextPosition at)
{
    qsizetype lineStart = 0;
    for (qsizetype line = 0; line < at.line; ++line)
        lineStart = plain.indexOf(u'\n', lineStart) + 1;
    return lineStart + at.column;
}

inline ui::TextPosition positionIn(const QString& plain, qsizetype offset)
{
    const QStringView before = QStringView(plain).first(offset);
    return {before.count(u'\n'), offset - (before.lastIndexOf(u'\n') + 1)};
}

// Whether `offset` falls between the halves of a surrogate pair.
inline bool splitsPair(const QString& plain, qsizetype offset)
{
    return offset > 0 && offset < plain.size() && plain[offset - 1].isHighSurrogate() && plain[offset].isLowSurrogate();
}

// The texts a pane went through since its text was set: one after each edit
// the user made, and where undo and redo have taken it. An undo goes back to
// one of the earlier states (typing run together goes back further than
// one edit), and a redo goes forward to where the undo before it started.
class TextStates {
public:
    explicit TextStates(QString start) : states_{std::move(start)} {}

    const QString& now() const { return states_[at_]; }
    const QString& start() const { return states_.front(); }
    std::size_t edits() const { return states_.size() - 1; }

    // An edit of the user's: what could be redone is gone.
    void edited(QString text)
    {
        states_.resize(at_ + 1);
        states_.push_back(std::move(text));
        ++at_;
        redoTo_.clear();
    }

    // Text a program added at the end: every state has it, since the edits
    // before it lie before it.
    void appended(const QString& text)
    {
        for (QString& state : states_)
            state += text;
    }

    // The text an undo gave: false unless it is an earlier state. When
    // several earlier states are this text, the latest is taken: a redo
    // still goes exactly to where the undo started.
    bool undone(const QString& text)
    {
        for (std::size_t i = at_; i-- > 0;) {
            if (states_[i] == text) {
                redoTo_.push_back(at_);
                at_ = i;
                return true;
            }
        }
        return false;
    }

    bool canRedo() const { return !redoTo_.empty(); }
    // The text a redo gave: false unless it is where the last undo started.
    bool redone(const QString& text)
    {
        if (redoTo_.empty() || states_[redoTo_.back()] != text)
            return false;
        at_ = redoTo_.back();
        redoTo_.pop_back();
        return true;
    }

private:
    std::vector<QString> states_;
    std::size_t at_ = 0;
    std::vector<std::size_t> redoTo_;
};

}  // namespace nuvrek::fuzz
