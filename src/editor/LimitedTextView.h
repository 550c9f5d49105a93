#pragma once

#include <QTextEdit>

class QVariantAnimation;

// The text tool's text field. Text may be added while the laid-out text is
// at most heightLimit points tall: past it, typing, pasting and input-method
// text are refused (insertRefused), while deleting always works (deleted).
// After every change the caret is kept in sight with a little room below it,
// scrolled to in a slow glide.
class LimitedTextView : public QTextEdit
{
    Q_OBJECT
public:
    static constexpr qreal heightLimit = 648;
    static constexpr qreal caretRoom = 7;
    static constexpr int caretScrollMs = 2000;
    static inline const QString layoutClassName = QStringLiteral("LimitedTextView");

    explicit LimitedTextView(QWidget *parent = nullptr);
    static void registerWithLayouts();

    // The laid-out text's height in points.
    qreal contentHeight() const;
    bool isOverLimit() const { return contentHeight() > heightLimit; }

Q_SIGNALS:
    void insertRefused();
    void deleted();
    void editingBegan();
    void editingEnded();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void inputMethodEvent(QInputMethodEvent *event) override;
    void insertFromMimeData(const QMimeData *source) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    // Whether an insertion may happen now; says so when it may not.
    bool mayInsert();
    static bool onlyDeletes(const QKeyEvent &event);
    static bool inserts(const QKeyEvent &event);
    void keepRoomBelowText();
    void keepCaretInSight();

    QVariantAnimation *m_caretScroll = nullptr;
};
