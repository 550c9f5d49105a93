#include "grownup/AlertChildPageViewController.h"

#include "grownup/AlertPageViewController.h"
#include "grownup/AnimatedPictureView.h"
#include "platform/DeviceProfile.h"
#include "shell/Resources.h"

#include <QBoxLayout>
#include <QEvent>
#include <QLabel>

namespace {
constexpr int kChildPageMargin = 16;
constexpr int kChildPageSpacing = 8;
// The description's text shrinks down to this size before it is cut off.
constexpr int kSmallestDescriptionPixels = 11;
} // namespace

AlertChildPageViewController::AlertChildPageViewController(const Alert &alert, int pageIndex,
                                                           const AlertOnboarding::Configuration &look, QWidget *parent)
    : QWidget(parent), m_pageIndex(pageIndex)
{
    setObjectName(QStringLiteral("AlertChildPageViewController"));
    m_imageContainerView = new QWidget(this);
    m_imageContainerView->setObjectName(QStringLiteral("imageContainerView"));
    m_imageContainerView->installEventFilter(this);
    m_image = new AnimatedPictureView(m_imageContainerView);
    m_image->setObjectName(QStringLiteral("image"));
    m_image->setAccessibleName(tr("Animation: %1").arg(alert.title));
    m_image->setAnimationFile(Resources::animationPath(alert.image));

    m_labelMainTitle = makeLabel(alert.title, look.fontTitleLabel, look.colorTitleLabel);
    m_labelMainTitle->setObjectName(QStringLiteral("labelMainTitle"));
    m_labelDescription = makeLabel(alert.text, look.fontDescriptionLabel, look.colorDescriptionLabel);
    m_labelDescription->setObjectName(QStringLiteral("labelDescription"));

    m_descriptionFont = look.fontDescriptionLabel;
    // A phone's card is wide and low: the text goes beside the animation,
    // which takes four ninths of the width.
    m_beside = !DeviceProfile::current().isTablet();
    const bool beside = m_beside;
    if (beside) {
        m_imageContainerView->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
        m_labelMainTitle->setSizePolicy(QSizePolicy::Ignored, m_labelMainTitle->sizePolicy().verticalPolicy());
        m_labelDescription->setSizePolicy(QSizePolicy::Ignored, m_labelDescription->sizePolicy().verticalPolicy());
    }
    auto *texts = new QVBoxLayout;
    texts->setSpacing(kChildPageSpacing);
    if (beside)
        texts->addStretch(1);
    texts->addWidget(m_labelMainTitle);
    texts->addWidget(m_labelDescription);
    if (beside)
        texts->addStretch(1);
    auto *layout = new QBoxLayout(beside ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom, this);
    layout->setContentsMargins(kChildPageMargin, kChildPageMargin, kChildPageMargin,
                               AlertPageViewController::pageBottomInset);
    layout->setSpacing(kChildPageSpacing * 2);
    layout->addWidget(m_imageContainerView, beside ? 4 : 1);
    layout->addLayout(texts, beside ? 5 : 0);
}

QLabel *AlertChildPageViewController::makeLabel(const QString &text, const QFont &font, const QColor &color)
{
    auto *label = new QLabel(text, this);
    label->setFont(font);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignCenter);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, color);
    label->setPalette(palette);
    return label;
}

QSize AlertChildPageViewController::maximumAnimationSize()
{
    return DeviceProfile::current().isTablet() ? QSize(600, 450) : QSize(280, 240);
}

void AlertChildPageViewController::setShown(bool shown)
{
    if (shown)
        m_image->play();
    else
        m_image->stop();
}

void AlertChildPageViewController::placeAnimation()
{
    m_image->setGeometry(
        AnimatedPictureView::fittedRect(m_imageContainerView->rect(), m_image->frameSize(), maximumAnimationSize()));
}

// The height the title and the description may take together; below them
// (on a tablet) the animation keeps at least a third of the page.
int AlertChildPageViewController::textRoom() const
{
    const int room = height() - kChildPageMargin - AlertPageViewController::pageBottomInset;
    return m_beside ? room : room - height() / 3 - 2 * kChildPageSpacing;
}

// Long texts (or a small card) take a smaller description font rather than
// running out of the page.
void AlertChildPageViewController::fitDescription()
{
    const int width = m_labelDescription->width();
    if (width <= 0)
        return;
    QFont font = m_descriptionFont;
    for (int pixels = m_descriptionFont.pixelSize(); pixels >= kSmallestDescriptionPixels; --pixels) {
        font.setPixelSize(pixels);
        m_labelDescription->setFont(font);
        const int needed = m_labelMainTitle->heightForWidth(width) + kChildPageSpacing
                           + m_labelDescription->heightForWidth(width);
        if (needed <= textRoom())
            break;
    }
}

void AlertChildPageViewController::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    fitDescription();
}

bool AlertChildPageViewController::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_imageContainerView && event->type() == QEvent::Resize)
        placeAnimation();
    return QWidget::eventFilter(watched, event);
}
