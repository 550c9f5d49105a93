#include "grownup/AlertChildPageViewController.h"

#include "grownup/AlertPageViewController.h"
#include "grownup/AnimatedPictureView.h"
#include "platform/DeviceProfile.h"
#include "shell/Resources.h"

#include <QEvent>
#include <QLabel>
#include <QStyle>

namespace {
constexpr int kChildPageMargin = 16;
constexpr int kChildPageSpacing = 8;
// The description's text shrinks down to this size before it is cut off.
constexpr int kSmallestDescriptionPixels = 11;
// Beside the animation, the texts take five ninths of the page's width.
constexpr int kAnimationShare = 4;
constexpr int kTextShare = 5;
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
    // A phone's card is wide and low: the text goes beside the animation.
    m_beside = !DeviceProfile::current().isTablet();
}

QLabel *AlertChildPageViewController::makeLabel(const QString &text, const QFont &font, const QColor &color)
{
    auto *label = new QLabel(text, this);
    label->setFont(font);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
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

// The width of the title and the description.
int AlertChildPageViewController::textWidth() const
{
    const int inside = width() - 2 * kChildPageMargin;
    return m_beside ? (inside - 2 * kChildPageSpacing) * kTextShare / (kTextShare + kAnimationShare) : inside;
}

// Long texts (or a small card) take a smaller description font rather than
// running out of the page.
void AlertChildPageViewController::fitDescription()
{
    const int width = textWidth();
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
    layOut();
}

// The texts take the height they need (on a phone beside the animation,
// centred; on a tablet below it); the animation gets the rest.
void AlertChildPageViewController::layOut()
{
    fitDescription();
    const QRect content = rect().adjusted(kChildPageMargin, kChildPageMargin, -kChildPageMargin,
                                          -AlertPageViewController::pageBottomInset);
    const int width = textWidth();
    const int titleHeight = m_labelMainTitle->heightForWidth(width);
    const int textsHeight = qMin(titleHeight + kChildPageSpacing + m_labelDescription->heightForWidth(width),
                                 content.height());
    QRect texts(content.right() + 1 - width, content.top() + (content.height() - textsHeight) / 2, width, textsHeight);
    QRect animation(content.topLeft(), QPoint(texts.left() - 2 * kChildPageSpacing - 1, content.bottom()));
    if (!m_beside) {
        texts.moveBottom(content.bottom());
        animation = QRect(content.topLeft(), QPoint(content.right(), texts.top() - 2 * kChildPageSpacing - 1));
    }
    // Right to left, the page is mirrored: the animation at the right, the texts at its left.
    const auto shown = [this](const QRect &place) { return QStyle::visualRect(layoutDirection(), rect(), place); };
    m_labelMainTitle->setGeometry(shown(QRect(texts.left(), texts.top(), width, titleHeight)));
    m_labelDescription->setGeometry(
        shown(QRect(QPoint(texts.left(), texts.top() + titleHeight + kChildPageSpacing), texts.bottomRight())));
    m_imageContainerView->setGeometry(shown(animation));
}

bool AlertChildPageViewController::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_imageContainerView && event->type() == QEvent::Resize)
        placeAnimation();
    return QWidget::eventFilter(watched, event);
}
