#pragma once

#include <QPoint>
#include <QWidget>

// The grip at the side of a list row that moves the row: pressed with the
// mouse or a finger, dragged and let go, it reports where the pointer is
// (in global coordinates) so that the list can move the row there.
class ReorderHandle : public QWidget
{
    Q_OBJECT
public:
    explicit ReorderHandle(QWidget *parent = nullptr);

Q_SIGNALS:
    void dragStarted(QPoint globalPosition);
    void dragMoved(QPoint globalPosition);
    void dragFinished(QPoint globalPosition);
    // The pointer was taken away (another window, a cancelled touch).
    void dragCancelled();

protected:
    bool event(QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    bool m_dragging = false;
};
