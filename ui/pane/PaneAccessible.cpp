// A pane's text, caret and selection offered to screen readers, and the events that keep them in step.
#include "ui/pane/PaneAccessible.h"

#include <QAccessible>
#include <QFontMetrics>
#include <QScrollBar>
#include <QTextBoundaryFinder>

#include <algorithm>
#include <limits>
#include <unordered_map>

#include "ui/pane/Pane.h"

namespace nuvrek::ui {
namespace {

// The toolkit counts in int; a pane may hold more than that many characters,
// of which a reader then sees the first 2^31 - 1.
int toInt(qsizetype offset)
{
    return static_cast<int>(std::clamp<qsizetype>(offset, -1, std::numeric_limits<int>::max()));
}

// Every pane whose interface the toolkit keeps, so that a pane's change is
// told to its interface without making one when no reader asked.
std::unordered_map<const Pane*, PaneAccessible*>& keptInterfaces()
{
    static std::unordered_map<const Pane*, PaneAccessible*> kept;
    return kept;
}

QAccessibleInterface* paneInterfaceFactory(const QString&, QObject* object)
{
    // A Pane has no meta-object of its own: it is asked about under its
    // base's class name, and told from other scroll areas by its type.
    auto* pane = dynamic_cast<Pane*>(object);
    return pane != nullptr ? new PaneAccessible(*pane) : nullptr;
}

// The piece of `type` holding `column` in `line` (columns, end excluded),
// looked for within PaneAccessible::lookAround units either side.
std::pair<qsizetype, qsizetype> pieceInLine(QStringView line, qsizetype column, QTextBoundaryFinder::BoundaryType type)
{
    const qsizetype from = std::max<qsizetype>(0, column - PaneAccessible::lookAround);
    const qsizetype to = std::min(line.size(), column + PaneAccessible::lookAround + 1);
    const QStringView window = line.sliced(from, to - from);
    QTextBoundaryFinder finder(type, window.data(), window.size());
    // Between two spaces or two marks of punctuation lies no word's edge: a
    // run of them is one piece, as between two words.
    const auto isEdge = [&] {
        return type != QTextBoundaryFinder::Word
               || (finder.boundaryReasons() & (QTextBoundaryFinder::StartOfItem | QTextBoundaryFinder::EndOfItem));
    };
    const qsizetype inWindow = column - from;
    finder.setPosition(inWindow);
    qsizetype start = inWindow;
    if (!finder.isAtBoundary() || !isEdge()) {
        qsizetype at = 0;
        while ((at = finder.toPreviousBoundary()) > 0 && !isEdge()) {
        }
        start = std::max<qsizetype>(at, 0);
    }
    finder.setPosition(inWindow);
    qsizetype end = -1;
    while ((end = finder.toNextBoundary()) >= 0 && end < window.size() && !isEdge()) {
    }
    if (end < 0)
        end = window.size();
    return {from + start, from + end};
}

}  // namespace

PaneAccessible::PaneAccessible(Pane& pane)
    : QAccessibleWidget(&pane, QAccessible::EditableText), starts_(pane.content())
{
    keptInterfaces()[&pane] = this;
    toldCursor_ = starts_.offsetOf(pane.control_.cursor());
    toldSelectionFrom_ = starts_.offsetOf(pane.control_.selectionFrom());
    toldSelectionTo_ = starts_.offsetOf(pane.control_.selectionTo());
}

PaneAccessible::~PaneAccessible()
{
    auto& kept = keptInterfaces();
    const auto entry = std::find_if(kept.begin(), kept.end(), [this](const auto& e) { return e.second == this; });
    if (entry != kept.end())
        kept.erase(entry);
}

PaneAccessible* PaneAccessible::existingFor(const Pane& pane)
{
    const auto& kept = keptInterfaces();
    const auto entry = kept.find(&pane);
    return entry == kept.end() ? nullptr : entry->second;
}

Pane& PaneAccessible::pane() const
{
    return static_cast<Pane&>(*widget());
}

const PaneText& PaneAccessible::paneText() const
{
    return pane().content();
}

void* PaneAccessible::interface_cast(QAccessible::InterfaceType type)
{
    if (type == QAccessible::TextInterface)
        return static_cast<QAccessibleTextInterface*>(this);
    if (type == QAccessible::EditableTextInterface)
        return static_cast<QAccessibleEditableTextInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
}

QAccessible::State PaneAccessible::state() const
{
    QAccessible::State state = QAccessibleWidget::state();
    state.multiLine = true;
    state.selectableText = true;
    state.editable = pane().isEnabled();
    state.readOnly = !pane().isEnabled();
    return state;
}

// ---- the caret and the selection ------------------------------------------

void PaneAccessible::selection(int selectionIndex, int* startOffset, int* endOffset) const
{
    *startOffset = *endOffset = 0;
    const PaneControl& control = pane().control_;
    if (selectionIndex != 0 || !control.hasSelection())
        return;
    *startOffset = toInt(starts_.offsetOf(control.selectionFrom()));
    *endOffset = toInt(starts_.offsetOf(control.selectionTo()));
}

int PaneAccessible::selectionCount() const
{
    return pane().hasSelection() ? 1 : 0;
}

// A pane has one selection: a second one takes the first one's place.
void PaneAccessible::addSelection(int startOffset, int endOffset)
{
    setSelection(0, startOffset, endOffset);
}

void PaneAccessible::removeSelection(int selectionIndex)
{
    if (selectionIndex == 0)
        pane().setCursorPosition(pane().cursorPosition());
}

void PaneAccessible::setSelection(int selectionIndex, int startOffset, int endOffset)
{
    if (selectionIndex != 0)
        return;
    pane().setSelection(starts_.positionAt(startOffset), starts_.positionAt(endOffset));
}

int PaneAccessible::cursorPosition() const
{
    return toInt(starts_.offsetOf(pane().cursorPosition()));
}

void PaneAccessible::setCursorPosition(int position)
{
    pane().setCursorPosition(starts_.positionAt(position));
    pane().ensureCursorVisible();
}

// ---- the text -------------------------------------------------------------

QString PaneAccessible::text(int startOffset, int endOffset) const
{
    return paneText().text(starts_.positionAt(startOffset), starts_.positionAt(endOffset));
}

int PaneAccessible::characterCount() const
{
    return toInt(starts_.characterCount());
}

// Lines and paragraphs are the pane's lines, each with the line break after
// it, so that the lines one after the other are the whole text; characters
// are graphemes, a letter with its marks; the line break is a character, a
// word and a sentence of its own.
std::optional<std::pair<qsizetype, qsizetype>> PaneAccessible::pieceAt(qsizetype offset,
                                                                       QAccessible::TextBoundaryType type) const
{
    const qsizetype count = starts_.characterCount();
    if (offset < 0 || offset > count)
        return std::nullopt;
    const PaneText& text = paneText();
    if (type == QAccessible::NoBoundary)
        return std::pair<qsizetype, qsizetype>{0, count};
    if (type == QAccessible::LineBoundary || type == QAccessible::ParagraphBoundary) {
        const qsizetype line = starts_.positionAt(offset).line;
        const qsizetype start = starts_.offsetOf({line, 0});
        const qsizetype withBreak = line + 1 < text.lineCount() ? 1 : 0;
        return std::pair<qsizetype, qsizetype>{start, start + text.line(line).size() + withBreak};
    }
    // At the end of the text, the word or sentence that ends there.
    if (offset == count && type != QAccessible::CharBoundary && count > 0)
        --offset;
    const TextPosition at = starts_.positionAt(offset);
    const QString& line = text.line(at.line);
    if (at.column >= line.size())
        return std::pair<qsizetype, qsizetype>{offset, std::min(offset + 1, count)};
    const auto finder = type == QAccessible::CharBoundary   ? QTextBoundaryFinder::Grapheme
                        : type == QAccessible::WordBoundary ? QTextBoundaryFinder::Word
                                                            : QTextBoundaryFinder::Sentence;
    const auto [from, to] = pieceInLine(line, at.column, finder);
    const qsizetype lineStart = offset - at.column;
    return std::pair<qsizetype, qsizetype>{lineStart + from, lineStart + to};
}

QString PaneAccessible::answer(std::optional<std::pair<qsizetype, qsizetype>> piece, int* startOffset,
                               int* endOffset) const
{
    if (!piece || piece->first >= piece->second) {
        *startOffset = *endOffset = piece ? toInt(piece->first) : -1;
        return {};
    }
    *startOffset = toInt(piece->first);
    *endOffset = toInt(piece->second);
    return text(*startOffset, *endOffset);
}

QString PaneAccessible::textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType, int* startOffset,
                                     int* endOffset) const
{
    return answer(pieceAt(offset, boundaryType), startOffset, endOffset);
}

QString PaneAccessible::textBeforeOffset(int offset, QAccessible::TextBoundaryType boundaryType, int* startOffset,
                                         int* endOffset) const
{
    const auto at = pieceAt(offset, boundaryType);
    if (!at || at->first <= 0)
        return answer(std::nullopt, startOffset, endOffset);
    return answer(pieceAt(at->first - 1, boundaryType), startOffset, endOffset);
}

QString PaneAccessible::textAfterOffset(int offset, QAccessible::TextBoundaryType boundaryType, int* startOffset,
                                        int* endOffset) const
{
    const auto at = pieceAt(offset, boundaryType);
    if (!at || at->second >= starts_.characterCount())
        return answer(std::nullopt, startOffset, endOffset);
    return answer(pieceAt(at->second, boundaryType), startOffset, endOffset);
}

// The whole text is in the pane's one font.
QString PaneAccessible::attributes(int offset, int* startOffset, int* endOffset) const
{
    const qsizetype count = starts_.characterCount();
    if (offset < 0 || offset > count) {
        *startOffset = *endOffset = -1;
        return {};
    }
    *startOffset = 0;
    *endOffset = toInt(count);
    const QFont font = pane().font();
    return QStringLiteral("font-family:\"%1\";font-size:%2pt;").arg(font.family()).arg(font.pointSize());
}

// ---- where the characters are shown ---------------------------------------

QRect PaneAccessible::characterRect(int offset) const
{
    if (offset < 0 || offset > starts_.characterCount())
        return {};
    Pane& shown = pane();
    const TextPosition at = starts_.positionAt(offset);
    const QRect before = shown.cursorRect(at);
    int left = before.x();
    int right = before.x() + QFontMetrics(shown.font()).horizontalAdvance(u' ');
    if (at.column < paneText().line(at.line).size()) {
        // Inside a right-to-left run the next character stands to the left.
        const int after = shown.cursorRect({at.line, at.column + 1}).x();
        left = std::min(before.x(), after);
        right = std::max(before.x(), after);
    }
    const QRect inViewport(left, before.y(), std::max(1, right - left), before.height());
    return inViewport.translated(shown.viewport()->mapToGlobal(QPoint(0, 0)));
}

int PaneAccessible::offsetAtPoint(const QPoint& point) const
{
    Pane& shown = pane();
    const QPoint inViewport = shown.viewport()->mapFromGlobal(point);
    if (!shown.viewport()->rect().contains(inViewport))
        return -1;
    return toInt(starts_.offsetOf(shown.positionAt(inViewport)));
}

// Scrolls without moving the caret or the selection.
void PaneAccessible::scrollToSubstring(int startIndex, int)
{
    Pane& shown = pane();
    const TextPosition at = starts_.positionAt(startIndex);
    QScrollBar& vertical = *shown.verticalScrollBar();
    const QRect caret = shown.cursorRect(at);
    const QRect view = shown.viewport()->rect();
    if (caret.top() < view.top() || caret.bottom() > view.bottom())
        vertical.setValue(static_cast<int>(std::min<qsizetype>(at.line, std::numeric_limits<int>::max())));
    QScrollBar& horizontal = *shown.horizontalScrollBar();
    if (caret.x() < view.left() || caret.x() > view.right())
        horizontal.setValue(horizontal.value() + caret.x() - view.width() / 2);
}

// ---- editing --------------------------------------------------------------

void PaneAccessible::edit(qsizetype from, qsizetype to, const QString& text)
{
    Pane& edited = pane();
    if (!edited.isEnabled())
        return;
    if (from == to && text.isEmpty())
        return;
    edited.setSelection(starts_.positionAt(std::min(from, to)), starts_.positionAt(std::max(from, to)));
    edited.insertPlainText(text);
}

void PaneAccessible::deleteText(int startOffset, int endOffset)
{
    edit(startOffset, endOffset, {});
}

void PaneAccessible::insertText(int offset, const QString& text)
{
    edit(offset, offset, text);
}

void PaneAccessible::replaceText(int startOffset, int endOffset, const QString& text)
{
    edit(startOffset, endOffset, text);
}

// ---- telling readers ------------------------------------------------------

void PaneAccessible::textChanging(const TextChange& change)
{
    changeAt_ = starts_.offsetOf(change.from);
    removedLength_ = starts_.offsetOf(change.removedTo) - changeAt_;
}

void PaneAccessible::textChanged(const TextChange& change)
{
    starts_.follow(change);
    if (!QAccessible::isActive())
        return;
    const QString inserted = paneText().text(change.from, change.insertedTo);
    // As the toolkit's own edits tell it: how much went, not what; the
    // characters that went are no longer kept.
    const QString removed(removedLength_, u' ');
    Pane& changed = pane();
    const int at = toInt(changeAt_);
    if (removed.isEmpty() && !inserted.isEmpty()) {
        QAccessibleTextInsertEvent event(&changed, at, inserted);
        QAccessible::updateAccessibility(&event);
    } else if (inserted.isEmpty() && !removed.isEmpty()) {
        QAccessibleTextRemoveEvent event(&changed, at, removed);
        QAccessible::updateAccessibility(&event);
    } else if (!inserted.isEmpty()) {
        QAccessibleTextUpdateEvent event(&changed, at, removed, inserted);
        QAccessible::updateAccessibility(&event);
    }
}

void PaneAccessible::caretMoved()
{
    const PaneControl& control = pane().control_;
    const qsizetype cursor = starts_.offsetOf(control.cursor());
    const qsizetype from = starts_.offsetOf(control.selectionFrom());
    const qsizetype to = starts_.offsetOf(control.selectionTo());
    // An empty selection that stays empty is no news, wherever the caret went.
    const bool wasSelected = toldSelectionFrom_ != toldSelectionTo_;
    const bool selectionMoved = (from != toldSelectionFrom_ || to != toldSelectionTo_) && (wasSelected || from != to);
    const bool cursorMoved = cursor != toldCursor_;
    toldCursor_ = cursor;
    toldSelectionFrom_ = from;
    toldSelectionTo_ = to;
    if (!QAccessible::isActive())
        return;
    if (selectionMoved) {
        QAccessibleTextSelectionEvent event(&pane(), toInt(from), toInt(to));
        event.setCursorPosition(toInt(cursor));
        QAccessible::updateAccessibility(&event);
    }
    if (cursorMoved) {
        QAccessibleTextCursorEvent event(&pane(), toInt(cursor));
        QAccessible::updateAccessibility(&event);
    }
}

// ---- the hooks ------------------------------------------------------------

void installPaneAccessibility()
{
    static const bool installed = [] {
        QAccessible::installFactory(&paneInterfaceFactory);
        return true;
    }();
    (void)installed;
}

namespace {

// The interface a change is told to: the one kept, or a new one when a
// reader listens.
PaneAccessible* interfaceToTell(Pane& pane)
{
    if (PaneAccessible* kept = PaneAccessible::existingFor(pane))
        return kept;
    if (!QAccessible::isActive())
        return nullptr;
    QAccessible::queryAccessibleInterface(&pane);
    return PaneAccessible::existingFor(pane);
}

}  // namespace

void paneTextChanging(Pane& pane, const TextChange& change)
{
    if (PaneAccessible* accessible = interfaceToTell(pane))
        accessible->textChanging(change);
}

void paneTextChanged(Pane& pane, const TextChange& change)
{
    if (PaneAccessible* accessible = PaneAccessible::existingFor(pane))
        accessible->textChanged(change);
}

void paneCaretMoved(Pane& pane)
{
    if (PaneAccessible* accessible = interfaceToTell(pane))
        accessible->caretMoved();
}

}  // namespace nuvrek::ui
