#include "Form1.h"

#include "Form2.h"

#include "common/runtime/Control.h"
#include "common/runtime/Runtime.h"

#include <QFile>

namespace {

const rt::FormDesign Design = {
    .caption = QStringLiteral("Tamsique"),
    .width = 11910,
    .height = 7815,
    .position = QPoint(45, 735),
    .border = rt::Border::FixedSingle,
    .closeBox = true,
    .backColor = rt::RGB(0, 0, 64),
    .icon = QStringLiteral(":/drelvo.ico"),
};

const rt::TwipRect PlayerPlace = {2160, 360, 7500, 6000};
const QString TitleMovie = QStringLiteral(":/tit.swf");

// The player's settings: it plays the embedded movie from the start, looping, antialiased, the
// whole stage scaled to fit, on the navy of the start window.
ShockwaveFlash *titleMoviePlayer(QWidget *parent)
{
    auto *player = new ShockwaveFlash(parent);
    rt::placeControl(player, PlayerPlace);
    player->setQuality(ShockwaveFlash::Quality::High);
    player->setScaleMode(ShockwaveFlash::ScaleMode::ShowAll);
    player->setBackgroundColor(QColor(0x00, 0x00, 0x41));
    player->setMenuEnabled(true);
    player->setDeviceFont(false);
    player->setLoop(true);
    QFile movie(TitleMovie);
    if (movie.open(QIODevice::ReadOnly))
        player->loadMovie(movie.readAll());
    player->setPlaying(true);
    return player;
}

const rt::LabelDesign Label1Design = {
    .rect = {8520, 6840, 2895, 1095},
    .caption = QStringLiteral("单击此地进入考试"),
    .font = {QStringLiteral("华文行楷"), 18, false},
    .foreColor = rt::RGB(255, 153, 0),
};

} // namespace

Form1::Form1() : rt::Form(Design) {}

void Form1::createControls()
{
    ShockwaveFlash1.bind(titleMoviePlayer(client()));
    Label1.bind(new rt::Label(*this, client(), Label1Design));
    Label1->onClick([this] { Label1_Click(); });
}

void Form1::Load()
{
    Label1->SetForeColor(rt::RGB(0, 153, 255));
}

void Form1::Label1_Click()
{
    if (y != 0) {
        rt::End();
        return;
    }
    Hide();
    rt::form<Form2>().Show();
    y = 1;
}

// Once the exam has begun the other windows are loaded but hidden; closing this one then ends
// the program, as its label does.
void Form1::CloseBox()
{
    rt::End();
}
