#include "library/StoryCreateAuthorViewController.h"

#include "canvas/Picture.h"
#include "canvas/PickedPictureLoader.h"
#include "library/AuthorView.h"
#include "shell/BackgroundWork.h"
#include "library/CircularPortrait.h"
#include "library/StoryCreateAuthorViewControllerDelegate.h"
#include "platform/DeviceProfile.h"
#include "shell/CameraAvailability.h"
#include "shell/CameraCapturePanel.h"
#include "shell/PictureChooser.h"
#include "shell/StoryAlertController.h"
#include "shell/StoryButton.h"
#include "shell/StoryImageButton.h"
#include "shell/StoryProgressOverlay.h"
#include "shell/StoryUtils.h"
#include "shell/StyledFont.h"
#include "shell/ViewAnimations.h"
#include "store/StoryUser.h"

#include <QAbstractAnimation>
#include <QGuiApplication>
#include <QInputMethod>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>

namespace {
constexpr int kFadeMs = 250;
constexpr QSize kCameraPanelSize(640, 480);
} // namespace

StoryCreateAuthorViewController *StoryCreateAuthorViewController::viewControllerItself()
{
    return fromLayout<StoryCreateAuthorViewController>();
}

void StoryCreateAuthorViewController::viewDidLoad()
{
    StoryPopupViewController::viewDidLoad();
    wireOutlets();
    setTexts();
    if (m_popoverParentView) {
        m_popoverParentView->hide();
        m_popoverParentView->installEventFilter(this);
    }
    if (m_cameraButton)
        CameraAvailability::applyTo(m_cameraButton);
    // A screen keyboard, where there is one, must not cover the name field.
    connect(QGuiApplication::inputMethod(), &QInputMethod::visibleChanged, this, [this] {
        setPushedUp(QGuiApplication::inputMethod()->isVisible() && m_tfName && m_tfName->hasFocus());
    });
    placeContent();
}

void StoryCreateAuthorViewController::wireOutlets()
{
    m_popoverParentView = outlet(QStringLiteral("popoverParentView"));
    m_photoOptionsView = outlet(QStringLiteral("photoOptionsView"));
    m_photoView = outlet<StoryImageButton>(QStringLiteral("photoView"));
    m_tfName = outlet<QLineEdit>(QStringLiteral("tfName"));
    m_cancelButton = outlet<StoryButton>(QStringLiteral("cancelButton"));
    m_createButton = outlet<StoryButton>(QStringLiteral("createButton"));
    m_photoLibraryButton = outlet<StoryButton>(QStringLiteral("photoLibraryButton"));
    m_cameraButton = outlet<StoryButton>(QStringLiteral("cameraButton"));
    m_changePhotoButton = outlet<StoryButton>(QStringLiteral("changePhotoButton"));

    const std::pair<QAbstractButton *, void (StoryCreateAuthorViewController::*)()> actions[] = {
        {m_photoView, &StoryCreateAuthorViewController::actionPhoto},
        {m_changePhotoButton, &StoryCreateAuthorViewController::actionPhoto},
        {m_photoLibraryButton, &StoryCreateAuthorViewController::actionChoosePhotoFromLibrary},
        {m_cameraButton, &StoryCreateAuthorViewController::actionTakePhoto},
        {m_createButton, &StoryCreateAuthorViewController::actionCreate},
        {m_cancelButton, &StoryCreateAuthorViewController::actionCancel},
    };
    for (const auto &[button, action] : actions) {
        if (button)
            connect(button, &QAbstractButton::clicked, this, action);
    }
    if (m_photoView) {
        m_photoImageView = new AuthorView(m_photoView);
        m_photoImageView->setObjectName(QStringLiteral("photoImageView"));
        m_photoImageView->setGeometry(m_photoView->rect());
        m_photoImageView->setAttribute(Qt::WA_TransparentForMouseEvents);
        m_photoImageView->hide();
    }
    if (m_tfName)
        connect(m_tfName, &QLineEdit::returnPressed, this, &StoryCreateAuthorViewController::actionCreate);
}

void StoryCreateAuthorViewController::setTexts()
{
    const std::pair<QAbstractButton *, QString> titles[] = {
        {m_cancelButton, tr("Cancel")},
        {m_changePhotoButton, tr("Change Photo")},
        {m_createButton, tr("Done")},
        {m_photoLibraryButton, tr("Photo Library")},
        {m_cameraButton, tr("Camera")},
    };
    for (const auto &[button, title] : titles) {
        if (!button)
            continue;
        button->setText(title);
        button->setAccessibleName(title);
    }
    if (m_photoView)
        m_photoView->setAccessibleName(tr("Photo"));
    if (m_tfName) {
        m_tfName->setFont(StyledFont::font(QStringLiteral("Montserrat-Bold"), 20));
        m_tfName->setPlaceholderText(tr("First Name"));
        m_tfName->setAccessibleName(tr("First Name"));
    }
}

void StoryCreateAuthorViewController::setStoryUser(const std::shared_ptr<StoryUser> &user)
{
    m_storyUser = user;
    if (!user)
        return;
    // A photo that does not load leaves the placeholder; "Update" then
    // hands over the anonymous portrait.
    setPhoto(user->photo());
    if (m_tfName)
        m_tfName->setText(user->name());
    if (m_createButton) {
        m_createButton->setText(tr("Update"));
        m_createButton->setAccessibleName(tr("Update"));
    }
}

void StoryCreateAuthorViewController::setPhoto(const QImage &photo)
{
    m_photo = photo;
    if (!m_photoImageView)
        return;
    m_photoImageView->setPhoto(photo);
    m_photoImageView->setVisible(!photo.isNull());
}

void StoryCreateAuthorViewController::focusFirstControl()
{
    if (m_tfName)
        m_tfName->setFocus(Qt::OtherFocusReason);
    else
        StoryPopupViewController::focusFirstControl();
}

void StoryCreateAuthorViewController::resizeEvent(QResizeEvent *event)
{
    StoryPopupViewController::resizeEvent(event);
    placeContent();
}

// Centred on the screen, at the resting height of the tablet layout; raised
// to the top while a screen keyboard is shown.
void StoryCreateAuthorViewController::placeContent()
{
    QWidget *content = contentView();
    if (!content)
        return;
    const bool tablet = DeviceProfile::current().isTablet();
    const qreal screenHeight = StoryUtils::screenHeight();
    const qreal resting = tablet ? tabletRestingY : (screenHeight - content->height()) / 2;
    const qreal raised = tablet ? tabletRaisedY : phoneRaisedY;
    const qreal y = m_pushedUp.value_or(false) ? raised : resting;
    content->move(qRound((StoryUtils::screenWidth() - content->width()) / 2), qRound(y));
    if (m_popoverParentView)
        m_popoverParentView->setGeometry(0, 0, qRound(StoryUtils::screenWidth()), qRound(screenHeight));
}

void StoryCreateAuthorViewController::setPushedUp(bool pushedUp)
{
    if (m_pushedUp == pushedUp)
        return;
    m_pushedUp = pushedUp;
    placeContent();
}

void StoryCreateAuthorViewController::actionPhoto()
{
    if (!m_popoverParentView)
        return;
    m_popoverParentView->show();
    m_popoverParentView->raise();
    ViewAnimations::fade(m_popoverParentView, 0, 1, kFadeMs);
    if (m_photoLibraryButton)
        m_photoLibraryButton->setFocus(Qt::OtherFocusReason);
}

void StoryCreateAuthorViewController::actionDismissPopover()
{
    if (!m_popoverParentView || !m_popoverParentView->isVisible())
        return;
    QAbstractAnimation *fadeOut = ViewAnimations::fade(m_popoverParentView, 1, 0, kFadeMs);
    connect(fadeOut, &QAbstractAnimation::finished, m_popoverParentView.data(), &QWidget::hide);
    if (m_tfName)
        m_tfName->setFocus(Qt::OtherFocusReason);
}

void StoryCreateAuthorViewController::actionChoosePhotoFromLibrary()
{
    auto *chooser = new PictureChooser(this);
    chooser->setAttribute(Qt::WA_DeleteOnClose);
    connect(chooser, &PictureChooser::picturePicked, this, &StoryCreateAuthorViewController::usePictureFile);
    connect(chooser, &PictureChooser::cancelled, this, [this] {
        if (m_tfName)
            m_tfName->setFocus(Qt::OtherFocusReason);
    });
    chooser->open();
}

void StoryCreateAuthorViewController::usePictureFile(const QString &path)
{
    StoryProgressOverlay *overlay = StoryProgressOverlay::showOver(this, tr("Please wait..."));
    const qreal scale = DeviceProfile::current().scale();
    BackgroundWork::run<PickedPictureLoader::Result>(
        this, [path, scale] { return PickedPictureLoader::loadPortrait(path, scale); },
        [this, overlay](const PickedPictureLoader::Result &result) {
            overlay->dismiss();
            if (result.isValid()) {
                usePortrait(result.image);
            } else {
                actionDismissPopover();
                auto *alert = StoryAlertController::alertControllerWithTitle(
                    tr("This picture cannot be used"), result.reason(), StoryAlertController::Style::Alert);
                alert->addAction(tr("OK"), StoryAlertController::ActionStyle::Default);
                alert->presentFrom(this);
            }
            Q_EMIT photoProcessed();
        });
}

void StoryCreateAuthorViewController::usePortrait(const QImage &portrait)
{
    setPhoto(portrait);
    actionDismissPopover();
}

void StoryCreateAuthorViewController::actionTakePhoto()
{
    if (m_popoverParentView)
        m_popoverParentView->hide();
    auto *popup = new StoryPopupViewController;
    auto *panel = new CameraCapturePanel(QCameraDevice::FrontFace, popup);
    panel->setObjectName(QStringLiteral("cameraPanel"));
    const QSize size = kCameraPanelSize.boundedTo(QSize(int(StoryUtils::screenWidth()), int(StoryUtils::screenHeight())));
    panel->setGeometry(QRect(QPoint((int(StoryUtils::screenWidth()) - size.width()) / 2,
                                    (int(StoryUtils::screenHeight()) - size.height()) / 2),
                             size));
    popup->setContentView(panel);
    m_cameraPopup = popup;
    const qreal scale = DeviceProfile::current().scale();
    connect(panel, &CameraCapturePanel::pictureTaken, this, [this, scale](const QImage &picture) {
        closeCamera();
        StoryProgressOverlay *overlay = StoryProgressOverlay::showOver(this, tr("Please wait..."));
        BackgroundWork::run<QImage>(
            this, [picture, scale] { return PickedPictureLoader::portraitFromPicture(Picture(picture), scale); },
            [this, overlay](const QImage &portrait) {
                overlay->dismiss();
                usePortrait(portrait);
                Q_EMIT photoProcessed();
            });
    });
    connect(panel, &CameraCapturePanel::cancelled, this, &StoryCreateAuthorViewController::closeCamera);
    popup->presentPopupFromViewController(this);
}

void StoryCreateAuthorViewController::closeCamera()
{
    if (m_cameraPopup)
        m_cameraPopup->closePopup();
    if (m_tfName)
        m_tfName->setFocus(Qt::OtherFocusReason);
}

void StoryCreateAuthorViewController::actionCreate()
{
    if (isClosing())
        return;
    const QString name = m_tfName ? m_tfName->text() : QString();
    if (name.trimmed().isEmpty()) {
        refuseEmptyName();
        return;
    }
    const QImage photo = m_photo.isNull() ? CircularPortrait::anonymousPhoto() : m_photo;
    if (m_delegate) {
        if (m_storyUser)
            m_delegate->didUpdateAuthorWithUser(m_storyUser, name, photo);
        else
            m_delegate->didCreateAuthorWithName(name, photo);
    }
    closePopup();
}

// The name is required: the alert's "OK" closes the editor without a change.
void StoryCreateAuthorViewController::refuseEmptyName()
{
    auto *alert = StoryAlertController::alertControllerWithTitle(tr("Please enter a name"), QString(),
                                                                 StoryAlertController::Style::Alert);
    QPointer<StoryCreateAuthorViewController> self(this);
    alert->addAction(tr("OK"), StoryAlertController::ActionStyle::Default, [self] {
        if (self)
            self->closePopup();
    });
    alert->presentFrom(this);
}

void StoryCreateAuthorViewController::actionCancel()
{
    closePopup();
}

void StoryCreateAuthorViewController::closePopup()
{
    if (m_tfName)
        m_tfName->clearFocus();
    StoryPopupViewController::closePopup();
}

void StoryCreateAuthorViewController::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape && m_popoverParentView && m_popoverParentView->isVisible()) {
        actionDismissPopover();
        return;
    }
    StoryPopupViewController::keyPressEvent(event);
}

// A tap on the dimmed layer around the photo options closes them.
bool StoryCreateAuthorViewController::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_popoverParentView && event->type() == QEvent::MouseButtonRelease) {
        const QPoint at = static_cast<QMouseEvent *>(event)->position().toPoint();
        if (!m_photoOptionsView || !m_photoOptionsView->geometry().contains(at))
            actionDismissPopover();
    }
    return StoryPopupViewController::eventFilter(watched, event);
}
