// Recording a pane's edits, and replaying them backwards for undo and forwards for redo.
#include "ui/pane/EditHistory.h"

namespace nuvrek::ui {
namespace {

bool endsWord(const QString& text)
{
    return !text.isEmpty() && (text.back().isSpace() || text.back() == u'\n');
}

}  // namespace

void EditHistory::record(TextEdit edit, bool typed)
{
    undone_.clear();
    if (typed && lastTyped_ && !done_.empty() && edit.removed.isEmpty()) {
        TextEdit& last = done_.back();
        if (last.removed.isEmpty() && !endsWord(last.inserted)
            && PaneText::endAfter(last.at, last.inserted) == edit.at) {
            last.inserted += edit.inserted;
            return;
        }
    }
    done_.push_back(std::move(edit));
    lastTyped_ = typed;
}

void EditHistory::clear()
{
    done_.clear();
    undone_.clear();
    lastTyped_ = false;
}

EditHistory::Step EditHistory::nextUndo() const
{
    if (done_.empty())
        return {};
    const TextEdit& edit = done_.back();
    return {edit.at, edit.inserted, edit.removed};
}

EditHistory::Step EditHistory::nextRedo() const
{
    if (undone_.empty())
        return {};
    const TextEdit& edit = undone_.back();
    return {edit.at, edit.removed, edit.inserted};
}

void EditHistory::makeRoomToReplay()
{
    done_.reserve(done_.size() + 1);
    undone_.reserve(undone_.size() + 1);
}

void EditHistory::moveStep(std::vector<TextEdit>& from, std::vector<TextEdit>& to)
{
    lastTyped_ = false;
    to.push_back(std::move(from.back()));
    from.pop_back();
}

// Takes the last edit of `from`, applies it to `text` forwards or backwards,
// and keeps it in `to`.
TextPosition EditHistory::replay(PaneText& text, std::vector<TextEdit>& from, std::vector<TextEdit>& to, bool backwards)
{
    lastTyped_ = false;
    if (from.empty())
        return text.end();
    const TextEdit& edit = from.back();
    const QString& present = backwards ? edit.inserted : edit.removed;
    const QString& restored = backwards ? edit.removed : edit.inserted;
    to.reserve(to.size() + 1);
    text.remove(edit.at, PaneText::endAfter(edit.at, present));
    const TextPosition after = text.insert(edit.at, restored);
    moveStep(from, to);
    return after;
}

}  // namespace nuvrek::ui
