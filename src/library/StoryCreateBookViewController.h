#pragma once

#include "shell/StoryPopupViewController.h"
#include "store/CoverColor.h"

#include <QString>

#include <memory>
#include <optional>

class ColorButton;
class QLabel;
class QLineEdit;
class StoryBook;
class StoryButton;

// The book editor: a title and one of the ten cover colours for a new book
// ("Create") or an existing one ("Update"). It reports the result to the
// screen that presented it, which writes it; a title that is empty after
// trimming is refused.
class StoryCreateBookViewController : public StoryPopupViewController
{
    Q_OBJECT
public:
    static StoryCreateBookViewController *viewControllerItself();

    // Set before showing, for an edit.
    void setBook(const std::shared_ptr<StoryBook> &book);
    const std::shared_ptr<StoryBook> &book() const { return m_book; }
    std::optional<CoverColor> coverColor() const { return m_coverColor; }

    QLineEdit *titleField() const { return m_tfName; }
    StoryButton *createButton() const { return m_createButton; }
    StoryButton *cancelButton() const { return m_cancelButton; }
    StoryButton *exportButton() const { return m_exportButton; }
    // The swatch of a cover colour (1 to 10), or null.
    ColorButton *swatch(int color) const;

    void actionChooseColorWithSender(ColorButton *sender);
    void actionCreate();
    void actionCancel();

Q_SIGNALS:
    // "Export book package…" (phone layout, an existing book): the library
    // saves the book's package; the panel has closed.
    void packageExportRequested(const std::shared_ptr<StoryBook> &book);
    // "Create" on a new book.
    void bookCreated(const QString &title, CoverColor color);
    // "Update" on the book set with setBook().
    void bookUpdated(const std::shared_ptr<StoryBook> &book, const QString &title, CoverColor color);

protected:
    void viewDidLoad() override;

private:
    void showBook();
    void markSwatches();
    void showExportButton(bool editing);

    std::shared_ptr<StoryBook> m_book;
    std::optional<CoverColor> m_coverColor;
    QLineEdit *m_tfName = nullptr;
    QLabel *m_bookCoverLabel = nullptr;
    StoryButton *m_cancelButton = nullptr;
    StoryButton *m_createButton = nullptr;
    StoryButton *m_exportButton = nullptr;
    QWidget *m_contentView = nullptr;
    QRect m_contentWithExport;
};
