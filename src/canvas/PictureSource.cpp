/*
 * Routes a picture request from the chooser or the camera to a preparation step on a worker
 * thread, then turns the outcome into one of the source's signals. Both entry points end in
 * useFile or usePhoto, which wrap a loader call in a closure for prepare. prepare announces
 * preparing and hands the closure to BackgroundWork, whose completion reaches answer on this
 * object. m_use is fixed at construction and picks the camera, its window size, and whether the
 * loader prepares a portrait or a page picture.
 */
#include "canvas/PictureSource.h"

#include "canvas/Picture.h"
#include "platform/DeviceProfile.h"
#include "shell/BackgroundWork.h"
#include "shell/CameraAvailability.h"
#include "shell/CameraPopupViewController.h"
#include "shell/PictureChooser.h"

#include <memory>

namespace {
// The camera over a portrait's editor keeps to a window of its own size.
constexpr QSize portraitCameraSize(640, 480);
} // namespace

PictureSource::PictureSource(Use use, QObject *parent) : QObject(parent), m_use(use)
{
}

void PictureSource::chooseFromFiles(QWidget *presenter)
{
    auto *chooser = new PictureChooser(presenter);
    // The chooser deletes itself when closed, so nothing here keeps or frees it.
    chooser->setAttribute(Qt::WA_DeleteOnClose);
    connect(chooser, &PictureChooser::picturePicked, this, &PictureSource::useFile);
    connect(chooser, &PictureChooser::cancelled, this, &PictureSource::cancelled);
    chooser->open();
}

void PictureSource::takeWithCamera(QWidget *presenter)
{
    // Without a camera the cancel is emitted at once, before any popup exists.
    if (!CameraAvailability::hasCamera()) {
        Q_EMIT cancelled();
        return;
    }
    const bool portrait = m_use == Use::Portrait;
    auto *camera = new CameraPopupViewController(portrait ? QCameraDevice::FrontFace : QCameraDevice::BackFace,
                                                 portrait ? portraitCameraSize : QSize());
    // The popup closes after a picture too; only a close without one is a cancel.
    auto taken = std::make_shared<bool>(false);
    // Both handlers hold the flag through the shared pointer, so it lives as long as either
    // connection does. Once pictureTaken has set it, the closing handler emits nothing.
    connect(camera, &CameraPopupViewController::pictureTaken, this, [this, taken](const QImage &photo) {
        *taken = true;
        usePhoto(photo);
    });
    connect(camera, &StoryPopupViewController::closing, this, [this, taken] {
        if (!*taken)
            Q_EMIT cancelled();
    });
    camera->presentPopupFromViewController(presenter);
}

void PictureSource::useFile(const QString &path)
{
    if (m_use == Use::Portrait) {
        // The scale is read here on the calling thread and passed in by value, so the worker never
        // queries the device profile.
        const qreal scale = DeviceProfile::current().scale();
        prepare([path, scale] { return PickedPictureLoader::loadPortrait(path, scale); });
    } else {
        prepare([path] { return PickedPictureLoader::loadForPage(path); });
    }
}

void PictureSource::usePhoto(const QImage &photo)
{
    const qreal scale = DeviceProfile::current().scale();
    const Use use = m_use;
    // The photo, scale and use are captured by value rather than through this, so the worker reads
    // no member of the source.
    prepare([photo, scale, use]() -> PickedPictureLoader::Result {
        const QImage prepared = use == Use::Portrait ? PickedPictureLoader::portraitFromPicture(Picture(photo), scale)
                                                     : PickedPictureLoader::pagePictureFromPicture(Picture(photo));
        // A photo the loader cannot prepare is reported as Damaged, like a damaged file.
        if (prepared.isNull())
            return {{}, PickedPictureLoader::Failure::Damaged};
        return {prepared, PickedPictureLoader::Failure::None};
    });
}

void PictureSource::prepare(std::function<PickedPictureLoader::Result()> work)
{
    // preparing is emitted before the work starts, so listeners always hear it ahead of the
    // answer.
    Q_EMIT preparing();
    BackgroundWork::run<PickedPictureLoader::Result>(this, std::move(work),
                                                     [this](const PickedPictureLoader::Result &result) { answer(result); });
}

void PictureSource::answer(const PickedPictureLoader::Result &result)
{
    // An invalid result becomes failed, carrying the loader's reason sentence.
    if (result.isValid())
        Q_EMIT picturePicked(result.image);
    else
        Q_EMIT failed(result.reason());
}
