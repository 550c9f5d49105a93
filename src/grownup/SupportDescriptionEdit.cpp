/*
 * Limits the support description by intercepting each way text arrives: keys, input-method commits
 * and pastes. A line break, or new text once the field is full, ends the editing instead of being
 * inserted.
 */
#include "grownup/SupportDescriptionEdit.h"

#include <QInputMethodEvent>
#include <QKeyEvent>

namespace {
bool descriptionKeyInsertsText(const QKeyEvent *event)
{
    const QString text = event->text();
    // Backspace, Delete and shortcuts with Control or Meta either carry no printable text or hold
    // a blocked modifier, so they still pass when the field is full.
    return !text.isEmpty() && text.at(0).isPrint() && !(event->modifiers() & (Qt::ControlModifier | Qt::MetaModifier));
}
} // namespace

SupportDescriptionEdit::SupportDescriptionEdit(QWidget *parent) : QPlainTextEdit(parent)
{
    // Tab moves focus to the next control instead of being typed.
    setTabChangesFocus(true);
    setStyleSheet(QStringLiteral("SupportDescriptionEdit { border: 5px solid rgb(0, 166, 87); border-radius: 6px;"
                                 " background: white; color: black; padding: 4px; }"));
}

bool SupportDescriptionEdit::isFull() const
{
    // Full means over maximumLength, that is 241 characters or more. The check looks at the text
    // before the insertion, so the key that brings it to 241 is still taken.
    return toPlainText().size() > maximumLength;
}

void SupportDescriptionEdit::endEditing()
{
    clearFocus();
    Q_EMIT editingEnded();
}

void SupportDescriptionEdit::keyPressEvent(QKeyEvent *event)
{
    const bool lineBreak = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (lineBreak || (isFull() && descriptionKeyInsertsText(event))) {
        event->accept();
        endEditing();
        return;
    }
    QPlainTextEdit::keyPressEvent(event);
}

void SupportDescriptionEdit::inputMethodEvent(QInputMethodEvent *event)
{
    if (isFull() && !event->commitString().isEmpty()) {
        event->accept();
        endEditing();
        return;
    }
    QPlainTextEdit::inputMethodEvent(event);
}

void SupportDescriptionEdit::insertFromMimeData(const QMimeData *source)
{
    if (isFull()) {
        endEditing();
        return;
    }
    QPlainTextEdit::insertFromMimeData(source);
}

void SupportDescriptionEdit::focusOutEvent(QFocusEvent *event)
{
    if (!toPlainText().isEmpty() && toPlainText().trimmed().isEmpty())
        clear();
    QPlainTextEdit::focusOutEvent(event);
}
