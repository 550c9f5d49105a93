#include "library/AuthorsViewController.h"

#include "library/StoryBookCell.h"
#include "library/StoryLibraryViewController.h"
#include "platform/DeviceProfile.h"
#include "shell/StoryAlertController.h"
#include "shell/StoryButton.h"
#include "shell/StoryUtils.h"
#include "store/BookPackage.h"
#include "store/StoryBook.h"
#include "store/StoryDataManager.h"
#include "store/StoryUser.h"

#include <QGridLayout>
#include <QLabel>
#include <QScrollArea>
#include <QScroller>

namespace {
const QColor kDoneBlue(52, 152, 219);
const QColor kCancelGrey(149, 165, 166);
} // namespace

AuthorsViewController *AuthorsViewController::viewControllerItself()
{
    return fromLayout<AuthorsViewController>();
}

AuthorsViewController::~AuthorsViewController()
{
    // The scroller's gesture recognizer is freed only by ungrabbing.
    if (m_grid)
        QScroller::ungrabGesture(m_grid->viewport());
}

void AuthorsViewController::setPopupPresentingViewController(StoryLibraryViewController *library)
{
    m_library = library;
}

void AuthorsViewController::viewDidLoad()
{
    m_containerView = outlet(QStringLiteral("containerView"));
    setContentView(m_containerView);
    m_titleLabel = outlet<QLabel>(QStringLiteral("titleLabel"));
    m_detailLabel = outlet<QLabel>(QStringLiteral("detailLabel"));
    if (m_titleLabel)
        m_titleLabel->setText(tr("Pick an Author"));
    if (m_detailLabel) {
        m_detailLabel->setText(tr("Please create at least one author to import your book."));
        m_detailLabel->setWordWrap(true);
    }
    m_doneButton = outlet<StoryButton>(QStringLiteral("doneButton"));
    if (m_doneButton)
        connect(m_doneButton, &QAbstractButton::clicked, this, &AuthorsViewController::onDone);
}

void AuthorsViewController::showEvent(QShowEvent *event)
{
    StoryPopupViewController::showEvent(event);
    reloadUsers();
}

QSize AuthorsViewController::cellSize() const
{
    const int width = m_containerView ? m_containerView->width() : int(StoryUtils::screenWidth());
    if (DeviceProfile::current().isTablet())
        return {width / 4 - 8, 244};
    const int columns = StoryUtils::screenWidth() < 568 ? 2 : 3;
    return {width / columns - 20, 190};
}

void AuthorsViewController::reloadUsers()
{
    const auto &root = StoryDataManager::sharedStoryDataManager();
    root->loadUsers();
    m_users = root->users();
    const bool moving = m_bookAction == BookAction::Move;
    if (moving)
        leaveOutTheBooksAuthor();
    if (m_titleLabel) {
        const QString none = moving ? tr("No Other Authors") : tr("No Authors");
        m_titleLabel->setText(m_users.isEmpty() ? none : tr("Pick an Author"));
    }
    if (m_detailLabel) {
        m_detailLabel->setText(moving ? tr("Please create another author to move this book to.")
                                      : tr("Please create at least one author to import your book."));
        m_detailLabel->setVisible(m_users.isEmpty());
    }
    if (m_doneButton) {
        // Until an author is picked nothing has been done: closing cancels.
        const bool pending = m_bookAction != BookAction::None && !m_users.isEmpty();
        m_doneButton->setText(pending ? tr("Cancel") : tr("Done"));
        m_doneButton->setAccessibleName(m_doneButton->text());
        m_doneButton->setButtonColor(pending ? kCancelGrey : kDoneBlue);
    }
    if (!m_containerView)
        return;
    if (!m_grid) {
        m_grid = new QScrollArea(m_containerView);
        m_grid->setObjectName(QStringLiteral("collectionView"));
        m_grid->setAccessibleName(tr("Authors"));
        m_grid->setFrameShape(QFrame::NoFrame);
        m_grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        m_grid->setStyleSheet(QStringLiteral("QScrollArea, QScrollArea > QWidget > QWidget { background: transparent; }"));
        QScroller::grabGesture(m_grid->viewport(), QScroller::TouchGesture);
        const int top = m_titleLabel ? m_titleLabel->geometry().bottom() + 8 : 0;
        const int bottom = m_containerView->height() - 70;
        m_grid->setGeometry(0, top, m_containerView->width(), bottom - top);
    }
    auto *content = new QWidget;
    auto *layout = new QGridLayout(content);
    layout->setContentsMargins(20, 0, 0, 0);
    layout->setSpacing(8);
    const QSize size = cellSize();
    const int columns = qMax(1, (m_containerView->width() - 20) / (size.width() + 8));
    m_cells.clear();
    for (int i = 0; i < m_users.size(); ++i) {
        auto *cell = new StoryBookCell(content);
        cell->setFixedSize(size);
        cell->setCurrentStoryUser(m_users[i]);
        connect(cell, &QAbstractButton::clicked, this, [this, cell] { onAuthorClicked(cell->currentStoryUser()); });
        layout->addWidget(cell, i / columns, i % columns, Qt::AlignLeft | Qt::AlignTop);
        m_cells.append(cell);
    }
    layout->setRowStretch(int((m_users.size() + columns - 1) / columns), 1);
    layout->setColumnStretch(columns, 1);
    m_grid->setWidget(content);
    m_grid->setVisible(!m_users.isEmpty());
}

// A book cannot move to the author it already belongs to.
void AuthorsViewController::leaveOutTheBooksAuthor()
{
    const StoryUser *owner = m_selectedBook ? m_selectedBook->user() : nullptr;
    if (!owner)
        return;
    const QString ownerId = owner->_id();
    m_users.removeIf([&ownerId](const std::shared_ptr<StoryUser> &user) { return user->_id() == ownerId; });
}

void AuthorsViewController::onDone()
{
    closePopup();
}

void AuthorsViewController::onAuthorClicked(const std::shared_ptr<StoryUser> &author)
{
    if (!author || m_acting || isClosing())
        return;
    m_acting = true;
    author->loadBooks();
    switch (m_bookAction) {
    case BookAction::Import:
        importPackage(*author);
        break;
    case BookAction::Copy:
    case BookAction::Move:
        askToCopyOrMove(author);
        break;
    default:
        closePopup();
        break;
    }
}

void AuthorsViewController::askToCopyOrMove(const std::shared_ptr<StoryUser> &author)
{
    if (!m_selectedBook) {
        closePopup();
        return;
    }
    const bool copying = m_bookAction == BookAction::Copy;
    const QString title = m_selectedBook->title();
    const QString question = copying ? tr("Copy \"%1\" to %2?").arg(title, author->name())
                                     : tr("Move \"%1\" to %2?").arg(title, author->name());
    auto *alert = StoryAlertController::alertControllerWithTitle(question, QString(), StoryAlertController::Style::Alert);
    QPointer<AuthorsViewController> self(this);
    alert->addAction(copying ? tr("Copy") : tr("Move"), StoryAlertController::ActionStyle::Default, [self, author] {
        if (self)
            self->copyOrMove(*author);
    });
    alert->addAction(tr("Cancel"), StoryAlertController::ActionStyle::Cancel, [self] {
        if (self)
            self->m_acting = false;
    });
    alert->presentFrom(this);
}

void AuthorsViewController::copyOrMove(StoryUser &author)
{
    StoryUser *source = m_selectedBook ? m_selectedBook->user() : nullptr;
    if (!source) {
        closePopup();
        return;
    }
    const bool copying = m_bookAction == BookAction::Copy;
    if (!copying && source->_id() == author._id()) {
        failed(tr("Couldn't move the book"), tr("The book already belongs to %1.").arg(author.name()));
        return;
    }
    const bool done = copying ? source->copyWithBook(m_selectedBook, &author)
                              : source->moveWithBook(m_selectedBook, &author);
    if (!done) {
        const QString reason = !author.writeError().isEmpty() ? author.writeError()
                               : !source->writeError().isEmpty() ? source->writeError()
                                                                 : tr("The book's files could not be copied.");
        failed(copying ? tr("Couldn't copy the book") : tr("Couldn't move the book"), reason);
        return;
    }
    if (m_library)
        m_library->refreshBooks();
    confirm(copying ? tr("Book Copied!") : tr("Book Moved!"));
}

void AuthorsViewController::importPackage(StoryUser &author)
{
    const BookPackage::ImportResult result = BookPackage::importInto(author, m_importedBookUrl);
    if (!result) {
        failed(tr("Couldn't import the book"), result.error);
        return;
    }
    confirm(tr("Book Imported!"));
}

void AuthorsViewController::confirm(const QString &message)
{
    // The confirmation lives in the window, so it stays over the library
    // once the picker has gone.
    showMessage(message, QString());
    closePopup();
}

void AuthorsViewController::failed(const QString &title, const QString &reason)
{
    m_acting = false;
    showMessage(title, reason);
}

void AuthorsViewController::showMessage(const QString &title, const QString &message)
{
    auto *alert = StoryAlertController::alertControllerWithTitle(title, message, StoryAlertController::Style::Alert);
    alert->addAction(tr("OK"), StoryAlertController::ActionStyle::Default);
    alert->presentFrom(this);
}
