/*
 * Runs the popup that creates an author or edits one: a name field, a photo button and a dimmed
 * layer with photo options (library or camera). Outlets come from the layout, may be absent, and
 * are null-checked throughout. Photos go through a PictureSource made on first use, whose signals
 * show a progress overlay, then either store the picked portrait or show an error alert, and
 * finally close the options and return focus to the name. actionCreate checks the name and emits
 * authorCreated, or authorUpdated when setStoryUser gave an author, then closes. Placement is
 * recomputed on resize and whenever a screen keyboard appears or goes.
 */
#include "library/StoryCreateAuthorViewController.h"

#include "canvas/PictureSource.h"
#include "library/AuthorView.h"
#include "library/CircularPortrait.h"
#include "platform/DeviceProfile.h"
#include "shell/CameraAvailability.h"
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
// The photo options fade in and out over this many milliseconds.
constexpr int kFadeMs = 250;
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
        // The event filter catches taps on the dimmed layer outside the options.
        m_popoverParentView->installEventFilter(this);
    }
    if (m_cameraButton)
        CameraAvailability::applyTo(m_cameraButton);
    // A screen keyboard, where there is one, must not cover the name field.
    connect(QGuiApplication::inputMethod(), &QInputMethod::visibleChanged, this, [this] {
        // Raised only while the keyboard is visible and the name field has focus. setPushedUp
        // ignores repeats of the same state.
        setPushedUp(QGuiApplication::inputMethod()->isVisible() && m_tfName && m_tfName->hasFocus());
    });
    // Placed once now. resizeEvent places it again later.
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

    // Each button that exists gets its action, and a missing outlet is skipped.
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
        // The portrait view covers the photo button as its child and lets clicks through to it. It
        // stays hidden until a photo is set.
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
    // A null user returns before any field or title is touched.
    if (!user)
        return;
    // A photo that does not load leaves the placeholder; "Update" then
    // hands over the anonymous portrait.
    setPhoto(user->photo());
    if (m_tfName)
        m_tfName->setText(user->name());
    if (m_createButton) {
        // Done becomes Update for an existing author.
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
    // A null photo hides the view again, uncovering the button beneath.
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
    // On a phone the content is centred vertically. For example, a 667-point screen and 400-point
    // content give y 133.5, which qRound makes 134.
    const qreal resting = tablet ? tabletRestingY : (screenHeight - content->height()) / 2;
    const qreal raised = tablet ? tabletRaisedY : phoneRaisedY;
    // An unset m_pushedUp counts as not pushed up. The first setPushedUp call always places the
    // content, since an empty optional never equals a bool.
    const qreal y = m_pushedUp.value_or(false) ? raised : resting;
    content->move(qRound((StoryUtils::screenWidth() - content->width()) / 2), qRound(y));
    // The dimmed layer is sized to the whole screen.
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
    // Shown and raised before fading from 0 to 1, so it starts invisible above everything.
    ViewAnimations::fade(m_popoverParentView, 0, 1, kFadeMs);
    if (m_photoLibraryButton)
        m_photoLibraryButton->setFocus(Qt::OtherFocusReason);
}

void StoryCreateAuthorViewController::actionDismissPopover()
{
    if (!m_popoverParentView || !m_popoverParentView->isVisible())
        return;
    QAbstractAnimation *fadeOut = ViewAnimations::fade(m_popoverParentView, 1, 0, kFadeMs);
    // Hidden only when the fade ends, so it stays visible while fading. The layer is the
    // connection's context, so the connection goes with it.
    connect(fadeOut, &QAbstractAnimation::finished, m_popoverParentView.data(), &QWidget::hide);
    if (m_tfName)
        m_tfName->setFocus(Qt::OtherFocusReason);
}

void StoryCreateAuthorViewController::actionChoosePhotoFromLibrary()
{
    pictureSource()->chooseFromFiles(this);
}

void StoryCreateAuthorViewController::actionTakePhoto()
{
    // The camera hides the options at once instead of fading them. When the result comes,
    // leavePhotoOptions finds them hidden and only refocuses the name.
    if (m_popoverParentView)
        m_popoverParentView->hide();
    pictureSource()->takeWithCamera(this);
}

void StoryCreateAuthorViewController::usePictureFile(const QString &path)
{
    pictureSource()->useFile(path);
}

PictureSource *StoryCreateAuthorViewController::pictureSource()
{
    if (m_pictureSource)
        return m_pictureSource;
    // Made on first use and parented to this controller, so later calls reuse one source and its
    // connections.
    m_pictureSource = new PictureSource(PictureSource::Use::Portrait, this);
    connect(m_pictureSource, &PictureSource::preparing, this,
            [this] { m_preparingOverlay = StoryProgressOverlay::showOver(this, tr("Please wait...")); });
    connect(m_pictureSource, &PictureSource::picturePicked, this, [this](const QImage &portrait) {
        endPreparing();
        setPhoto(portrait);
        leavePhotoOptions();
        // photoProcessed follows success and failure alike, once the options are closed.
        Q_EMIT photoProcessed();
    });
    connect(m_pictureSource, &PictureSource::failed, this, [this](const QString &reason) {
        endPreparing();
        leavePhotoOptions();
        auto *alert = StoryAlertController::alertControllerWithTitle(tr("This picture cannot be used"), reason,
                                                                     StoryAlertController::Style::Alert);
        alert->addAction(tr("OK"), StoryAlertController::ActionStyle::Default);
        alert->presentFrom(this);
        Q_EMIT photoProcessed();
    });
    // Cancelling only returns focus to the name. The options stay open.
    connect(m_pictureSource, &PictureSource::cancelled, this, &StoryCreateAuthorViewController::focusName);
    return m_pictureSource;
}

void StoryCreateAuthorViewController::endPreparing()
{
    if (m_preparingOverlay)
        m_preparingOverlay->dismiss();
}

// The options fade out and hand the focus back to the name; after the camera
// they are already hidden.
void StoryCreateAuthorViewController::leavePhotoOptions()
{
    if (m_popoverParentView && m_popoverParentView->isVisible())
        actionDismissPopover();
    else
        focusName();
}

void StoryCreateAuthorViewController::focusName()
{
    if (m_tfName)
        m_tfName->setFocus(Qt::OtherFocusReason);
}

void StoryCreateAuthorViewController::actionCreate()
{
    if (isClosing())
        return;
    const QString name = m_tfName ? m_tfName->text() : QString();
    // A name of only whitespace is refused. An accepted name is passed on as typed, spaces
    // included.
    if (name.trimmed().isEmpty()) {
        refuseEmptyName();
        return;
    }
    // Without a photo, the anonymous portrait is handed over.
    const QImage photo = m_photo.isNull() ? CircularPortrait::anonymousPhoto() : m_photo;
    if (m_storyUser)
        Q_EMIT authorUpdated(m_storyUser, name, photo);
    else
        Q_EMIT authorCreated(name, photo);
    closePopup();
}

// The name is required: the alert's "OK" closes the editor without a change.
void StoryCreateAuthorViewController::refuseEmptyName()
{
    auto *alert = StoryAlertController::alertControllerWithTitle(tr("Please enter a name"), QString(),
                                                                 StoryAlertController::Style::Alert);
    // The QPointer makes OK do nothing if the controller is gone by the time it is pressed.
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
    // Escape closes only the photo options while they show. Otherwise the base class handles it.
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
        // A missing options view makes any tap on the layer close it.
        if (!m_photoOptionsView || !m_photoOptionsView->geometry().contains(at))
            actionDismissPopover();
    }
    // The event is still passed on, so the tap is not consumed here.
    return StoryPopupViewController::eventFilter(watched, event);
}
