#pragma once

#include "shell/FeedbackButton.h"

#include <QPixmap>

// A picture button: the application's picture named by "imageName" (its
// "_small" variant on a phone where one exists), framed by the stretched
// "imgbtn_overlay" and clipped to corners of 10 points. The same press
// feedback as StoryButton. Its accessible name says what it does ("Undo",
// "Grown-ups"), set by the layout.
class StoryImageButton : public FeedbackButton
{
    Q_OBJECT
    Q_PROPERTY(QString imageName READ imageName WRITE setImageName)
    Q_PROPERTY(bool showsOverlay READ showsOverlay WRITE setShowsOverlay)
public:
    static constexpr qreal cornerRadius = 10;

    explicit StoryImageButton(QWidget *parent = nullptr);

    QString imageName() const { return m_imageName; }
    void setImageName(const QString &name);
    bool showsOverlay() const { return m_showsOverlay; }
    void setShowsOverlay(bool shows);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString m_imageName;
    QPixmap m_picture;
    QPixmap m_overlay;
    bool m_showsOverlay = true;
};
