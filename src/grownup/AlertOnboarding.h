#pragma once

#include "grownup/Alert.h"
#include "shell/StoryViewController.h"

#include <QColor>
#include <QFont>
#include <QList>
#include <QPointer>

class AlertPageViewController;
class QPushButton;
class QVariantAnimation;

// The tutorial's card over a dimmed screen: the swipeable pages on top, a
// button along the bottom. A tap on the button or on the dimmed area, Esc,
// Enter or Space close it (with nextInsteadOfSkip, the button and Enter
// move on until the last page); the arrow keys and Page Up/Down turn the
// pages. It opens with a spring from a third of its size and fades out when
// closed, then deletes itself; closing stores in the preferences that the tutorial was seen.
class AlertOnboarding : public StoryViewController
{
    Q_OBJECT
public:
    static constexpr qreal cornerRadius = 10;
    static constexpr qreal buttonHeightRatio = 0.1;
    static constexpr qreal openingScale = 0.3;
    static constexpr int openingMs = 1000;
    static constexpr int closingMs = 200;

    // How the card looks and what its button says; set before showOver().
    struct Configuration {
        QColor colorForAlertViewBackground = Qt::white;
        QColor colorButtonBottomBackground = QColor(226, 237, 248);
        QColor colorButtonText = QColor(118, 125, 152);
        QColor colorTitleLabel = QColor(171, 177, 196);
        QColor colorDescriptionLabel = QColor(171, 177, 196);
        QFont fontTitleLabel;
        QFont fontDescriptionLabel;
        QFont fontButtonText;
        QColor colorPageIndicator = QColor(171, 177, 196);
        QColor colorCurrentPageIndicator = QColor(118, 125, 152);
        qreal percentageRatioHeight = 0.8;
        qreal percentageRatioWidth = 0.8;
        bool nextInsteadOfSkip = false;
        QString titleNextButton;
        QString titleSkipButton;
        QString titleGotItButton;
    };

    explicit AlertOnboarding(const QList<Alert> &arrayOfAlerts);

    Configuration &configuration() { return m_configuration; }
    const Configuration &configuration() const { return m_configuration; }
    const QList<Alert> &arrayOfAlerts() const { return m_arrayOfAlerts; }

    // Adds the backdrop and the card over `root` and opens the card. (QWidget's
    // own show() and hide() keep their meaning.)
    void showOver(QWidget *root);
    // Fades the card out and removes it; the click sound and the stored
    // preference happen at once. A second call does nothing.
    void hideAlert();
    void onClick();
    // Lays the card out again for the root's present size.
    void onOrientationChange();

    bool isClosing() const { return m_closing; }
    QWidget *card() const { return m_card; }
    QPushButton *buttonBottom() const { return m_buttonBottom; }
    AlertPageViewController *container() const { return m_container; }
    QAbstractButton *background() const { return m_background; }
    // The card's rectangle in this view when fully open.
    QRect openCardRect() const;

Q_SIGNALS:
    // The card has gone from the screen and is about to be deleted.
    void removed();

protected:
    void paintEvent(QPaintEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void focusFirstControl() override;

private:
    void buildCard();
    void styleButton();
    void updateButtonTitle(int step);
    void placeCard(qreal scale);
    void coverRoot();
    QRect cardRect(qreal scale) const;

    Configuration m_configuration;
    QList<Alert> m_arrayOfAlerts;
    QPointer<QWidget> m_root;
    QPointer<QWidget> m_focusBeforeShowing;
    QWidget *m_card = nullptr;
    QPushButton *m_buttonBottom = nullptr;
    AlertPageViewController *m_container = nullptr;
    QAbstractButton *m_background = nullptr;
    QPointer<QVariantAnimation> m_opening;
    qreal m_scale = 1;
    bool m_closing = false;
};
