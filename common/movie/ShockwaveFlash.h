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
    bool hasMovie() const { return m_movie != nullptr; }
    int frameCount() const;

    void setPlaying(bool playing);
    bool isPlaying() const { return m_playing; }
    void setLoop(bool loop);
    bool isLooping() const { return m_loop; }
    // Shown around and under the stage in place of the movie's own background colour.
    void setBackgroundColor(const QColor &color);
    QColor backgroundColor() const { return m_background; }
    int currentFrame() const { return m_frame; } // 1-based; 0 without a movie
    void gotoFrame(int frame);

    void setQuality(Quality quality);
    Quality quality() const { return m_quality; }
    void setScaleMode(ScaleMode mode);
    ScaleMode scaleMode() const { return m_scaleMode; }
    // The player's own context menu (play, loop); when off, a right click does nothing.
    void setMenuEnabled(bool enabled) { m_menuEnabled = enabled; }
    bool isMenuEnabled() const { return m_menuEnabled; }
    // Kept as a setting only: text is always drawn from the outlines embedded in the movie.
    void setDeviceFont(bool deviceFont) { m_deviceFont = deviceFont; }
    bool deviceFont() const { return m_deviceFont; }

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

    std::unique_ptr<SwfMovie> m_movie;
    SwfRenderer m_renderer;
    SwfDisplayList m_displayList;
    QTimer m_timer;
    QString m_error;
    int m_frame = 0;
    bool m_playing = true;
    bool m_loop = true;
    QColor m_background{0x00, 0x00, 0x41};
    Quality m_quality = Quality::High;
    ScaleMode m_scaleMode = ScaleMode::ShowAll;
    bool m_menuEnabled = true;
    bool m_deviceFont = false;
    QImage m_picture; // the current frame as last drawn
    bool m_pictureValid = false;
    QMenu *m_menu = nullptr;
    QAction *m_playAction = nullptr;
    QAction *m_loopAction = nullptr;
};
