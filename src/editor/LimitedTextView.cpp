/*
 * Extends QTextEdit with a height limit on insertions and an animated scroll that keeps the caret
 * clear of the bottom. Every way text comes in (keys, input-method commits, pasted or dropped
 * data) asks mayInsert. mayInsert checks the laid-out height as it stands before the insertion, so
 * the insertion that crosses heightLimit still lands and only later ones are refused. Each text
 * change restores the bottom margin and, on a later event-loop pass, scrolls to the caret.
 */
#include "editor/LimitedTextView.h"

#include "shell/LayoutLoader.h"

#include <QFocusEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QScrollBar>
#include <QTextDocument>
#include <QTextFrame>
#include <QTimer>
#include <QVariantAnimation>

#include <algorithm>

LimitedTextView::LimitedTextView(QWidget *parent) : QTextEdit(parent)
{
    setAcceptRichText(false);
    setTabChangesFocus(true);
    m_caretScroll = new QVariantAnimation(this);
    m_caretScroll->setDuration(caretScrollMs);
    m_caretScroll->setEasingCurve(QEasingCurve::InOutQuad);
    connect(m_caretScroll, &QVariantAnimation::valueChanged, this,
            [this](const QVariant &value) { verticalScrollBar()->setValue(value.toInt()); });
    keepRoomBelowText();
    // Once the text is laid out again and the scroll range follows it.
    connect(this, &QTextEdit::textChanged, this, [this] {
        keepRoomBelowText();
        QTimer::singleShot(0, this, &LimitedTextView::keepCaretInSight);
    });
}

void LimitedTextView::registerWithLayouts()
{
    LayoutLoader::registerControl(layoutClassName, [](QWidget *parent) { return new LimitedTextView(parent); });
}

qreal LimitedTextView::contentHeight() const
{
    return document()->size().height();
}

bool LimitedTextView::mayInsert()
{
    if (!isOverLimit())
        return true;
    Q_EMIT insertRefused();
    return false;
}

bool LimitedTextView::onlyDeletes(const QKeyEvent &event)
{
    // Deleting keys pass even over the limit, which is how the text gets back under it.
    static const QKeySequence::StandardKey deletions[] = {
        QKeySequence::Delete,          QKeySequence::Cut,           QKeySequence::DeleteStartOfWord,
        QKeySequence::DeleteEndOfWord, QKeySequence::DeleteEndOfLine, QKeySequence::DeleteCompleteLine,
    };
    if (event.key() == Qt::Key_Backspace)
        return true;
    return std::any_of(std::begin(deletions), std::end(deletions),
                       [&event](QKeySequence::StandardKey key) { return event.matches(key); });
}

bool LimitedTextView::inserts(const QKeyEvent &event)
{
    if (event.matches(QKeySequence::Paste))
        return true;
    if (event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter)
        return true;
    // Characters beyond the first plane (emoji) come as two code units.
    const QList<uint> typed = event.text().toUcs4();
    // toUcs4 gives whole code points, so a surrogate pair is tested as one character. A printable
    // key with Control held is a shortcut, not text.
    return !typed.isEmpty() && QChar::isPrint(typed.first()) && !(event.modifiers() & Qt::ControlModifier);
}

void LimitedTextView::keyPressEvent(QKeyEvent *event)
{
    if (onlyDeletes(*event)) {
        QTextEdit::keyPressEvent(event);
        Q_EMIT deleted();
        return;
    }
    // Refused keys are accepted so they go no further; a read-only field never reports a refusal.
    if (inserts(*event) && !isReadOnly() && !mayInsert()) {
        event->accept();
        return;
    }
    QTextEdit::keyPressEvent(event);
}

void LimitedTextView::inputMethodEvent(QInputMethodEvent *event)
{
    // Text being composed is shown; only what is committed counts as typed.
    if (!event->commitString().isEmpty() && !mayInsert()) {
        // Rebuilt without a commit string, the event still updates the preedit but inserts
        // nothing.
        QInputMethodEvent withoutCommit(event->preeditString(), event->attributes());
        QTextEdit::inputMethodEvent(&withoutCommit);
        return;
    }
    QTextEdit::inputMethodEvent(event);
}

void LimitedTextView::insertFromMimeData(const QMimeData *source)
{
    // Drops and context-menu pastes come here; data without text passes on unchecked.
    if (source && source->hasText() && !source->text().isEmpty() && !mayInsert())
        return;
    QTextEdit::insertFromMimeData(source);
}

void LimitedTextView::focusInEvent(QFocusEvent *event)
{
    QTextEdit::focusInEvent(event);
    Q_EMIT editingBegan();
}

void LimitedTextView::focusOutEvent(QFocusEvent *event)
{
    QTextEdit::focusOutEvent(event);
    Q_EMIT editingEnded();
}

// The text ends with room for the caret's, so the last line can scroll up
// clear of the bottom edge. A new text (setPlainText) starts without it.
void LimitedTextView::keepRoomBelowText()
{
    QTextFrame *root = document()->rootFrame();
    QTextFrameFormat format = root->frameFormat();
    const qreal room = document()->documentMargin() + caretRoom;
    // The format is set only when it differs, since every text change calls this.
    if (qFuzzyCompare(format.bottomMargin(), room))
        return;
    format.setBottomMargin(room);
    root->setFrameFormat(format);
}

// The caret's bottom plus a little room stays above the visible bottom.
void LimitedTextView::keepCaretInSight()
{
    // The selection's start, not its end, is the point kept in sight.
    QTextCursor selectionStart = textCursor();
    selectionStart.setPosition(selectionStart.selectionStart());
    const QRect caret = cursorRect(selectionStart);
    const int visibleBottom = viewport()->height();
    // QRect::bottom is one short of top + height, hence the + 1. With a caret bottom of 500 and a
    // viewport of 480: 500 + 1 + 7 - 480 = 28 pixels to scroll.
    const int overflow = caret.bottom() + 1 + int(caretRoom) - visibleBottom;
    if (overflow <= 0)
        return;
    QScrollBar *bar = verticalScrollBar();
    const int from = bar->value();
    // Capped at the scroll maximum; when the bar is already at the bottom, there is nothing to
    // animate.
    const int to = std::min(from + overflow, bar->maximum());
    if (to == from)
        return;
    // A glide already under way is replaced, starting from where the bar is now.
    m_caretScroll->stop();
    m_caretScroll->setStartValue(from);
    m_caretScroll->setEndValue(to);
    m_caretScroll->start();
}
