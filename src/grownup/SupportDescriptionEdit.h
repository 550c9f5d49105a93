#pragma once

#include <QPlainTextEdit>

// The support form's description: a text view that takes no line breaks
// (Return ends the editing) and no more typing once it holds more than
// maximumLength characters (that too ends the editing); deleting still works.
// Left holding only spaces, it is emptied, so its placeholder shows again.
class SupportDescriptionEdit : public QPlainTextEdit
{
    Q_OBJECT
public:
    static constexpr int maximumLength = 240;

    explicit SupportDescriptionEdit(QWidget *parent = nullptr);

Q_SIGNALS:
    void editingEnded();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void inputMethodEvent(QInputMethodEvent *event) override;
    void insertFromMimeData(const QMimeData *source) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    bool isFull() const;
    void endEditing();
};
