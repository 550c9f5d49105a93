#pragma once

#include "editor/EditorSession.h"
#include "editor/TextColor.h"
#include "shell/StoryPopupViewController.h"
#include "store/StoryPage.h"

#include <QPointer>
#include <QStringList>

#include <optional>

class ColorButton;
class LimitedTextView;
class QLabel;
class QListView;
class QStandardItemModel;
class StoryButton;

// The text tool: a text, one of ten colours and one of 55 fonts, placed on
// the session's current page as a text item on "Done". Given an item to
// edit, it opens with the item's text, colour and font, and "Done" puts the
// new rendering in the item's place, with its transform and file name.
// "Cancel" changes nothing. The last font placed is remembered across
// launches (Preferences::sessionFont).
class StoryAddTextViewController : public StoryPopupViewController
{
    Q_OBJECT
public:
    static constexpr int tabletTextPoints = 36;
    static constexpr int phoneTextPoints = 16;
    static constexpr int fontRowPoints = 18;
    static constexpr int fontRowHeight = 48;
    static inline const QString defaultFontName = QStringLiteral("Montserrat");

    static StoryAddTextViewController *viewControllerItself();
    // The fonts offered, in the picker's order.
    static const QStringList &fontNames();

    // The session whose current page takes the text (the tool's delegate).
    void setSession(EditorSession *session) { m_session = session; }
    // The text item to edit; none for a new text.
    void setTextStoryImage(StoryImage *item);
    StoryImage *textStoryImage() const { return m_textStoryImage; }

    std::optional<textColor> textColorId() const { return m_textColorId; }
    const QString &fontName() const { return m_fontName; }
    bool pushedUp() const { return m_pushedUp; }

    LimitedTextView *textView() const { return m_textView; }
    QListView *fontPickerView() const { return m_fontPickerView; }
    StoryButton *doneButton() const { return m_doneButton; }
    StoryButton *cancelButton() const { return m_cancelButton; }
    ColorButton *swatch(int tag) const;
    // The text field's border as shown now.
    QColor borderColor() const { return m_borderColor; }
    int borderWidth() const { return m_borderWidth; }

    void actionChooseColor(int tag);
    void actionCancel();
    void actionDone();

    // The text field takes the keys as the panel opens.
    void focusFirstControl() override;

protected:
    void viewDidLoad() override;

private:
    void setTexts();
    void fillFontPicker();
    void connectControls();
    // Opening: the item's text, colour and font, or a new text's.
    void showTextToEdit();
    void selectFontRow(const QString &name);
    void chooseFontRow(int row);
    void applyFont();
    void setBorder(const QColor &color, int width);
    void refuseInsert();
    void lowerBorderAfterDelete();
    void setPushedUp(bool pushedUp);
    QColor selectedColor() const;
    void placeText();

    QPointer<EditorSession> m_session;
    QPointer<StoryImage> m_textStoryImage;
    std::optional<textColor> m_textColorId;
    QString m_fontName;
    bool m_pushedUp = false;
    QColor m_borderColor;
    int m_borderWidth = 0;

    QLabel *m_addEditTextLabel = nullptr;
    QLabel *m_textColorLabel = nullptr;
    QLabel *m_fontLabel = nullptr;
    LimitedTextView *m_textView = nullptr;
    QListView *m_fontPickerView = nullptr;
    QStandardItemModel *m_fontList = nullptr;
    StoryButton *m_cancelButton = nullptr;
    StoryButton *m_doneButton = nullptr;
};
