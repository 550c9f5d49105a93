#pragma once

#include "grownup/SupportRequestContent.h"
#include "grownup/SupportRequestSender.h"
#include "shell/StoryViewController.h"

#include <QFileDialog>
#include <QPointer>

class AttachmentPictureView;
class PictureSource;
class QLabel;
class QLineEdit;
class StoryButton;
class StoryProgressOverlay;
class SupportDescriptionEdit;

// The support form: name, e-mail and subject, then a description and an
// optional picture, sent to the configured support service (or, with none
// configured, saved as a text file for the grown-up to send themselves).
class SupportRequestController : public StoryViewController
{
    Q_OBJECT
public:
    // A new form, ready to be presented.
    static SupportRequestController *viewControllerItself();

    QLineEdit *nameField() const { return m_textFieldName; }
    QLineEdit *emailField() const { return m_textfieldEmail; }
    QLineEdit *subjectField() const { return m_textfieldSubject; }
    SupportDescriptionEdit *descriptionField() const { return m_descriptionTextView; }
    AttachmentPictureView *attachmentView() const { return m_attachmentImageView; }
    StoryButton *sendButton() const { return m_sendButton; }
    StoryButton *cancelButton() const { return m_cancelButton; }
    StoryButton *addImageButton() const { return m_addImageButton; }
    QLabel *navigationTitle() const { return m_titleLabel; }

    bool isOnDescriptionStep() const { return m_onDescriptionStep; }
    // Without a configured service the request is saved to files instead.
    bool savesInsteadOfSending() const;
    // Sending, or the save dialog is open: the send button does nothing.
    bool isBusy() const;
    QFileDialog *saveDialog() const { return m_saveDialog; }

    void sendRequest();
    void addImage();
    void cancelPressed();

Q_SIGNALS:
    // The picked picture is shown, or could not be used.
    void pictureProcessed();

protected:
    void viewDidLoad() override;
    void focusFirstControl() override;

private:
    void wireOutlets();
    void setTexts();
    void showDescriptionStep();
    bool hasDescription() const;
    SupportRequestContent content() const;
    void submit(const SupportRequestContent &content);
    void showSendOutcome(const SupportRequestSender::Outcome &outcome);
    void chooseFileAndSave(const SupportRequestContent &content);
    void saveTo(const QString &path, const SupportRequestContent &content);
    void closeWithMessage(const QString &title, const QString &message);
    PictureSource *pictureSource();
    void setAttachment(const QImage &picture);
    void endPreparing();

    SupportRequestSender *m_sender = nullptr;
    PictureSource *m_pictureSource = nullptr;
    QPointer<StoryProgressOverlay> m_overlay;
    QPointer<QFileDialog> m_saveDialog;
    bool m_onDescriptionStep = false;

    QLabel *m_titleLabel = nullptr;
    QWidget *m_textfieldStackview = nullptr;
    QLineEdit *m_textFieldName = nullptr;
    QLineEdit *m_textfieldEmail = nullptr;
    QLineEdit *m_textfieldSubject = nullptr;
    QWidget *m_descriptionView = nullptr;
    SupportDescriptionEdit *m_descriptionTextView = nullptr;
    AttachmentPictureView *m_attachmentImageView = nullptr;
    StoryButton *m_addImageButton = nullptr;
    StoryButton *m_sendButton = nullptr;
    StoryButton *m_cancelButton = nullptr;
};
