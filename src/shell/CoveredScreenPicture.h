#pragma once

#include <QPixmap>
#include <QPointer>
#include <QWidget>

// While a dialog or panel is over a screen, the screen below stays in sight
// as a picture of itself: its controls leave the display, the keyboard's
// reach and the accessibility tree, and come back when the dialog goes.
class CoveredScreenPicture : public QWidget
{
    Q_OBJECT
public:
    // Puts a picture of `covered` in its place, just above it, and hides it.
    static CoveredScreenPicture *cover(QWidget *covered);
    // Shows the covered widget again and deletes the picture.
    void uncover();
    ~CoveredScreenPicture() override;

    QWidget *covered() const { return m_covered; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    explicit CoveredScreenPicture(QWidget *covered);

    QPointer<QWidget> m_covered;
    QPixmap m_picture;
};
