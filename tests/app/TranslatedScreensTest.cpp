#include "canvas/PageCanvasWidget.h"
#include "editor/NarrationController.h"
#include "editor/StoryCanvasViewController.h"
#include "editor/StoryChooseColorView.h"
#include "grownup/AdultGate.h"
#include "grownup/AlertOnboarding.h"
#include "grownup/GrownUpViewControllerNew.h"
#include "grownup/OnboardingController.h"
#include "grownup/SupportRequestController.h"
#include "library/LibraryScreen.h"
#include "library/StoryAuthorButton.h"
#include "library/StoryHomeViewController.h"
#include "share/BookActionsController.h"
#include "shell/ColorButton.h"
#include "shell/Preferences.h"
#include "shell/StoryAlertController.h"
#include "shell/StoryButton.h"
#include "shell/StoryPopupViewController.h"
#include "shell/StoryUtils.h"
#include "shell/Translations.h"
#include "store/PageContent.h"
#include "store/PageFile.h"

#include <QAbstractAnimation>
#include <QAbstractButton>
#include <QFile>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QScrollArea>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTabBar>
#include <QTest>
#include <QTextDocument>
#include <QTranslator>
#include <QtMath>

#include <functional>
#include <set>

// Every screen of the program in each of its translations and on each
// device: no text is cut or runs out of its control, no character lacks a
// glyph, and a right-to-left language mirrors the screens but not the page.
namespace {

// A translation installed as the program installs it at start, for as long
// as the object lives; English (left to right) again afterwards.
class InstalledLanguage
{
public:
    explicit InstalledLanguage(const QString &code) : m_previousLocale(QLocale())
    {
        m_loaded = m_translator.load(Translations::translationFile(code));
        QCoreApplication::installTranslator(&m_translator);
        QLocale::setDefault(QLocale(code));
        QGuiApplication::setLayoutDirection(QLocale(code).textDirection());
    }
    ~InstalledLanguage()
    {
        QCoreApplication::removeTranslator(&m_translator);
        QLocale::setDefault(m_previousLocale);
        QGuiApplication::setLayoutDirection(Qt::LeftToRight);
    }
    InstalledLanguage(const InstalledLanguage &) = delete;
    InstalledLanguage &operator=(const InstalledLanguage &) = delete;
    bool loaded() const { return m_loaded; }

private:
    QTranslator m_translator;
    QLocale m_previousLocale;
    bool m_loaded = false;
};

// What a text needs against what its control gives it, in points.
struct TextRoom {
    QSize needed;
    QSize available;
    bool fits() const { return needed.width() <= available.width() && needed.height() <= available.height(); }
};

// The room a text takes as the control lays it out: its lines as the
// control breaks them (a whole word overflows), each no wider than both its
// advance and its glyphs' ink (a bold letter's edge may pass its advance, a
// glyph's bearing may leave ink short of it), the last one as tall as its
// glyphs rather than its fonts' line (an Arabic fallback's line is far
// taller than its letters).
QSize surveyTextSize(const QFont &font, const QRect &room, int flags, const QString &text)
{
    const QFontMetrics metrics(font);
    int widest = 0;
    int tallest = 0;
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (const QString &line : lines) {
        const QRect ink = metrics.tightBoundingRect(line);
        widest = qMax(widest, qMin(ink.width(), metrics.horizontalAdvance(line)));
        tallest = qMax(tallest, ink.height());
    }
    const QRect laidOut = metrics.boundingRect(room, flags, text);
    const int lineHeight = metrics.boundingRect(QRect(0, 0, QWIDGETSIZE_MAX, QWIDGETSIZE_MAX), 0, lines.first()).height();
    const bool wraps = flags & Qt::TextWordWrap;
    return {wraps ? laidOut.width() : widest, laidOut.height() - lineHeight + tallest};
}

TextRoom surveyLabelRoom(const QLabel &label)
{
    const QRect contents = label.contentsRect().adjusted(label.margin(), label.margin(), -label.margin(), -label.margin());
    const bool rich = label.textFormat() == Qt::RichText
                      || (label.textFormat() == Qt::AutoText && Qt::mightBeRichText(label.text()));
    if (rich) {
        QTextDocument document;
        document.setDocumentMargin(0);
        document.setDefaultFont(label.font());
        document.setHtml(label.text());
        if (label.wordWrap())
            document.setTextWidth(contents.width());
        const int width = qCeil(label.wordWrap() ? document.size().width() : document.idealWidth());
        return {{width, qCeil(document.size().height())}, contents.size()};
    }
    const int flags = int(label.alignment()) | (label.wordWrap() ? Qt::TextWordWrap : 0);
    return {surveyTextSize(label.font(), contents, flags, label.text()), contents.size()};
}

// Buttons whose text the button draws itself, by the rule it draws it with;
// nothing for buttons that draw no text or only a picture.
std::optional<TextRoom> surveyButtonRoom(const QAbstractButton &button)
{
    if (button.metaObject() == &StoryButton::staticMetaObject) {
        // Centred, wrapped at words, six points in from each side.
        const QRect room = button.rect().adjusted(6, 0, -6, 0);
        return TextRoom{surveyTextSize(button.font(), room, Qt::AlignCenter | Qt::TextWordWrap, button.text()), room.size()};
    }
    if (button.metaObject() == &QPushButton::staticMetaObject) {
        const QSize hint = button.sizeHint();
        return TextRoom{{hint.width(), hint.height()}, button.size()};
    }
    return std::nullopt;
}

// A field's hint, shown while it is empty, in the room the field gives its
// text (inside its frame, margins and Qt's two points each side).
TextRoom surveyPlaceholderRoom(const QLineEdit &field)
{
    QStyleOptionFrame option;
    option.initFrom(&field);
    option.rect = field.contentsRect();
    option.lineWidth = field.hasFrame() ? field.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, &field) : 0;
    const QRect contents = field.style()->subElementRect(QStyle::SE_LineEditContents, &option, &field)
                               .marginsRemoved(field.textMargins())
                               .adjusted(2, 0, -2, 0);
    return {surveyTextSize(field.font(), contents, 0, field.placeholderText()), contents.size()};
}

bool surveyIgnoredCharacter(char32_t character)
{
    const QChar::Category category = QChar::category(character);
    return QChar::isSpace(character) || category == QChar::Other_Format || category == QChar::Other_Control;
}

// The characters of the text that neither the font nor its fallbacks draw.
QString surveyMissingGlyphs(const QFont &font, const QString &text)
{
    const QFontMetrics metrics(font);
    QString missing;
    for (const char32_t character : text.toUcs4()) {
        if (!surveyIgnoredCharacter(character) && !metrics.inFontUcs4(character))
            missing += QString::fromUcs4(&character, 1);
    }
    return missing;
}

// Looks at every visible label, button, tab and empty field's hint on a
// screen and says, one line each, what is cut and what lacks a glyph; a
// control is judged once, on the first screen it shows on.
class TextSurvey
{
public:
    TextSurvey(QString where, QStringList userTexts) : m_where(std::move(where)), m_userTexts(std::move(userTexts)) {}

    void survey(QWidget *root, const QString &screen)
    {
        const QList<QWidget *> widgets = root->findChildren<QWidget *>();
        for (QWidget *widget : widgets) {
            if (!widget->isVisible() || widget->size().isEmpty())
                continue;
            if (auto *label = qobject_cast<QLabel *>(widget))
                judge(screen, *label, label->text(), surveyLabelRoom(*label));
            else if (auto *author = qobject_cast<StoryAuthorButton *>(widget))
                judgeAuthorTile(screen, *author);
            else if (auto *button = qobject_cast<QAbstractButton *>(widget))
                judge(screen, *button, button->text(), surveyButtonRoom(*button));
            else if (auto *tabs = qobject_cast<QTabBar *>(widget))
                judgeTabs(screen, *tabs);
            else if (auto *field = qobject_cast<QLineEdit *>(widget); field && field->text().isEmpty())
                judge(screen, *field, field->placeholderText(), surveyPlaceholderRoom(*field));
        }
        ++m_screens;
    }

    const QStringList &faults() const { return m_faults; }
    int screens() const { return m_screens; }
    int texts() const { return int(m_judged.size()); }

private:
    bool isUserText(const QString &text) const { return m_userTexts.contains(text.trimmed()); }

    void judge(const QString &screen, const QWidget &widget, const QString &text, std::optional<TextRoom> room)
    {
        if (text.trimmed().isEmpty() || isUserText(text) || !firstLook(widget, text))
            return;
        QString plain = text;
        if (Qt::mightBeRichText(text)) {
            QTextDocument document;
            document.setHtml(text);
            plain = document.toPlainText();
        }
        if (const QString missing = surveyMissingGlyphs(widget.font(), plain); !missing.isEmpty())
            report(screen, widget, text, QStringLiteral("no glyph for \"%1\"").arg(missing));
        if (room && !room->fits())
            report(screen, widget, text,
                   QStringLiteral("needs %1x%2, has %3x%4")
                       .arg(room->needed.width())
                       .arg(room->needed.height())
                       .arg(room->available.width())
                       .arg(room->available.height()));
    }

    // Each tab shows its picture and its title whole, inside the bar.
    void judgeTabs(const QString &screen, const QTabBar &tabs)
    {
        for (int index = 0; index < tabs.count(); ++index) {
            const QString title = tabs.tabText(index);
            const QSize text = surveyTextSize(tabs.font(), tabs.rect(), 0, title);
            const QRect shown = tabs.tabRect(index) & tabs.rect();
            judge(screen, tabs, title, TextRoom{{text.width() + tabs.iconSize().width(), text.height()}, shown.size()});
        }
    }

    // An author's tile draws its name on one line and elides what does not
    // fit: on purpose for a child's name, a cut for the program's own words.
    void judgeAuthorTile(const QString &screen, const StoryAuthorButton &tile)
    {
        const QString name = tile.name().simplified();
        if (name.isEmpty() || isUserText(name) || !firstLook(tile, name))
            return;
        if (const QString missing = surveyMissingGlyphs(tile.font(), name); !missing.isEmpty())
            report(screen, tile, name, QStringLiteral("no glyph for \"%1\"").arg(missing));
        if (tile.titleText() != name)
            report(screen, tile, name, QStringLiteral("elided to \"%1\"").arg(tile.titleText()));
    }

    bool firstLook(const QWidget &widget, const QString &text)
    {
        return m_judged.insert(widget.objectName() + QLatin1Char('|') + text).second;
    }

    void report(const QString &screen, const QWidget &widget, const QString &text, const QString &fault)
    {
        m_faults.append(QStringLiteral("%1, %2: %3 %4 \"%5\": %6")
                            .arg(m_where, screen, QString::fromLatin1(widget.metaObject()->className()),
                                 widget.objectName().isEmpty() ? QStringLiteral("(unnamed)") : widget.objectName(),
                                 text.simplified(), fault));
    }

    QString m_where;
    QStringList m_userTexts;
    QStringList m_faults;
    std::set<QString> m_judged;
    int m_screens = 0;
};

struct SurveyedProfile {
    const char *name;
    DeviceProfile (*profile)();
};

const SurveyedProfile kSurveyedProfiles[] = {
    {"tablet", &DeviceProfile::tablet},
    {"phone", &DeviceProfile::phone},
    {"phone-small", &DeviceProfile::phoneSmall},
};

const char *const kSurveyedLanguages[] = {"es", "ar"};

const QString kSurveyAuthor = QStringLiteral("Mia");
const QString kSurveyBook = QStringLiteral("Sea");

class TranslatedScreensTest : public fwtest::LibraryScreen
{
protected:
    void SetUp() override
    {
        LibraryScreen::SetUp();
        Preferences::shared().setAdultGate(false);
        m_author = addAuthor(kSurveyAuthor, photoOf(Qt::blue, {64, 64}));
        ASSERT_TRUE(m_author && m_author->loadBooks());
        m_book = addBook(*m_author, kSurveyBook, 3);
        ASSERT_TRUE(m_book);
    }

    void TearDown() override
    {
        m_book.reset();
        m_author.reset();
        LibraryScreen::TearDown();
    }

    // Runs every opening, closing and sliding on to its end at once; what
    // loops for as long as it shows (the tutorial's pictures) keeps looping.
    void settle()
    {
        for (int round = 0; round < 20; ++round) {
            bool finished = true;
            const QList<QAbstractAnimation *> found = screen().findChildren<QAbstractAnimation *>();
            const QList<QPointer<QAbstractAnimation>> animations(found.begin(), found.end());
            for (const QPointer<QAbstractAnimation> &animation : animations) {
                if (animation && !animation->group() && animation->state() == QAbstractAnimation::Running
                    && animation->totalDuration() >= 0) {
                    animation->setCurrentTime(animation->totalDuration());
                    finished = false;
                }
            }
            QCoreApplication::processEvents();
            if (finished)
                return;
        }
    }

    // Closes what the step opened: the panel, alert or screen shown last.
    void closeTopmost(StoryViewController *under)
    {
        if (StoryAlertController *shownAlert = alert()) {
            QTest::keyClick(shownAlert, Qt::Key_Escape);
        } else if (const auto panels = shown<StoryPopupViewController>(); !panels.isEmpty()) {
            panels.last()->closePopup();
        } else if (under && under->presentedViewController()) {
            under->presentedViewController()->dismissViewController();
        }
        settle();
    }

    // Clicks a control and lets what it opens settle (a panel with an
    // animation of its own running would keep click() waiting).
    void press(QAbstractButton *button)
    {
        ASSERT_TRUE(button && button->isVisible());
        QTest::mouseClick(button, Qt::LeftButton);
        settle();
    }

    // Opens a panel or an alert over `under`, surveys the screen and closes
    // what it opened.
    void surveyOver(TextSurvey &survey, StoryViewController *under, const QString &name,
                    const std::function<void()> &open)
    {
        open();
        settle();
        survey.survey(&screen(), name);
        closeTopmost(under);
    }

    // Walks every screen the program shows, in the order a child and a
    // grown-up reach them, and surveys each.
    void walkScreens(TextSurvey &survey)
    {
        auto *home = StoryHomeViewController::viewControllerItself();
        showFullScreen(home);
        survey.survey(&screen(), QStringLiteral("home"));
        surveyOver(survey, home, QStringLiteral("author editor"),
                   [&] { press(home->findChild<QAbstractButton *>(QStringLiteral("addAuthorButton"))); });
        delete home;

        auto *library = openLibrary(reread(*m_author));
        survey.survey(&screen(), QStringLiteral("library"));
        const auto step = [&](const QString &name, const std::function<void()> &open) {
            surveyOver(survey, library, name, open);
        };
        // Editing: the library's Done, and the book's menu (a tablet's) or editor (a phone's).
        press(library->editButton());
        step(QStringLiteral("book menu"), [&] { press(tile(library, 0)); });
        press(library->editButton());
        step(QStringLiteral("book actions"), [&] { press(tile(library, 0)); });
        step(QStringLiteral("create-book panel"),
             [&] { press(tile(library, library->collectionView()->cellCount() - 1)); });
        step(QStringLiteral("grown-up check"), [&] {
            Preferences::shared().setAdultGate(true);
            StoryUtils::sharedUtils().setParentalGateActive(true);
            AdultGate::guard(library, AdultGate::Ask::Always, [] {});
        });
        Preferences::shared().setAdultGate(false);
        step(QStringLiteral("share format chooser"), [&] {
            library->bookActions()->shareBook(reread(*m_book), [] { return QRectF(); });
        });
        library->dismissViewController();
        settle();

        auto *editor = StoryCanvasViewController::viewControllerItself();
        presenter()->presentViewController(editor);
        editor->setBook(reread(*m_book));
        settle();
        survey.survey(&screen(), QStringLiteral("page editor"));
        const auto panel = [&](const QString &name, const std::function<void()> &open) {
            surveyOver(survey, editor, name, open);
        };
        panel(QStringLiteral("tools panel"), [&] { editor->actionChoosePencil(); });
        panel(QStringLiteral("background panel"), [&] { editor->onBackgroundImageClicked(); });
        panel(QStringLiteral("text tool"), [&] { editor->openTextTool(); });
        panel(QStringLiteral("sticker panel"), [&] { editor->actionChooseImages(); });
        panel(QStringLiteral("page manager"), [&] { editor->actionPages(); });
        editor->narration().displayWavForm();
        settle();
        survey.survey(&screen(), QStringLiteral("narration panel"));
        editor->narration().hideWavForm();
        editor->dismissViewController();
        settle();
        EXPECT_TRUE(QTest::qWaitFor([&] { return !presenter()->presentedViewController(); }, 3000));

        QPointer<GrownUpViewControllerNew> settings = GrownUpViewControllerNew::presentFrom(presenter());
        EXPECT_TRUE(QTest::qWaitFor([&] { return settings->isVisible(); }, 3000));
        settle();
        survey.survey(&screen(), QStringLiteral("grown-ups' settings"));
        settings->closePopup();
        settle();

        QPointer<QWidget> card = OnboardingController::showOnboarding(presenter(), true);
        settle();
        survey.survey(&screen(), QStringLiteral("tutorial card"));
        delete card;

        auto *form = SupportRequestController::viewControllerItself();
        presenter()->presentViewController(form);
        settle();
        survey.survey(&screen(), QStringLiteral("support form"));
        // The next device starts afresh.
        qDeleteAll(screen().findChildren<QWidget *>(Qt::FindDirectChildrenOnly));
    }

    std::shared_ptr<StoryUser> m_author;
    std::shared_ptr<StoryBook> m_book;
};

TEST_F(TranslatedScreensTest, EveryTextFitsItsControlAndHasItsGlyphsInEveryLanguageOnEveryDevice)
{
    for (const char *code : kSurveyedLanguages) {
        InstalledLanguage language{QString::fromLatin1(code)};
        ASSERT_TRUE(language.loaded()) << code;
        for (const SurveyedProfile &profile : kSurveyedProfiles) {
            SCOPED_TRACE(std::string(code) + " " + profile.name);
            useDevice(profile.profile());
            TextSurvey survey(QStringLiteral("%1, %2").arg(QString::fromLatin1(code), QString::fromLatin1(profile.name)),
                              {kSurveyAuthor, kSurveyBook});
            walkScreens(survey);
            EXPECT_GE(survey.screens(), 15);
            EXPECT_GE(survey.texts(), 40) << "the screens show their texts: " << survey.texts();
            EXPECT_TRUE(survey.faults().isEmpty()) << qPrintable(survey.faults().join(QLatin1Char('\n')));
        }
    }
}

// The pixels of a white page that are not white, in its left and right halves.
std::pair<int, int> surveyInkByHalf(const QImage &picture)
{
    int left = 0;
    int right = 0;
    for (int y = 0; y < picture.height(); y += 2) {
        for (int x = 0; x < picture.width(); x += 2) {
            const QColor colour = picture.pixelColor(x, y);
            if (colour.lightness() < 230)
                ++(x < picture.width() / 2 ? left : right);
        }
    }
    return {left, right};
}

// In Arabic the screens read from the right: the home's title at the right
// and its buttons in mirrored order, the library's back button at the right;
// the page keeps its sides, so a stroke at the page's left shows at the left.
TEST_F(TranslatedScreensTest, InArabicTheScreensAreMirroredAndThePageIsNot)
{
    InstalledLanguage arabic{QStringLiteral("ar")};
    ASSERT_TRUE(arabic.loaded());
    PageContent content;
    StoryLine stroke(3, 4, 0);
    stroke.setVertexes({QPointF(40, 120), QPointF(90, 200), QPointF(140, 280)});
    content.lines.append(stroke);
    m_book->loadPages();
    QFile pageFile(m_book->pages().first()->metaPath());
    ASSERT_TRUE(pageFile.open(QIODevice::WriteOnly));
    ASSERT_EQ(pageFile.write(PageFile::bytes(content)), PageFile::bytes(content).size());
    pageFile.close();

    for (const SurveyedProfile &profile : kSurveyedProfiles) {
        SCOPED_TRACE(profile.name);
        useDevice(profile.profile());
        auto *home = StoryHomeViewController::viewControllerItself();
        showFullScreen(home);
        const auto centreX = [this](const char *name) {
            const QWidget *widget = screen().findChild<QWidget *>(QLatin1String(name));
            EXPECT_TRUE(widget && widget->isVisible()) << name;
            return widget ? widget->mapTo(&screen(), widget->rect().center()).x() : -1;
        };
        EXPECT_LT(centreX("editAuthorButton"), centreX("addAuthorButton"));
        EXPECT_LT(centreX("addAuthorButton"), centreX("grownUpButton"));
        EXPECT_GT(centreX("authorsLabel"), centreX("grownUpButton")) << "the title is at the right";
        EXPECT_GT(centreX("authorsLabel"), screen().width() / 2);
        delete home;

        auto *library = openLibrary(reread(*m_author));
        EXPECT_GT(centreX("backButton"), screen().width() / 2) << "back is at the right";
        // The header's portrait leads the author's name: at its right, whole.
        const QWidget *portrait = screen().findChild<QWidget *>(QStringLiteral("userPhotoImageView"));
        ASSERT_TRUE(portrait);
        EXPECT_EQ((portrait->geometry() & portrait->parentWidget()->rect()).size(), portrait->size());
        EXPECT_GT(centreX("userPhotoImageView"), centreX("userNameLabel"));
        library->dismissViewController();
        settle();

        auto *editor = StoryCanvasViewController::viewControllerItself();
        showFullScreen(editor);
        editor->setBook(reread(*m_book));
        settle();
        const auto [left, right] = surveyInkByHalf(editor->canvas()->viewport()->grab().toImage());
        EXPECT_GT(left, 20) << "the stroke shows at the page's left";
        EXPECT_EQ(right, 0);
        // The colour strip starts from the right, with the chosen colour in view.
        const auto *strip = editor->findChild<StoryChooseColorView *>();
        ASSERT_TRUE(strip);
        const QWidget *viewport = strip->findChild<QScrollArea *>()->viewport();
        for (const ColorButton *swatch : strip->findChildren<ColorButton *>()) {
            if (swatch->tag() != editor->selectedColorIndex())
                continue;
            const QRect shownSwatch(swatch->mapTo(viewport, QPoint(0, 0)), swatch->size());
            EXPECT_TRUE(viewport->rect().contains(shownSwatch)) << "the chosen colour is in view";
        }
        const ColorButton *first = strip->findChildren<ColorButton *>().value(0);
        ASSERT_TRUE(first);
        EXPECT_GT(first->mapTo(viewport, QPoint(0, 0)).x(), viewport->width() / 2) << "the first colour is at the right";
        // The tools panel opens on its first page, the brushes, as its tab says.
        editor->actionChoosePencil();
        settle();
        const auto panels = shown<StoryPopupViewController>();
        ASSERT_EQ(panels.size(), 1);
        const QWidget *brushes = panels.first()->findChild<QWidget *>(QStringLiteral("brushesPage"));
        ASSERT_TRUE(brushes);
        const QWidget *pager = brushes->parentWidget()->parentWidget();
        const QRect shownBrushes(brushes->mapTo(pager, QPoint(0, 0)), brushes->size());
        EXPECT_TRUE(pager->rect().contains(shownBrushes.center())) << "the brushes are in view";
        delete editor;
    }
}

} // namespace
