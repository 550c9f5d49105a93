#pragma once

#include "canvas/PickedPictureLoader.h"

#include <QImage>
#include <QObject>
#include <QString>

#include <functional>

class QWidget;

// Where a page or a portrait gets a picture from: the picture chooser or the
// camera. Whatever comes in is checked and prepared on a worker thread (a real
// picture in one of the five formats, upright, bounded in pixels and in file
// size, sized for what it is for); exactly one of picturePicked, failed or
// cancelled answers each request. An answer still pending when the source goes
// is dropped.
class PictureSource : public QObject
{
    Q_OBJECT
public:
    enum class Use {
        Page,     // at most PictureHelpers::maximumPhotoSide pixels a side; the back camera
        Portrait, // a square portrait at the screen's scale; the front camera
    };

    explicit PictureSource(Use use, QObject *parent = nullptr);

    // Opens the picture chooser over presenter.
    void chooseFromFiles(QWidget *presenter);
    // Opens the camera over presenter; without a camera the answer is cancelled().
    void takeWithCamera(QWidget *presenter);

    // Checks and prepares a picture file already picked.
    void useFile(const QString &path);
    // Prepares a photo just taken.
    void usePhoto(const QImage &photo);

Q_SIGNALS:
    // A picture has been picked or taken and is being prepared.
    void preparing();
    void picturePicked(const QImage &picture);
    // The sentence an alert shows.
    void failed(const QString &reason);
    void cancelled();

private:
    void prepare(std::function<PickedPictureLoader::Result()> work);
    void answer(const PickedPictureLoader::Result &result);

    Use m_use;
};
