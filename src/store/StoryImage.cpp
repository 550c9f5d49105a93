/*
 * Converts one page item between its stored record, a string-keyed QVariantMap, and the ItemState
 * it edits in memory. On the way in the transform is multiplied by the page's content scale ratio,
 * and on the way out it is divided by it again. The item's picture is found in its page's images
 * folder, and makeDuplicate copies that file under a fresh identifier name. The page is set from
 * outside through setPage, and it must be set before resolvedImagePath, and so makeDuplicate, can
 * find a file.
 */
#include "store/StoryImage.h"

#include "platform/Logging.h"
#include "platform/Paths.h"
#include "platform/TextForms.h"
#include "platform/Uuid.h"
#include "store/RecordValues.h"
#include "store/StoryPage.h"

#include <QFile>
#include <QFileInfo>

namespace {
const QString kSource = QStringLiteral("source");
const QString kTransform = QStringLiteral("transform");
const QString kAboveDrawing = QStringLiteral("aboveDrawing");
const QString kText = QStringLiteral("text");
const QString kTextColor = QStringLiteral("textColor");
const QString kFontName = QStringLiteral("fontName");
const QString kIsFlipped = QStringLiteral("isFlipped");

QTransform scaled(const QTransform &t, qreal f)
{
    // All six affine entries are multiplied, translation included, so the result is the original
    // transform followed by a uniform scale by f: a translation of (10, 20) with f = 0.5 becomes
    // (5, 10).
    return QTransform(t.m11() * f, t.m12() * f, t.m21() * f, t.m22() * f, t.dx() * f, t.dy() * f);
}

QString emptyText()
{
    return QStringLiteral("");
}

QString orEmpty(const QString &text)
{
    // Turns a null string into an empty one, so records and recorded states never carry a null
    // text.
    return text.isNull() ? emptyText() : text;
}
} // namespace

StoryImage::StoryImage(const ItemState &state) : m_state(state)
{
}

StoryImage::StoryImage(const QVariantMap &record)
{
    // A source that RecordValues::string gives nothing for leaves an empty path rather than a null
    // one.
    m_state.imagePath = RecordValues::string(record, kSource).value_or(emptyText());
    const QVariant transformText = record.value(kTransform);
    // Only a string value is parsed; any other type hands TextForms a null string. The parsed
    // transform is then scaled by contentScaleRatio, the inverse of the division in
    // dictionaryRepresentation.
    m_state.transform = scaled(TextForms::toTransform(transformText.typeId() == QMetaType::QString
                                                          ? transformText.toString() : QString()),
                               StoryPage::contentScaleRatio());
    m_state.aboveDrawing = RecordValues::truthOf(record, kAboveDrawing);
    m_state.isFlipped = RecordValues::truthOf(record, kIsFlipped);
    // A text key that is present but yields no string leaves the text null, while an absent key
    // gives an empty text; recordedState and dictionaryRepresentation turn both into empty.
    if (record.contains(kText))
        m_state.text = RecordValues::string(record, kText).value_or(QString());
    else
        m_state.text = emptyText();
    m_state.textColor = RecordValues::integerOr(record, kTextColor, 0);
    m_state.fontName = RecordValues::string(record, kFontName).value_or(QStringLiteral("Montserrat"));
}

QVariantMap StoryImage::dictionaryRepresentation() const
{
    const qreal ratio = StoryPage::contentScaleRatio();
    // An absent transform is written as the identity. Dividing by the ratio undoes the read: with
    // ratio 0.5, a translation of 30 on screen is stored as 60.
    const QTransform stored = scaled(m_state.transform.value_or(QTransform()), 1.0 / ratio);
    return {{kSource, orEmpty(m_state.imagePath)},
            {kTransform, TextForms::fromTransform(stored)},
            {kAboveDrawing, m_state.aboveDrawing},
            {kText, orEmpty(m_state.text)},
            {kTextColor, qlonglong(m_state.textColor)},
            {kFontName, orEmpty(m_state.fontName)},
            {kIsFlipped, m_state.isFlipped}};
}

QString StoryImage::resolvedImagePath() const
{
    // The name must pass Paths::isSafeComponent before it is joined to the folder, and without a
    // page there is no folder to join it to.
    const QString name = m_state.pictureName();
    if (!Paths::isSafeComponent(name) || !m_page)
        return {};
    return m_page->imagesFolderPath() + QLatin1Char('/') + name;
}

ItemState StoryImage::recordedState() const
{
    ItemState state = m_state;
    state.imagePath = orEmpty(state.imagePath);
    state.transform = state.transform.value_or(QTransform());
    state.text = orEmpty(state.text);
    state.fontName = orEmpty(state.fontName);
    return state;
}

QString StoryImage::freshFileNameLike(const QString &fileName)
{
    const QString suffix = QFileInfo(fileName).suffix();
    // For example, "photo.png" gives the fresh identifier followed by ".png", and a name without
    // an extension gives the bare identifier.
    return Uuid::upper() + (suffix.isEmpty() ? QString() : QLatin1Char('.') + suffix);
}

std::unique_ptr<StoryImage> StoryImage::makeDuplicate() const
{
    // The copy starts from recordedState and has no page. When no picture resolves, it is returned
    // like that and keeps the original imagePath.
    auto copy = std::make_unique<StoryImage>(recordedState());
    const QString source = resolvedImagePath();
    if (source.isEmpty())
        return copy;
    // The new file goes into the same folder as the source.
    const QString target = QFileInfo(source).path() + QLatin1Char('/') + freshFileNameLike(source);
    if (!QFile::copy(source, target)) {
        qCWarning(lcStore) << "cannot copy item picture" << source << "to" << target;
        // The half-made copy is dropped, so a caller gets either a full duplicate or nothing.
        return nullptr;
    }
    // The copy names its own file by its plain path and shares the original's page.
    copy->m_state.imagePath = target;
    copy->m_page = m_page;
    return copy;
}
