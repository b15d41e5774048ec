// Fuzzing the pane's control: random edits, input-method commits, keys, moves, undo and redo against a plain QString edited by the same operations; undo of everything gives the start, redo of everything the end.
#include <fuzzer/FuzzedDataProvider.h>

#include <QGuiApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QString>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>

#include "FuzzCheck.h"
#include "PaneModel.h"
#include "ui/CodePage.h"
#include "ui/pane/PaneControl.h"
#include "ui/pane/TextMoves.h"

using namespace nuvrek;
using namespace nuvrek::ui;
using fuzz::offsetIn;
using fuzz::positionIn;
using fuzz::withLineFeeds;

namespace {

// Each change the control tells of changes what it says: the text before
// `from` and after what was removed stays, and the lengths add up.
class CheckingListener final : public PaneControl::Listener {
public:
    void watch(const PaneControl& control) { control_ = &control; }

    void textChanging(const TextChange& change) override
    {
        FUZZ_CHECK(!pending_);
        const PaneText& text = control_->text();
        FUZZ_CHECK(text.clamp(change.from) == change.from && text.clamp(change.removedTo) == change.removedTo);
        FUZZ_CHECK(change.from <= change.removedTo && change.from <= change.insertedTo);
        pending_ = change;
        before_ = text.plainText();
    }

    void textChanged(const TextChange& change) override
    {
        FUZZ_CHECK(pending_ && *pending_ == change);
        pending_.reset();
        const QString after = control_->text().plainText();
        const qsizetype from = offsetIn(before_, change.from);
        const qsizetype removedTo = offsetIn(before_, change.removedTo);
        FUZZ_CHECK(control_->text().clamp(change.insertedTo) == change.insertedTo);
        const qsizetype insertedTo = offsetIn(after, change.insertedTo);
        FUZZ_CHECK(after.size() == before_.size() - (removedTo - from) + (insertedTo - from));
        FUZZ_CHECK(QStringView(after).first(from) == QStringView(before_).first(from));
        FUZZ_CHECK(QStringView(after).sliced(insertedTo) == QStringView(before_).sliced(removedTo));
    }

    void caretMoved(Selecting) override {}
    void selectionSet() override {}

    bool changing() const { return pending_.has_value(); }

private:
    const PaneControl* control_ = nullptr;
    std::optional<TextChange> pending_;
    QString before_;
};

// Text that tries the edges: line breaks of every kind, CR LF split or
// whole, surrogate pairs and halves, Arabic letters and marks, spaces.
QString textFrom(FuzzedDataProvider& in, int most)
{
    static constexpr char16_t alphabet[] = {
        u'a',   u' ',   u'\n',  u'\r',  0x2028, 0x2029, 0x0627, 0x0628,
        0x064E, 0x0651, 0xD83D, 0xDE00, u'\t',  0x200D, u'.',   0x0644,
    };
    QString text;
    for (int n = in.ConsumeIntegralInRange(0, most); n > 0; --n) {
        const auto pick = in.ConsumeIntegralInRange<std::size_t>(0, std::size(alphabet) + 3);
        if (pick < std::size(alphabet))
            text.append(QChar(alphabet[pick]));
        else if (pick == std::size(alphabet))
            text.append(u"\r\n");
        else
            text.append(QChar(in.ConsumeIntegral<char16_t>()));
    }
    return text;
}

// A place in `plain`, as often at a line's end or inside a pair as anywhere.
TextPosition placeIn(FuzzedDataProvider& in, const QString& plain)
{
    return positionIn(plain, in.ConsumeIntegralInRange<qsizetype>(0, plain.size()));
}

class Session {
public:
    Session() : control_(listener_) { listener_.watch(control_); }

    void run(FuzzedDataProvider& in)
    {
        setText(textFrom(in, 40));
        for (int op = 0; op < 300 && in.remaining_bytes() > 0; ++op) {
            step(in);
            check();
        }
        undoAndRedoEverything();
    }

private:
    const QString& now() const { return states_.now(); }

    void step(FuzzedDataProvider& in)
    {
        switch (in.ConsumeIntegralInRange(0, 13)) {
            case 0:
                putIn(textFrom(in, 8), Typing::typed);
                break;
            case 1:
                putIn(textFrom(in, 30), Typing::inserted);
                break;
            case 2:
                commit(in);
                break;
            case 3:
                deleteSelection();
                break;
            case 4:
                key(in);
                break;
            case 5:
                undo();
                break;
            case 6:
                redo();
                break;
            case 7:
                move(in);
                break;
            case 8:
                control_.setSelection(placeIn(in, now()), placeIn(in, now()));
                break;
            case 9:
                choose(in);
                break;
            case 10:
                outOfRangeSelection(in);
                break;
            case 11:
                append(textFrom(in, 10));
                break;
            case 12:
                if (in.ConsumeIntegralInRange(0, 9) == 0)
                    setText(textFrom(in, 40));
                break;
            default:
                putIn(textFrom(in, 1), Typing::typed);
                break;
        }
    }

    // What holds after every step.
    void check() const
    {
        FUZZ_CHECK(!listener_.changing());
        const PaneText& text = control_.text();
        FUZZ_CHECK(text.plainText() == now());
        FUZZ_CHECK(text.lineCount() == now().count(u'\n') + 1);
        for (const TextPosition at : {control_.anchor(), control_.cursor()}) {
            FUZZ_CHECK(text.clamp(at) == at);
            FUZZ_CHECK(text.offsetOf(at) == offsetIn(now(), at));
            FUZZ_CHECK(text.positionAt(text.offsetOf(at)) == at);
        }
        const qsizetype from = offsetIn(now(), control_.selectionFrom());
        const qsizetype to = offsetIn(now(), control_.selectionTo());
        FUZZ_CHECK(control_.selectedText() == now().mid(from, to - from));
    }

    void setText(const QString& text)
    {
        control_.setText(text);
        states_ = fuzz::TextStates(withLineFeeds(text));
        FUZZ_CHECK(!control_.canUndo() && !control_.canRedo());
        FUZZ_CHECK(control_.cursor() == TextPosition{} && control_.anchor() == TextPosition{});
    }

    void append(const QString& text)
    {
        const TextPosition anchor = control_.anchor();
        const TextPosition cursor = control_.cursor();
        control_.append(text);
        states_.appended(withLineFeeds(text));
        FUZZ_CHECK(control_.anchor() == anchor && control_.cursor() == cursor);
    }

    // Typing or pasting replaces the selection, the caret after what went in.
    void putIn(const QString& text, Typing typing)
    {
        const qsizetype from = offsetIn(now(), control_.selectionFrom());
        const qsizetype to = offsetIn(now(), control_.selectionTo());
        const QString put = withLineFeeds(text);
        QString expected = now();
        expected.replace(from, to - from, put);
        if (typing == Typing::typed)
            control_.type(text);
        else
            control_.insert(text);
        states_.edited(expected);
        const TextPosition after = positionIn(expected, from + put.size());
        FUZZ_CHECK(control_.cursor() == after && control_.anchor() == after);
    }

    // An input method's commit goes in as the pane puts it: without what
    // the pane's code page cannot hold, typed.
    void commit(FuzzedDataProvider& in)
    {
        const QString composed = textFrom(in, 12);
        static constexpr Charset charsets[] = {Charset::arabic, Charset::standard, Charset::turkish};
        const QString held = holdableOnly(composed, charsets[in.ConsumeIntegralInRange(0, 2)]);
        // What is held is what was composed, some characters left out.
        qsizetype next = 0;
        for (const QChar c : held) {
            next = composed.indexOf(c, next) + 1;
            FUZZ_CHECK(next > 0);
        }
        if (!held.isEmpty())
            putIn(held, Typing::typed);
    }

    void deleteSelection()
    {
        if (!control_.hasSelection()) {
            control_.deleteSelection();
            return;
        }
        const qsizetype from = offsetIn(now(), control_.selectionFrom());
        const qsizetype to = offsetIn(now(), control_.selectionTo());
        control_.deleteSelection();
        states_.edited(QString(now()).remove(from, to - from));
        FUZZ_CHECK(control_.cursor() == positionIn(now(), from) && !control_.hasSelection());
    }

    // The editing keys as the pane hands them on.
    void key(FuzzedDataProvider& in)
    {
        struct Key {
            int key;
            Qt::KeyboardModifiers modifiers;
        };
        static const Key keys[] = {
            {Qt::Key_Backspace, Qt::NoModifier},
            {Qt::Key_Backspace, Qt::ShiftModifier},
            {Qt::Key_Delete, Qt::NoModifier},
            {Qt::Key_Backspace, Qt::ControlModifier},
            {Qt::Key_Delete, Qt::ControlModifier},
            {Qt::Key_Return, Qt::NoModifier},
            {Qt::Key_Return, Qt::ShiftModifier},
            {Qt::Key_Z, Qt::ControlModifier},
            {Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier},
        };
        const Key& pressed = keys[in.ConsumeIntegralInRange<std::size_t>(0, std::size(keys) - 1)];
        const QKeyEvent event(QEvent::KeyPress, pressed.key, pressed.modifiers);
        if (event.matches(QKeySequence::Undo)) {
            replay([&] { FUZZ_CHECK(control_.handleEditKey(event)); }, Replay::undo);
            return;
        }
        if (event.matches(QKeySequence::Redo)) {
            replay([&] { FUZZ_CHECK(control_.handleEditKey(event)); }, Replay::redo);
            return;
        }
        if (pressed.key == Qt::Key_Return) {
            const qsizetype from = offsetIn(now(), control_.selectionFrom());
            const qsizetype to = offsetIn(now(), control_.selectionTo());
            FUZZ_CHECK(control_.handleEditKey(event));
            states_.edited(QString(now()).replace(from, to - from, QChar(u'\n')));
            return;
        }
        const bool backwards = pressed.key == Qt::Key_Backspace;
        const bool selected = control_.hasSelection();
        const qsizetype cursor = offsetIn(now(), control_.cursor());
        const qsizetype from = offsetIn(now(), control_.selectionFrom());
        const qsizetype to = offsetIn(now(), control_.selectionTo());
        const QString before = now();
        FUZZ_CHECK(control_.handleEditKey(event));
        const QString after = control_.text().plainText();
        const qsizetype removed = before.size() - after.size();
        FUZZ_CHECK(removed >= 0);
        // A selection goes whole; else what goes touches the caret, on the
        // key's side of it, and is something unless the caret is at that end.
        qsizetype start = from;
        if (selected) {
            FUZZ_CHECK(removed == to - from);
        } else {
            start = backwards ? cursor - removed : cursor;
            FUZZ_CHECK(start >= 0);
            FUZZ_CHECK((removed > 0) == (backwards ? cursor > 0 : cursor < before.size()));
            // A character's delete keeps surrogate pairs whole. (The word
            // keys step by the word breaks of unpaired halves too, which a
            // pane's code pages never let in.)
            const bool byWord = pressed.modifiers == Qt::ControlModifier;
            if (!byWord && !fuzz::splitsPair(before, cursor))
                FUZZ_CHECK(!fuzz::splitsPair(before, start) && !fuzz::splitsPair(before, start + removed));
            // Backspace takes one code point, or the line break before the caret.
            if (backwards && !byWord && cursor > 0)
                FUZZ_CHECK(removed == (fuzz::splitsPair(before, cursor - 1) ? 2 : 1));
        }
        FUZZ_CHECK(after == QString(before).remove(start, removed));
        FUZZ_CHECK(control_.cursor() == positionIn(after, start) && !control_.hasSelection());
        if (removed > 0)
            states_.edited(after);
    }

    void undo()
    {
        replay([&] { control_.undo(); }, Replay::undo);
    }

    void redo()
    {
        replay([&] { control_.redo(); }, Replay::redo);
    }

    // An undo goes back to an earlier state, a redo to where the last undo
    // started; with nothing to replay the text stays.
    template <typename Press>
    void replay(Press press, Replay replay)
    {
        // What can be redone is exactly what was undone since the last edit.
        FUZZ_CHECK(control_.canRedo() == states_.canRedo());
        const bool could = replay == Replay::undo ? control_.canUndo() : control_.canRedo();
        press();
        const QString text = control_.text().plainText();
        if (!could) {
            FUZZ_CHECK(text == now());
            return;
        }
        if (replay == Replay::undo)
            FUZZ_CHECK(states_.undone(text) && control_.canRedo());
        else
            FUZZ_CHECK(states_.redone(text) && control_.canUndo());
        FUZZ_CHECK(!control_.hasSelection());
    }

    // The caret's moves; a move with Shift keeps the anchor.
    void move(FuzzedDataProvider& in)
    {
        using Edge = TextPosition (*)(const PaneText&, TextPosition);
        static constexpr Edge edges[] = {&nextCharacter, &previousCharacter, &nextWord,  &previousWord,
                                         &lineStart,     &lineEnd,           &textStart, &textEnd};
        const auto which = in.ConsumeIntegralInRange<std::size_t>(0, std::size(edges) - 1);
        const Selecting selecting = in.ConsumeBool() ? Selecting::extend : Selecting::move;
        const TextPosition anchor = control_.anchor();
        const TextPosition at = control_.cursor();
        const TextPosition to = edges[which](control_.text(), at);
        const TextPosition end = control_.text().end();
        FUZZ_CHECK(control_.text().clamp(to) == to);
        switch (which) {
            case 0:
                FUZZ_CHECK(at == end ? to == at : to > at);
                break;
            case 1:
                FUZZ_CHECK(at == TextPosition{} ? to == at : to < at);
                break;
            case 2:
                FUZZ_CHECK(at == end ? to == at : to > at);
                break;
            case 3:
                FUZZ_CHECK(at == TextPosition{} ? to == at : to < at);
                break;
            case 4:
                FUZZ_CHECK((to == TextPosition{at.line, 0}));
                break;
            case 5:
                FUZZ_CHECK((to == TextPosition{at.line, control_.text().line(at.line).size()}));
                break;
            case 6:
                FUZZ_CHECK(to == TextPosition{});
                break;
            default:
                FUZZ_CHECK(to == end);
                break;
        }
        // A grapheme's step never lands inside a surrogate pair.
        if (which < 2)
            FUZZ_CHECK(!fuzz::splitsPair(now(), offsetIn(now(), to)));
        control_.moveCursor(to, selecting);
        FUZZ_CHECK(control_.cursor() == to);
        FUZZ_CHECK(control_.anchor() == (selecting == Selecting::extend ? anchor : to));
    }

    // Clicks: a press, a double or triple click, and a drag from there
    // before anything else happens, as the mouse makes them.
    void choose(FuzzedDataProvider& in)
    {
        const TextPosition at = placeIn(in, now());
        const int by = in.ConsumeIntegralInRange(0, 2);
        switch (by) {
            case 0:
                control_.press(at, in.ConsumeBool() ? Selecting::extend : Selecting::move);
                FUZZ_CHECK(control_.cursor() == at);
                break;
            case 1:
                // The word there, or the one before a stop at the line's end.
                control_.chooseWord(at);
                FUZZ_CHECK(control_.selectionFrom().line == at.line && control_.selectionTo().line == at.line);
                FUZZ_CHECK(control_.hasSelection() || control_.text().line(at.line).isEmpty());
                break;
            default: {
                control_.chooseLine(at);
                const bool last = at.line + 1 == control_.text().lineCount();
                FUZZ_CHECK(control_.selectedText()
                           == control_.text().line(at.line) + (last ? QString() : QString(u'\n')));
                break;
            }
        }
        // A drag reaches where it is by characters, or the word or line there.
        for (int drags = in.ConsumeIntegralInRange(0, 3); drags > 0; --drags) {
            const TextPosition to = placeIn(in, now());
            control_.extendSelectionTo(to);
            const TextPosition from = control_.selectionFrom();
            const TextPosition until = control_.selectionTo();
            if (by == 0)
                FUZZ_CHECK(control_.cursor() == to);
            else if (by == 1)
                FUZZ_CHECK(from.line <= to.line && to.line <= until.line);
            else
                FUZZ_CHECK(from <= (TextPosition{to.line, 0}) && to <= until);
        }
    }

    // Places outside the text come into it.
    void outOfRangeSelection(FuzzedDataProvider& in)
    {
        const TextPosition anchor{in.ConsumeIntegralInRange<qsizetype>(-3, 3),
                                  in.ConsumeIntegralInRange<qsizetype>(-3, 3)};
        const TextPosition cursor{control_.text().lineCount() + in.ConsumeIntegralInRange<qsizetype>(-1, 2),
                                  in.ConsumeIntegralInRange<qsizetype>(-2, 1'000'000)};
        control_.setSelection(anchor, cursor);
        FUZZ_CHECK(control_.anchor() == control_.text().clamp(anchor));
        FUZZ_CHECK(control_.cursor() == control_.text().clamp(cursor));
    }

    // Undo of everything gives the text as it was set, and redo of
    // everything the text as it was before; as many steps each way. The
    // steps still to redo are redone first: the end is past them.
    void undoAndRedoEverything()
    {
        for (std::size_t redos = 0; control_.canRedo(); ++redos) {
            FUZZ_CHECK(redos <= states_.edits());
            redo();
        }
        const QString end = now();
        std::size_t undos = 0;
        while (control_.canUndo()) {
            FUZZ_CHECK(undos++ <= states_.edits());
            undo();
        }
        FUZZ_CHECK(control_.text().plainText() == states_.start());
        std::size_t redos = 0;
        while (control_.canRedo()) {
            FUZZ_CHECK(redos++ < undos);
            redo();
        }
        FUZZ_CHECK(redos == undos);
        FUZZ_CHECK(control_.text().plainText() == end);
    }

    CheckingListener listener_;
    PaneControl control_;
    fuzz::TextStates states_{QString()};
};

}  // namespace

// The keys' meanings come from the platform's theme, which needs an
// application: the offscreen one, made once and never destroyed (at exit Qt's
// own statics go before it would).
extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "PaneControlFuzz";
    static char* argv[] = {name, nullptr};
    static const QGuiApplication* application = new QGuiApplication(argc, argv);
    (void)application;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzedDataProvider in(data, size);
    Session session;
    session.run(in);
    return 0;
}
