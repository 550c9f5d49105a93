#pragma once

#include <QWidget>

class QLabel;
class QProgressBar;

// The "Please wait..." overlay of long work: covers the whole window, takes
// every touch, click and key below it, and shows a status text and, once the
// work reports how far it is, a real progress bar. Dismissed explicitly.
//
//     auto *overlay = StoryProgressOverlay::showOver(this);   // "Please wait..."
//     connect(job, &ExportJob::progress, overlay, &StoryProgressOverlay::setProgress);
//     connect(job, &ExportJob::finished, overlay, &StoryProgressOverlay::dismiss);
class StoryProgressOverlay : public QWidget
{
    Q_OBJECT
public:
    static StoryProgressOverlay *showOver(QWidget *any, const QString &status = {});

    QString status() const;
    void setStatus(const QString &status);
    // done of total steps; the bar shows from the first report on, with the
    // detail (say "Page 3 of 12") under it when there is one.
    void setProgress(int done, int total, const QString &detail = {});
    QString detail() const;
    QProgressBar *progressBar() const { return m_bar; }

    void dismiss();

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    explicit StoryProgressOverlay(QWidget *screen);

    QLabel *m_status = nullptr;
    QProgressBar *m_bar = nullptr;
    QLabel *m_detail = nullptr;
    QWidget *m_box = nullptr;
};
