/*
 * Builds the credits sheet. viewDidLoad labels the title and the Done button, then fills the text
 * browser through fillCredits, which loads the resources' credits Markdown and appends every font
 * licence text file. The browser does not follow links itself: a clicked link goes through the
 * settings' address check, then the adult gate.
 */
#include "grownup/CreditsViewController.h"

#include "grownup/ExternalLink.h"
#include "grownup/ServiceSettings.h"
#include "shell/Resources.h"
#include "shell/StyledFont.h"

#include <QAbstractButton>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QTextBlockFormat>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTextDocument>

namespace {

// A missing or unreadable file gives an empty string, so its section shows no text instead of
// failing.
QString creditsFileText(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll());
}

} // namespace

CreditsViewController *CreditsViewController::viewControllerItself()
{
    return StoryViewController::fromLayout<CreditsViewController>();
}

void CreditsViewController::fillCredits(QTextDocument *document)
{
    const QString folder = Resources::folder();
    // setMarkdown replaces the whole document, so the licences can only be appended after it.
    document->setMarkdown(creditsFileText(folder + QStringLiteral("/CREDITS.md")));
    QTextCursor cursor(document);
    cursor.movePosition(QTextCursor::End);
    const QDir licences(folder + QStringLiteral("/fonts/licenses"));
    // Licences are listed in file-name order; the heading below is added only when at least one
    // exists.
    const QStringList files = licences.entryList({QStringLiteral("*.txt")}, QDir::Files, QDir::Name);
    if (!files.isEmpty())
        cursor.insertHtml(QStringLiteral("<h1>%1</h1>").arg(tr("Font licences").toHtmlEscaped()));
    // A licence keeps its own line breaks; long lines still wrap.
    for (const QString &name : files)
        cursor.insertHtml(QStringLiteral("<h2>%1</h2><p style=\"white-space: pre-wrap\">%2</p>")
                              .arg(QFileInfo(name).completeBaseName().toHtmlEscaped(),
                                   creditsFileText(licences.filePath(name)).toHtmlEscaped()));
    // Every block, from the Markdown and the inserted HTML alike, gets the same leading alignment.
    cursor.select(QTextCursor::Document);
    QTextBlockFormat leading;
    leading.setAlignment(Qt::AlignLeading);
    cursor.mergeBlockFormat(leading);
}

void CreditsViewController::viewDidLoad()
{
    StoryPopupViewController::viewDidLoad();
    if (auto *title = outlet<QLabel>(QStringLiteral("titleLabel")))
        title->setText(tr("Credits and Licences"));
    if (auto *done = outlet<QAbstractButton>(QStringLiteral("doneButton"))) {
        done->setText(tr("Done"));
        done->setAccessibleName(tr("Close the credits"));
        connect(done, &QAbstractButton::clicked, this, &CreditsViewController::closePopup);
    }
    auto *text = outlet<QTextBrowser>(QStringLiteral("creditsText"));
    if (!text)
        return;
    text->setAccessibleName(tr("Credits and Licences"));
    // Clicks are handled by the anchorClicked connection below, so the browser never navigates
    // away from the credits.
    text->setOpenLinks(false);
    text->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    text->document()->setDefaultFont(StyledFont::font(QStringLiteral("Lato-Regular"), text->font().pointSizeF()));
    fillCredits(text->document());
    // Moves the cursor back to the start so the view opens at the top, not at the last licence.
    text->moveCursor(QTextCursor::Start);
    connect(text, &QTextBrowser::anchorClicked, this, [this](const QUrl &link) {
        ExternalLink::openBehindGate(this, ServiceSettings::acceptedAddress(link.toString()));
    });
}
