#pragma once

#include "common/movie/SwfDisplayList.h"
#include "common/movie/SwfMovie.h"
#include "common/movie/SwfRenderer.h"

#include <QColor>
#include <QImage>
#include <QTimer>
#include <QWidget>

#include <memory>

class QAction;
class QMenu;

// Plays an SWF movie of vector shapes and text in a widget: frame after frame at the movie's
// rate, looping, scaled to the widget. Mouse clicks on it stay with it.
class ShockwaveFlash : public QWidget {
    Q_OBJECT

public:
    enum class Quality {
        Low,  // no antialiasing
        High, // antialiased edges
    };
    Q_ENUM(Quality)

    enum class ScaleMode {
        ShowAll,  // the whole stage, scaled alike on both axes to fit, centred
        NoBorder, // the widget filled, scaled alike on both axes, centred, the overflow cut off
        ExactFit, // the stage stretched to the widget
        NoScale,  // the stage at its own size, centred
    };
    Q_ENUM(ScaleMode)

    explicit ShockwaveFlash(QWidget *parent = nullptr);
    ~ShockwaveFlash() override;

    // Takes a movie and shows its first frame. On a bad file it returns false, errorString()
    // says why and the widget shows only its background colour.
    bool loadMovie(const QByteArray &swf);
    QString errorString() const;
    bool hasMovie() const { return movie_ != nullptr; }
    int frameCount() const;

    void setPlaying(bool playing);
    bool isPlaying() const { return playing_; }
    void setLoop(bool loop);
    bool isLooping() const { return loop_; }
    // Shown around and under the stage in place of the movie's own background colour.
    void setBackgroundColor(const QColor &color);
    QColor backgroundColor() const { return background_; }
    int currentFrame() const { return frame_; } // 1-based; 0 without a movie
    void gotoFrame(int frame);

    void setQuality(Quality quality);
    Quality quality() const { return quality_; }
    void setScaleMode(ScaleMode mode);
    ScaleMode scaleMode() const { return scaleMode_; }
    // The player's own context menu (play, loop); when off, a right click does nothing.
    void setMenuEnabled(bool enabled) { menuEnabled_ = enabled; }
    bool isMenuEnabled() const { return menuEnabled_; }
    // Kept as a setting only: text is always drawn from the outlines embedded in the movie.
    void setDeviceFont(bool deviceFont) { deviceFont_ = deviceFont; }
    bool deviceFont() const { return deviceFont_; }

    // Where the stage lies in the widget.
    QRectF stageRect() const;
    // Maps the stage's twips onto a view of the given size.
    static QTransform stageTransform(const SwfRect &stage, const QSizeF &view, ScaleMode mode);

    QSize sizeHint() const override;

signals:
    void frameChanged(int frame);

protected:
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;

private:
    void nextFrame();
    void showFrame(int frame);
    void updateTimer(bool visible);
    void invalidate();

    std::unique_ptr<SwfMovie> movie_;
    SwfRenderer renderer_;
    SwfDisplayList displayList_;
    QTimer timer_;
    QString error_;
    int frame_ = 0;
    bool playing_ = true;
    bool loop_ = true;
    QColor background_{0x00, 0x00, 0x41};
    Quality quality_ = Quality::High;
    ScaleMode scaleMode_ = ScaleMode::ShowAll;
    bool menuEnabled_ = true;
    bool deviceFont_ = false;
    QImage picture_; // the current frame as last drawn
    bool pictureValid_ = false;
    QMenu *menu_ = nullptr;
    QAction *playAction_ = nullptr;
    QAction *loopAction_ = nullptr;
};
