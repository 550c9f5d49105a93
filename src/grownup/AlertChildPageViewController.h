#pragma once

#include "grownup/Alert.h"
#include "grownup/AlertOnboarding.h"

#include <QFont>
#include <QSize>
#include <QWidget>

class AnimatedPictureView;
class QLabel;

// One page of the tutorial: its looping animation above (on a phone, beside)
// its title and text. The animation keeps its proportions and grows to at
// most maximumAnimationSize() for the device.
class AlertChildPageViewController : public QWidget
{
    Q_OBJECT
public:
    AlertChildPageViewController(const Alert &alert, int pageIndex, const AlertOnboarding::Configuration &look,
                                 QWidget *parent = nullptr);

    int pageIndex() const { return m_pageIndex; }
    AnimatedPictureView *image() const { return m_image; }
    QLabel *labelMainTitle() const { return m_labelMainTitle; }
    QLabel *labelDescription() const { return m_labelDescription; }
    QWidget *imageContainerView() const { return m_imageContainerView; }

    // Plays the animation while the page is the one shown.
    void setShown(bool shown);

    static QSize maximumAnimationSize();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    QLabel *makeLabel(const QString &text, const QFont &font, const QColor &color);
    void layOut();
    void placeAnimation();
    int textWidth() const;
    int textRoom() const;
    void fitDescription();

    int m_pageIndex = 0;
    bool m_beside = false;
    QFont m_descriptionFont;
    QWidget *m_imageContainerView = nullptr;
    AnimatedPictureView *m_image = nullptr;
    QLabel *m_labelMainTitle = nullptr;
    QLabel *m_labelDescription = nullptr;
};
