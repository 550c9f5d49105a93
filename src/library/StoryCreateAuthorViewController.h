#pragma once

#include "shell/StoryPopupViewController.h"

#include <QImage>
#include <QPointer>

#include <memory>
#include <optional>

class AuthorView;
class PictureSource;
class QLineEdit;
class StoryButton;
class StoryImageButton;
class StoryPopupViewController;
class StoryProgressOverlay;
class StoryUser;

// The panel in which a new author gets a first name and, if wanted, a
// portrait from a picture file or the camera; the same panel changes an
// existing author's name and portrait. It writes nothing itself: "Done" or
// "Update" reports the name, exactly as typed, and the portrait (316 x 316
// points, filled and centred) to the screen that presented it, which writes.
class StoryCreateAuthorViewController : public StoryPopupViewController
{
    Q_OBJECT
public:
    static constexpr qreal tabletRestingY = 184;
    static constexpr qreal tabletRaisedY = 21;
    static constexpr qreal phoneRaisedY = 2;

    static StoryCreateAuthorViewController *viewControllerItself();

    // Set for changing an author: the panel shows the author's name and
    // photo, and its button reads "Update".
    void setStoryUser(const std::shared_ptr<StoryUser> &user);
    const std::shared_ptr<StoryUser> &storyUser() const { return m_storyUser; }
    // The portrait chosen so far; null while there is none.
    const QImage &photo() const { return m_photo; }
    void setPhoto(const QImage &photo);
    std::optional<bool> pushedUp() const { return m_pushedUp; }

    void actionPhoto();
    void actionDismissPopover();
    void actionChoosePhotoFromLibrary();
    void actionTakePhoto();
    void actionCreate();
    void actionCancel();
    // Takes a picked picture file as the portrait (scaled off the main thread
    // under the progress overlay); an unusable file is refused with an alert.
    void usePictureFile(const QString &path);

    void closePopup() override;

Q_SIGNALS:
    // A picked picture has been made the portrait, or refused.
    void photoProcessed();
    // "Done" on a new author.
    void authorCreated(const QString &name, const QImage &photo);
    // "Update" on the author set with setStoryUser().
    void authorUpdated(const std::shared_ptr<StoryUser> &user, const QString &name, const QImage &photo);

protected:
    void viewDidLoad() override;
    void focusFirstControl() override;
    void keyPressEvent(QKeyEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void wireOutlets();
    void setTexts();
    void placeContent();
    void setPushedUp(bool pushedUp);
    PictureSource *pictureSource();
    void endPreparing();
    void leavePhotoOptions();
    void focusName();
    void refuseEmptyName();

    std::shared_ptr<StoryUser> m_storyUser;
    QImage m_photo;
    std::optional<bool> m_pushedUp;

    QPointer<QWidget> m_popoverParentView;
    QPointer<QWidget> m_photoOptionsView;
    QPointer<StoryImageButton> m_photoView;
    QPointer<AuthorView> m_photoImageView;
    QPointer<QLineEdit> m_tfName;
    QPointer<StoryButton> m_cancelButton;
    QPointer<StoryButton> m_createButton;
    QPointer<StoryButton> m_photoLibraryButton;
    QPointer<StoryButton> m_cameraButton;
    QPointer<StoryButton> m_changePhotoButton;
    PictureSource *m_pictureSource = nullptr;
    QPointer<StoryProgressOverlay> m_preparingOverlay;
};
