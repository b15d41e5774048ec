// Recording a pane's edits in steps, and replaying them backwards for undo and forwards for redo.
#include "ui/pane/EditHistory.h"

namespace nuvrek::ui {
namespace {

bool endsInALineBreak(const QString& text)
{
    return !text.isEmpty() && text.back() == u'\n';
}

}  // namespace

// Steps join by where they stand alone, not by the caret: typing that goes
// on where it stopped joins it after the caret went away and came back, as
// in the toolkit's text edit.
bool EditHistory::joinedTheLast(const TextEdit& edit, Joining joining)
{
    if (!joining_ || done_.empty())
        return false;
    Recorded& last = done_.back();
    if (joining == Joining::typed && edit.removed.isEmpty() && last.takesTyping
        && PaneText::endAfter(last.edit.at, last.edit.inserted) == edit.at) {
        last.edit.inserted += edit.inserted;
        return true;
    }
    if (joining == Joining::deletedOne && last.takesDeleting) {
        // Backspace takes the character before the run, Delete the one after
        // the run's start.
        if (PaneText::endAfter(edit.at, edit.removed) == last.edit.at) {
            last.edit.removed.prepend(edit.removed);
            last.edit.at = edit.at;
            return true;
        }
        if (edit.at == last.edit.at) {
            last.edit.removed += edit.removed;
            return true;
        }
    }
    return false;
}

void EditHistory::record(TextEdit edit, Joining joining)
{
    undone_.clear();
    if (joinedTheLast(edit, joining))
        return;
    const bool takesTyping = (joining == Joining::typed || joining == Joining::inserted) && !edit.inserted.isEmpty()
                             && !endsInALineBreak(edit.inserted);
    const bool takesDeleting = joining == Joining::deletedOne;
    done_.push_back({std::move(edit), takesTyping, takesDeleting});
    joining_ = true;
}

void EditHistory::stopJoining()
{
    joining_ = false;
}

void EditHistory::clear()
{
    done_.clear();
    undone_.clear();
    joining_ = true;
}

EditHistory::Step EditHistory::nextUndo() const
{
    if (done_.empty())
        return {};
    const TextEdit& edit = done_.back().edit;
    return {edit.at, edit.inserted, edit.removed};
}

EditHistory::Step EditHistory::nextRedo() const
{
    if (undone_.empty())
        return {};
    const TextEdit& edit = undone_.back().edit;
    return {edit.at, edit.removed, edit.inserted};
}

void EditHistory::makeRoomToReplay()
{
    done_.reserve(done_.size() + 1);
    undone_.reserve(undone_.size() + 1);
}

// A step undone or redone may be joined again by the edit after it, as the
// toolkit's text edit joins typing to a run redone.
void EditHistory::moveStep(std::vector<Recorded>& from, std::vector<Recorded>& to)
{
    to.push_back(std::move(from.back()));
    from.pop_back();
}

// Takes the last edit of `from`, applies it to `text` forwards or backwards,
// and keeps it in `to`.
TextPosition EditHistory::replay(PaneText& text, std::vector<Recorded>& from, std::vector<Recorded>& to, bool backwards)
{
    if (from.empty())
        return text.end();
    const TextEdit& edit = from.back().edit;
    const QString& present = backwards ? edit.inserted : edit.removed;
    const QString& restored = backwards ? edit.removed : edit.inserted;
    to.reserve(to.size() + 1);
    text.remove(edit.at, PaneText::endAfter(edit.at, present));
    const TextPosition after = text.insert(edit.at, restored);
    moveStep(from, to);
    return after;
}

}  // namespace nuvrek::ui
