/*
 * Runs the two-step support form: name, e-mail and subject fields first, then a description and an
 * optional picture in their place. sendRequest drives both steps. The last step either hands the
 * content to a SupportRequestSender with the configured client or, with no client, saves it
 * through a file dialog. Outcomes come back as alerts, and a success closes the form. Sending and
 * picture preparation share one progress overlay, and while a send or a save dialog is open, Next
 * and Cancel do nothing.
 */
#include "grownup/SupportRequestController.h"

#include "canvas/PictureSource.h"
#include "grownup/AttachmentPictureView.h"
#include "grownup/SupportConfig.h"
#include "grownup/SupportDescriptionEdit.h"
#include "grownup/SupportRequestFile.h"
#include "shell/DesktopWindow.h"
#include "shell/LayoutLoader.h"
#include "shell/StoryAlertController.h"
#include "shell/StoryButton.h"
#include "shell/StoryProgressOverlay.h"
#include "shell/StyledFont.h"
#include "shell/ViewAnimations.h"

#include <QAbstractAnimation>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QStandardPaths>

namespace {
constexpr int kSupportStepFadeMs = 200;

// ServerFailed and None fall through to the general message; only the network failures get their
// own wording.
QString supportFailureMessage(SupportTicketClient::Failure failure)
{
    switch (failure) {
    case SupportTicketClient::Failure::Offline:
        return SupportRequestController::tr(
            "The support service cannot be reached. Please check the connection to the internet and try again.");
    case SupportTicketClient::Failure::Refused:
        return SupportRequestController::tr("The support service refused the connection. Please try again later.");
    case SupportTicketClient::Failure::TimedOut:
        return SupportRequestController::tr("The support service did not answer in time. Please try again later.");
    case SupportTicketClient::Failure::None:
    case SupportTicketClient::Failure::ServerFailed:
        break;
    }
    return SupportRequestController::tr("The support service could not take the request. Please try again later.");
}

// The Documents folder when it exists as a folder, otherwise the home folder.
QString supportSaveFolder()
{
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return QFileInfo(documents).isDir() ? documents : QDir::homePath();
}
} // namespace

// The two custom controls are registered before the layout is loaded, so the loader can build them
// when it meets their names.
SupportRequestController *SupportRequestController::viewControllerItself()
{
    LayoutLoader::registerControl(QStringLiteral("SupportDescriptionEdit"),
                                  [](QWidget *parent) { return new SupportDescriptionEdit(parent); });
    LayoutLoader::registerControl(QStringLiteral("AttachmentPictureView"),
                                  [](QWidget *parent) { return new AttachmentPictureView(parent); });
    return fromLayout<SupportRequestController>();
}

void SupportRequestController::viewDidLoad()
{
    // The sender is made before anything can call sendRequest, because submit uses it without a
    // check.
    m_sender = new SupportRequestSender(this);
    connect(m_sender, &SupportRequestSender::finished, this, &SupportRequestController::showSendOutcome);
    wireOutlets();
    setTexts();
    // The description step stays hidden until the fields have been passed.
    if (m_descriptionView)
        m_descriptionView->hide();
    installKeyboardDismissTap();
}

void SupportRequestController::wireOutlets()
{
    m_titleLabel = outlet<QLabel>(QStringLiteral("titleLabel"));
    m_textfieldStackview = outlet(QStringLiteral("textfieldStackview"));
    m_textFieldName = outlet<QLineEdit>(QStringLiteral("textFieldName"));
    m_textfieldEmail = outlet<QLineEdit>(QStringLiteral("textfieldEmail"));
    m_textfieldSubject = outlet<QLineEdit>(QStringLiteral("textfieldSubject"));
    m_descriptionView = outlet(QStringLiteral("descriptionView"));
    m_descriptionTextView = outlet<SupportDescriptionEdit>(QStringLiteral("descriptionTextView"));
    m_attachmentImageView = outlet<AttachmentPictureView>(QStringLiteral("attachmentImageView"));
    m_addImageButton = outlet<StoryButton>(QStringLiteral("addImageButton"));
    m_sendButton = outlet<StoryButton>(QStringLiteral("sendButton"));
    m_cancelButton = outlet<StoryButton>(QStringLiteral("cancelButton"));

    // Return in the name or subject field acts as Next; in the e-mail field it only moves focus to
    // the subject.
    if (m_textFieldName)
        connect(m_textFieldName, &QLineEdit::returnPressed, this, &SupportRequestController::sendRequest);
    if (m_textfieldSubject)
        connect(m_textfieldSubject, &QLineEdit::returnPressed, this, &SupportRequestController::sendRequest);
    if (m_textfieldEmail && m_textfieldSubject) {
        connect(m_textfieldEmail, &QLineEdit::returnPressed, m_textfieldSubject,
                [this] { m_textfieldSubject->setFocus(Qt::TabFocusReason); });
    }
}

void SupportRequestController::setTexts()
{
    if (m_titleLabel) {
        m_titleLabel->setText(tr("Support & Feedback"));
        m_titleLabel->setAccessibleName(m_titleLabel->text());
    }
    // Each field's placeholder also serves as its spoken name; a field missing from the layout is
    // skipped.
    const std::pair<QLineEdit *, QString> fields[] = {
        {m_textFieldName, tr("Name")},
        {m_textfieldEmail, tr("E-mail")},
        {m_textfieldSubject, tr("Subject")},
    };
    for (const auto &[field, title] : fields) {
        if (!field)
            continue;
        field->setPlaceholderText(title);
        field->setAccessibleName(title);
    }
    if (m_textfieldEmail)
        m_textfieldEmail->setInputMethodHints(Qt::ImhEmailCharactersOnly);
    if (m_descriptionTextView) {
        m_descriptionTextView->setFont(StyledFont::font(QStringLiteral("Lato-Regular"), 18));
        m_descriptionTextView->setPlaceholderText(tr("Please describe your issue or feedback"));
        m_descriptionTextView->setAccessibleName(tr("Description"));
    }
    if (m_attachmentImageView)
        m_attachmentImageView->setAccessibleName(tr("Picture to send"));
    wireTitledButton(m_cancelButton, tr("Cancel"), &SupportRequestController::cancelPressed);
    wireTitledButton(m_sendButton, tr("Next"), &SupportRequestController::sendRequest);
    wireTitledButton(m_addImageButton, tr("Add a Picture"), &SupportRequestController::addImage);
}

void SupportRequestController::focusFirstControl()
{
    // On the second step the description takes focus, on the first the name field; when that one
    // is missing, the base class chooses.
    QWidget *first = m_onDescriptionStep ? static_cast<QWidget *>(m_descriptionTextView) : m_textFieldName;
    if (first)
        first->setFocus(Qt::OtherFocusReason);
    else
        StoryViewController::focusFirstControl();
}

bool SupportRequestController::savesInsteadOfSending() const
{
    // Without a configured client the form saves a file instead of sending.
    return !SupportConfig::shared().client();
}

bool SupportRequestController::isBusy() const
{
    // Busy while a send is in flight or the save dialog is open; Next and Cancel are ignored then,
    // so one request is not sent or saved twice.
    return (m_sender && m_sender->isSending()) || m_saveDialog;
}

void SupportRequestController::sendRequest()
{
    if (isBusy())
        return;
    // The first press of Next only moves to the description step.
    if (!m_onDescriptionStep) {
        showDescriptionStep();
        return;
    }
    if (!hasDescription()) {
        StoryAlertController::presentMessage(this, tr("Sorry"), tr("Please describe your issue or feedback"),
                                             tr("Okay"));
        return;
    }
    // The content is read from the controls at this moment.
    if (savesInsteadOfSending())
        chooseFileAndSave(content());
    else
        submit(content());
}

// The description fades in where the fields were.
void SupportRequestController::showDescriptionStep()
{
    // Set before anything else, so the next press of Next sends or saves even when the views for
    // the fade are missing.
    m_onDescriptionStep = true;
    if (m_sendButton) {
        // The button names what the last step will do: Send with a client, Save… without one.
        const QString title = savesInsteadOfSending() ? tr("Save…") : tr("Send");
        m_sendButton->setText(title);
        m_sendButton->setAccessibleName(title);
    }
    if (!m_textfieldStackview || !m_descriptionView)
        return;
    // The fields go at once: faded out inside the scaled window, they leave
    // traces of themselves beside where they were.
    m_textfieldStackview->hide();
    m_descriptionView->show();
    ViewAnimations::fade(m_descriptionView, 0, 1, kSupportStepFadeMs);
    focusFirstControl();
}

bool SupportRequestController::hasDescription() const
{
    if (!m_descriptionTextView)
        return false;
    const QString text = m_descriptionTextView->toPlainText().trimmed();
    // Text equal to the placeholder after trimming counts as no description.
    return !text.isEmpty() && text != m_descriptionTextView->placeholderText();
}

SupportRequestContent SupportRequestController::content() const
{
    SupportRequestContent content;
    const auto textOf = [](const QLineEdit *field) { return field ? field->text() : QString(); };
    content.name = textOf(m_textFieldName);
    content.email = textOf(m_textfieldEmail);
    content.subject = textOf(m_textfieldSubject);
    content.description = m_descriptionTextView ? m_descriptionTextView->toPlainText() : QString();
    content.picture = m_attachmentImageView ? m_attachmentImageView->picture() : QImage();
    return content;
}

void SupportRequestController::submit(const SupportRequestContent &content)
{
    // When send returns false, no overlay is shown and nothing else happens here.
    if (!m_sender->send(SupportConfig::shared().client(), content))
        return;
    m_overlay = StoryProgressOverlay::showOver(this, tr("Sending…"));
}

void SupportRequestController::showSendOutcome(const SupportRequestSender::Outcome &outcome)
{
    // Picture preparation uses the same overlay pointer, so this dismisses whichever overlay is
    // showing.
    if (m_overlay)
        m_overlay->dismiss();
    if (!outcome.succeeded()) {
        // Everything typed stays, to be sent again.
        StoryAlertController::presentMessage(this, tr("Failed to submit ticket"),
                                             supportFailureMessage(outcome.failure), tr("Okay"));
        return;
    }
    QString message = tr("We'll be in touch as soon as possible.");
    // A ticket whose picture was lost still counts as sent, with a note added.
    if (outcome.pictureLost)
        message += QLatin1Char(' ') + tr("Your picture could not be sent with it.");
    closeWithMessage(tr("Thank you!"), message);
}

void SupportRequestController::closeWithMessage(const QString &title, const QString &message)
{
    auto *alert = StoryAlertController::alertControllerWithTitle(title, message, StoryAlertController::Style::Alert);
    // The form may be gone by the time Dismiss is tapped, so the action checks the guarded pointer
    // first.
    QPointer<SupportRequestController> form = this;
    alert->addAction(tr("Dismiss"), StoryAlertController::ActionStyle::Default, [form] {
        if (form)
            form->dismissViewController();
    });
    alert->presentFrom(this);
}

void SupportRequestController::chooseFileAndSave(const SupportRequestContent &content)
{
    // Qt's own dialog, opened without a nested event loop, on the desktop.
    auto *dialog = new QFileDialog(DesktopWindow::of(this), tr("Save the support request"), supportSaveFolder());
    dialog->setObjectName(QStringLiteral("supportSaveDialog"));
    dialog->setAccessibleName(tr("Save the support request"));
    dialog->setAcceptMode(QFileDialog::AcceptSave);
    dialog->setFileMode(QFileDialog::AnyFile);
    dialog->setOption(QFileDialog::DontUseNativeDialog);
    dialog->setNameFilter(tr("Text files (*.txt)"));
    dialog->setDefaultSuffix(QStringLiteral("txt"));
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->selectFile(tr("Support request") + QStringLiteral(".txt"));
    // The dialog is gone for the form once answered, though deleted later.
    connect(dialog, &QDialog::finished, this, [this] { m_saveDialog = nullptr; });
    // The content is captured by value, so the file holds what the form showed when Save was
    // pressed, not later edits.
    connect(dialog, &QFileDialog::fileSelected, this, [this, content](const QString &path) { saveTo(path, content); });
    // Set before open, so isBusy is true from this point on.
    m_saveDialog = dialog;
    dialog->open();
}

void SupportRequestController::saveTo(const QString &path, const SupportRequestContent &content)
{
    QString reason;
    if (!SupportRequestFile::save(path, content, &reason)) {
        StoryAlertController::presentMessage(this, tr("The request could not be saved"), reason, tr("Okay"));
        return;
    }
    // The message names the files as SupportRequestFile derives them from the chosen path.
    const QString textName = QFileInfo(SupportRequestFile::textPathFor(path)).fileName();
    QString message = tr("Your request is saved as \"%1\".").arg(textName);
    if (content.hasPicture()) {
        const QString pictureName = QFileInfo(SupportRequestFile::picturePathFor(path)).fileName();
        message = tr("Your request is saved as \"%1\", its picture as \"%2\".").arg(textName, pictureName);
    }
    closeWithMessage(tr("Saved"), message);
}

void SupportRequestController::addImage()
{
    // A dialog of its own on the desktop: inside the scaled screen it is drawn black.
    pictureSource()->chooseFromFiles(DesktopWindow::of(this));
}

PictureSource *SupportRequestController::pictureSource()
{
    // Made once and reused, so its signal connections are made only once.
    if (m_pictureSource)
        return m_pictureSource;
    m_pictureSource = new PictureSource(PictureSource::Use::Page, this);
    // Preparing shows the shared overlay. Both picked and failed dismiss it and emit
    // pictureProcessed.
    connect(m_pictureSource, &PictureSource::preparing, this,
            [this] { m_overlay = StoryProgressOverlay::showOver(this, tr("Please wait...")); });
    connect(m_pictureSource, &PictureSource::picturePicked, this, [this](const QImage &picture) {
        endPreparing();
        setAttachment(picture);
        Q_EMIT pictureProcessed();
    });
    connect(m_pictureSource, &PictureSource::failed, this, [this](const QString &reason) {
        endPreparing();
        StoryAlertController::presentMessage(this, tr("This picture cannot be used"), reason, tr("OK"));
        Q_EMIT pictureProcessed();
    });
    return m_pictureSource;
}

void SupportRequestController::endPreparing()
{
    if (m_overlay)
        m_overlay->dismiss();
}

void SupportRequestController::setAttachment(const QImage &picture)
{
    if (m_attachmentImageView)
        m_attachmentImageView->setPicture(picture);
    if (m_addImageButton) {
        // A null picture brings back the button's first title.
        const QString title = picture.isNull() ? tr("Add a Picture") : tr("Change Picture");
        m_addImageButton->setText(title);
        m_addImageButton->setAccessibleName(title);
    }
}

void SupportRequestController::cancelPressed()
{
    // Cancel waits while a send or save is in progress.
    if (isBusy())
        return;
    dismissViewController();
}
