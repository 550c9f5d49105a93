/*
 * Runs the popup in which text for a page is written or edited. It picks up its controls from the
 * layout and fills a font list whose rows are drawn in their own fonts. It ties the swatches,
 * buttons and text box to handlers, then opens with the edited item or with defaults. The chosen
 * colour and font live in m_textColorId and m_fontName. The box's border shows the colour: wide
 * and red when text is refused, thin while editing. Done removes an edited item and, unless the
 * text is blank, adds a new picture of it, saving font and colour.
 */
#include "editor/StoryAddTextViewController.h"

#include "canvas/PictureHelpers.h"
#include "editor/EditorSession.h"
#include "editor/LimitedTextView.h"
#include "platform/DeviceProfile.h"
#include "platform/Uuid.h"
#include "shell/ColorButton.h"
#include "shell/Preferences.h"
#include "shell/StoryButton.h"
#include "shell/StyledFont.h"
#include "store/PageDisplay.h"
#include "store/StoryImage.h"
#include "store/StoryPage.h"

#include <QFileInfo>
#include <QLabel>
#include <QListView>
#include <QScrollBar>
#include <QStandardItemModel>

namespace {
constexpr int kTextViewCornerRadius = 10;
constexpr int kEditingBorderWidth = 1;
constexpr int kLimitBorderWidth = 4;

// The swatches' names, tag 1 first.
QString swatchName(int tag)
{
    // QT_TRANSLATE_NOOP only marks the strings for translation under this class's context; tr at
    // the return translates them on each call. The order must follow the tags from TEXT_RED up,
    // and the static_assert below checks only the count.
    static const char *const names[] = {
        QT_TRANSLATE_NOOP("StoryAddTextViewController", "Red"),
        QT_TRANSLATE_NOOP("StoryAddTextViewController", "Orange"),
        QT_TRANSLATE_NOOP("StoryAddTextViewController", "Yellow"),
        QT_TRANSLATE_NOOP("StoryAddTextViewController", "Magenta"),
        QT_TRANSLATE_NOOP("StoryAddTextViewController", "Dark blue"),
        QT_TRANSLATE_NOOP("StoryAddTextViewController", "Light blue"),
        QT_TRANSLATE_NOOP("StoryAddTextViewController", "Dark green"),
        QT_TRANSLATE_NOOP("StoryAddTextViewController", "Light green"),
        QT_TRANSLATE_NOOP("StoryAddTextViewController", "White"),
        QT_TRANSLATE_NOOP("StoryAddTextViewController", "Grey"),
    };
    static_assert(std::size(names) == TEXT_COUNT - TEXT_RED);
    // tag must lie in [TEXT_RED, TEXT_COUNT); the loop in connectControls passes exactly that
    // range.
    return StoryAddTextViewController::tr(names[tag - TEXT_RED]);
}

int textPoints()
{
    return DeviceProfile::current().isTablet() ? StoryAddTextViewController::tabletTextPoints
                                               : StoryAddTextViewController::phoneTextPoints;
}

// A light band marks the chosen font; the names stay black, as on a wheel.
const QString kFontPickerStyle = QStringLiteral(
    "QListView { background: white; border: 1px solid #d3d3d3; border-radius: 8px; outline: none; }"
    "QListView::item { color: black; }"
    "QListView::item:selected { background: #d6eaf8; color: black; border-top: 1px solid #9cc9ea;"
    " border-bottom: 1px solid #9cc9ea; }"
    "QScrollBar:vertical { width: 6px; background: transparent; margin: 4px 1px; }"
    "QScrollBar::handle:vertical { background: #c0c0c0; border-radius: 2px; min-height: 24px; }"
    "QScrollBar::add-line:vertical, QScrollBar::sub-line:vertical { height: 0; }"
    "QScrollBar::add-page:vertical, QScrollBar::sub-page:vertical { background: none; }");

// name(HexArgb) gives #AARRGGBB, so a translucent colour keeps its alpha. Red at width 4 gives
// "border: 4px solid #ffff0000"; a width of 0 draws no border.
QString textViewStyle(const QColor &border, int width)
{
    return QStringLiteral("LimitedTextView { background: white; border: %1px solid %2; border-radius: %3px; }")
        .arg(width)
        .arg(border.name(QColor::HexArgb))
        .arg(kTextViewCornerRadius);
}
} // namespace

StoryAddTextViewController *StoryAddTextViewController::viewControllerItself()
{
    // LimitedTextView is registered before fromLayout reads the layout, whose textView outlet
    // viewDidLoad fetches as a LimitedTextView.
    LimitedTextView::registerWithLayouts();
    return fromLayout<StoryAddTextViewController>();
}

const QStringList &StoryAddTextViewController::fontNames()
{
    // The order here is the picker's row order; rows map back to names by position in
    // chooseFontRow and selectFontRow, and the names go to StyledFont as they stand.
    static const QStringList names = {
        QStringLiteral("AcademyEngravedLetPlain"), QStringLiteral("AmericanTypewriter-Bold"),
        QStringLiteral("AmericanTypewriter-CondensedBold"), QStringLiteral("AppleSDGothicNeo-Bold"),
        QStringLiteral("Arial-BoldMT"), QStringLiteral("ArialRoundedMTBold"), QStringLiteral("Avenir-Book"),
        QStringLiteral("Avenir-Black"), QStringLiteral("AvenirNext-Bold"), QStringLiteral("AVenirNextCondensed-Bold"),
        QStringLiteral("Baskerville-Bold"), QStringLiteral("Baskerville-SemiBoldItalic"),
        QStringLiteral("BodoniSvtyTwoITCTT-Bold"), QStringLiteral("BodoniSvtyTwoSCITCTT-Book"),
        QStringLiteral("BradleyHandITCTT-Bold"), QStringLiteral("Butterfly Kids"), QStringLiteral("ChalkboardSE-Bold"),
        QStringLiteral("Chalkduster"), QStringLiteral("Cochin-BoldItalic"), QStringLiteral("Copperplate-Bold"),
        QStringLiteral("Courier-Bold"), QStringLiteral("Covered By Your Grace"), QStringLiteral("DINCondensed-Bold"),
        QStringLiteral("Didot-Bold"), QStringLiteral("Futura-CondensedExtraBold"), QStringLiteral("Futura-Medium"),
        QStringLiteral("Georgia-Bold"), QStringLiteral("GillSans-UltraBold"), QStringLiteral("Gorditas"),
        QStringLiteral("Helvetica"), QStringLiteral("Helvetica-Bold"), QStringLiteral("Helvetica-BoldOblique"),
        QStringLiteral("HoeflerText-Black"), QStringLiteral("IowanOldStyle-Bold"), QStringLiteral("KG Already Home"),
        QStringLiteral("KG Melonheadz"), QStringLiteral("KG Only*Hope"), QStringLiteral("KG Primary Whimsy"),
        QStringLiteral("Lato-Regular"), QStringLiteral("Lato-Bold"), QStringLiteral("Menlo-Bold"),
        QStringLiteral("Menlo-BoldItalic"), QStringLiteral("MarkerFelt-Thin"), QStringLiteral("MarkerFelt-Wide"),
        QStringLiteral("Montserrat"), QStringLiteral("Noteworthy-Bold"), QStringLiteral("OlivesBold"),
        QStringLiteral("Papyrus"), QStringLiteral("PartyLetPlain"), QStringLiteral("SavoyeLetPlain"),
        QStringLiteral("SnellRoundhand-Black"), QStringLiteral("TimesNewRomanPSMT"), QStringLiteral("TrebuchetMS"),
        QStringLiteral("Verdana-Bold"), QStringLiteral("Zapfino"),
    };
    return names;
}

void StoryAddTextViewController::viewDidLoad()
{
    // Outlets may come back null, and the steps below check the ones they use. setModel gives the
    // picker a new selection model, so connectControls must follow fillFontPicker. showTextToEdit
    // runs last, once there are rows and swatches to select.
    StoryPopupViewController::viewDidLoad();
    m_addEditTextLabel = outlet<QLabel>(QStringLiteral("addEditTextLabel"));
    m_textColorLabel = outlet<QLabel>(QStringLiteral("textColorLabel"));
    m_fontLabel = outlet<QLabel>(QStringLiteral("fontLabel"));
    m_textView = outlet<LimitedTextView>(QStringLiteral("textView"));
    m_fontPickerView = outlet<QListView>(QStringLiteral("fontPickerView"));
    m_cancelButton = outlet<StoryButton>(QStringLiteral("cancelButton"));
    m_doneButton = outlet<StoryButton>(QStringLiteral("doneButton"));
    setTexts();
    fillFontPicker();
    connectControls();
    showTextToEdit();
}

void StoryAddTextViewController::setTexts()
{
    // Pairing each label with its text lets a missing label be skipped in one loop.
    const std::pair<QLabel *, QString> labels[] = {
        {m_addEditTextLabel, tr("Add / Edit Text")},
        {m_textColorLabel, tr("Text Colour")},
        {m_fontLabel, tr("Font")},
    };
    for (const auto &[label, text] : labels) {
        if (label)
            label->setText(text);
    }
    if (m_textView)
        m_textView->setAccessibleName(tr("Text"));
    if (m_fontPickerView)
        m_fontPickerView->setAccessibleName(tr("Font"));
}

// Each row shows its font's name in that very font.
void StoryAddTextViewController::fillFontPicker()
{
    if (!m_fontPickerView)
        return;
    // The controller, not the view, owns the model as its QObject parent.
    m_fontList = new QStandardItemModel(this);
    // The row width is the viewport's width at this moment; with uniform item sizes the view takes
    // this size for every row.
    const QSize rowSize(m_fontPickerView->viewport()->width(), fontRowHeight);
    for (const QString &name : fontNames()) {
        auto *row = new QStandardItem(name);
        row->setFont(StyledFont::font(name, fontRowPoints));
        row->setTextAlignment(Qt::AlignCenter);
        row->setSizeHint(rowSize);
        row->setEditable(false);
        row->setData(tr("Font %1").arg(name), Qt::AccessibleTextRole);
        m_fontList->appendRow(row);
    }
    m_fontPickerView->setModel(m_fontList);
    m_fontPickerView->setStyleSheet(kFontPickerStyle);
    m_fontPickerView->setUniformItemSizes(true);
    m_fontPickerView->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_fontPickerView->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    // Per-pixel scrolling with a step of a third of a row moves the list gently: a 45-pixel row
    // scrolls 15 pixels a step.
    m_fontPickerView->verticalScrollBar()->setSingleStep(fontRowHeight / 3);
    m_fontPickerView->setSelectionMode(QAbstractItemView::SingleSelection);
    m_fontPickerView->setEditTriggers(QAbstractItemView::NoEditTriggers);
}

void StoryAddTextViewController::connectControls()
{
    wireTitledButton(m_cancelButton, tr("Cancel"), &StoryAddTextViewController::actionCancel);
    wireTitledButton(m_doneButton, tr("Done"), &StoryAddTextViewController::actionDone);
    // Each swatch found by its tag gets its spoken name and a click handler for that tag; a tag
    // with no button is skipped.
    for (int tag = TEXT_RED; tag < TEXT_COUNT; ++tag) {
        if (ColorButton *button = swatch(tag)) {
            button->setAccessibleName(swatchName(tag));
            connect(button, &QAbstractButton::clicked, this, [this, tag] { actionChooseColor(tag); });
        }
    }
    if (m_fontPickerView) {
        // currentRowChanged fires for the user's choice and for setCurrentIndex in selectFontRow
        // alike, so chooseFontRow also runs when code selects a row.
        connect(m_fontPickerView->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
                [this](const QModelIndex &current) { chooseFontRow(current.row()); });
    }
    if (m_textView) {
        connect(m_textView, &LimitedTextView::insertRefused, this, &StoryAddTextViewController::refuseInsert);
        connect(m_textView, &LimitedTextView::deleted, this, &StoryAddTextViewController::lowerBorderAfterDelete);
        connect(m_textView, &LimitedTextView::editingBegan, this, [this] { setPushedUp(true); });
        connect(m_textView, &LimitedTextView::editingEnded, this, [this] { setPushedUp(false); });
    }
}

ColorButton *StoryAddTextViewController::swatch(int tag) const
{
    return ColorButton::withTag(*this, tag);
}

void StoryAddTextViewController::setTextStoryImage(StoryImage *item)
{
    m_textStoryImage = item;
    showTextToEdit();
}

// An item without a font or with a colour that has no swatch opens with the
// new text's font and colour, so a swatch is always chosen.
void StoryAddTextViewController::showTextToEdit()
{
    // The session font, or the default, is the start. An edited item puts its own font in its
    // place, or defaultFontName when it has none.
    m_fontName = Preferences::shared().sessionFont().value_or(defaultFontName);
    textColor color = TEXT_RED;
    if (m_textStoryImage) {
        if (m_textView)
            m_textView->setPlainText(m_textStoryImage->text());
        const int stored = m_textStoryImage->textColor();
        // A stored colour that is not selectable falls back to red.
        color = isSelectableTextColor(stored) ? textColor(stored) : TEXT_RED;
        const QString font = m_textStoryImage->fontName();
        m_fontName = font.isEmpty() ? defaultFontName : font;
    }
    // The colour is set first; applyFont runs after the row selection so the box shows m_fontName
    // as selectFontRow leaves it, not the selected row's font.
    actionChooseColor(color);
    selectFontRow(m_fontName);
    applyFont();
}

// A name that is not offered selects the first row and is kept as it is.
void StoryAddTextViewController::selectFontRow(const QString &name)
{
    if (!m_fontPickerView || !m_fontList)
        return;
    // name is m_fontName itself when showTextToEdit calls this, and the selection below overwrites
    // m_fontName, so the name is copied first.
    const QString kept = name;
    // indexOf gives −1 for a name not offered, which max turns into row 0.
    const int row = std::max<int>(int(fontNames().indexOf(name)), 0);
    const QModelIndex index = m_fontList->index(row, 0);
    m_fontPickerView->selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect);
    m_fontPickerView->scrollTo(index, QAbstractItemView::PositionAtCenter);
    // chooseFontRow, run by the selection, put the row's name in m_fontName; restoring the copy
    // keeps an unoffered font: "Comic" selects row 0 yet stays "Comic".
    m_fontName = kept;
}

void StoryAddTextViewController::chooseFontRow(int row)
{
    // A cleared selection reports row −1, which must not reach at().
    if (row < 0 || row >= fontNames().size())
        return;
    m_fontName = fontNames().at(row);
    applyFont();
}

void StoryAddTextViewController::applyFont()
{
    if (m_textView)
        m_textView->setFont(StyledFont::font(m_fontName, textPoints()));
}

QColor StoryAddTextViewController::selectedColor() const
{
    // With no colour chosen, or no button for it, the text is black.
    const ColorButton *button = m_textColorId ? swatch(*m_textColorId) : nullptr;
    return button ? button->color() : QColor(Qt::black);
}

void StoryAddTextViewController::actionChooseColor(int tag)
{
    // Tags outside the selectable colours leave the current choice as it is.
    if (!isSelectableTextColor(tag))
        return;
    m_textColorId = textColor(tag);
    for (int other = TEXT_RED; other < TEXT_COUNT; ++other) {
        if (ColorButton *button = swatch(other))
            button->setCheckmarked(other == tag);
    }
    const QColor color = selectedColor();
    if (m_textView) {
        QPalette palette = m_textView->palette();
        palette.setColor(QPalette::Text, color);
        m_textView->setPalette(palette);
    }
    // The border keeps its current width in the new colour; if the text is already over its limit,
    // the wide red border is put back at once.
    setBorder(color, m_borderWidth);
    if (m_textView && m_textView->isOverLimit())
        setBorder(Qt::red, kLimitBorderWidth);
}

void StoryAddTextViewController::setBorder(const QColor &color, int width)
{
    m_borderColor = color;
    m_borderWidth = width;
    if (!m_textView)
        return;
    // The style sheet draws the border; the palette keeps the text colour.
    const QPalette palette = m_textView->palette();
    m_textView->setStyleSheet(textViewStyle(color, width));
    m_textView->setPalette(palette);
}

void StoryAddTextViewController::refuseInsert()
{
    setBorder(Qt::red, kLimitBorderWidth);
}

void StoryAddTextViewController::lowerBorderAfterDelete()
{
    // After a deletion the border takes the chosen colour with no width, until editing next begins
    // or ends.
    setBorder(selectedColor(), 0);
}

void StoryAddTextViewController::setPushedUp(bool pushedUp)
{
    m_pushedUp = pushedUp;
    // While the wide red limit border shows, editing beginning or ending leaves it. Otherwise the
    // border is 1 wide while editing and 0 after.
    if (m_borderColor != Qt::red || m_borderWidth != kLimitBorderWidth)
        setBorder(m_borderColor, pushedUp ? kEditingBorderWidth : 0);
}

void StoryAddTextViewController::focusFirstControl()
{
    if (m_textView) {
        m_textView->setFocus(Qt::OtherFocusReason);
        // The cursor goes to the end so typing continues the existing text.
        m_textView->moveCursor(QTextCursor::End);
    } else
        StoryPopupViewController::focusFirstControl();
}

void StoryAddTextViewController::actionCancel()
{
    closePopup();
}

void StoryAddTextViewController::actionDone()
{
    // A second Done while the popup closes does nothing, so the text is not placed twice.
    if (isClosing())
        return;
    placeText();
    Preferences::shared().setSessionFont(m_fontName);
    if (m_session) {
        m_session->chooseTextFont(m_fontName);
        // With no colour chosen, the session is told red, the same fallback placeText uses.
        m_session->chooseTextColor(m_textColorId.value_or(TEXT_RED));
    }
    closePopup();
}

void StoryAddTextViewController::placeText()
{
    // A new text gets a fresh id. An edited one keeps its image file's name as id, its centre on
    // the page and its transform, so the new picture takes its place.
    QString imageId = Uuid::upper();
    QPointF center;
    QTransform transform;
    StoryPage *page = m_session ? m_session->currentPage().get() : nullptr;
    if (m_textStoryImage) {
        StoryPage *itemPage = m_textStoryImage->page();
        imageId = QFileInfo(m_textStoryImage->imagePath()).fileName();
        if (itemPage && itemPage->display())
            center = itemPage->display()->itemCenter(*m_textStoryImage).value_or(QPointF());
        transform = m_textStoryImage->transform().value_or(QTransform());
        // The old item is removed before the blank check below, so emptying an edited text and
        // pressing Done deletes it from its page.
        if (itemPage)
            itemPage->removeImageWithAImage(m_textStoryImage);
        // The new picture goes on the edited item's own page when it has one, else on the
        // session's current page.
        page = itemPage ? itemPage : page;
    }
    // Whitespace-only text adds nothing, and with no page there is nowhere to put it.
    if (!m_textView || m_textView->toPlainText().trimmed().isEmpty() || !page)
        return;
    const QImage picture = PictureHelpers::imageFromTextView(*m_textView);
    // The text is stored untrimmed, as typed, beside the picture made from the text view.
    page->addTextImage(picture, transform, center, m_textView->toPlainText(), m_fontName,
                       m_textColorId.value_or(TEXT_RED), imageId);
}
