// The crossword board: 144 cells in a frame, sized from the frame, numbered and coloured.
#include "activities/crossword/crossword_window_private.h"

#include "platform/colors.h"
#include "platform/cp1252.h"
#include "platform/elastic_scaler.h"
#include "platform/main_toolbar.h"
#include "platform/panel3d.h"
#include "platform/services.h"
#include "platform/twips.h"
#include "platform/vb.h"
#include "shared/hinfo1.h"
#include "shared/sound_routines.h"

#include <QApplication>
#include <QFocusEvent>
#include <QFontMetrics>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTimer>
#include <cmath>

// =============================================================================================
// Board

void Form25::setCellColor(int i, quint32 color)
{
    if (i < 0 || i >= CellCount)
        return;
    Panel3D14[i]->setBackColor(color);
    Label3[i]->setProperty("kestrovaBackColor", QVariant::fromValue(color));
}

void Form25::setLetterColor(int i, quint32 color)
{
    if (i < 0 || i >= CellCount)
        return;
    QLabel *l = Label3[i];
    l->setProperty("kestrovaForeColor", QVariant::fromValue(color));
    QPalette pal = l->palette();
    pal.setColor(QPalette::WindowText, Colors::toQColor(color));
    l->setPalette(pal);
}

quint32 Form25::letterColor(int i) const
{
    return Label3[i]->property("kestrovaForeColor").value<quint32>();
}

quint32 Form25::cellColor(int i) const
{
    return Panel3D14[i]->backColor();
}

QString Form25::cellLetter(int i) const
{
    return round_.letter(i);
}

void Form25::setCellLetter(int i, const QString &text)
{
    round_.setLetter(i, text);
    if (i >= 0 && i < CellCount)
        Label3[i]->setText(text);
}

int Form25::wordCell(const PuzzleWord &w, int j, int direction) const
{
    return round_.wordCell(w, j, direction);
}

void Form25::placeCells()
{
    QWidget *frame = Panel3D7[1];
    const float frameW = float(frame->width() * Twips::kPerPixel);
    const float frameH = float(frame->height() * Twips::kPerPixel);
    const float aw = frameW - 300.0f;
    const float ah = frameH - 400.0f;
    const float w = aw / float(round_.BoardColumns);
    const float h = ah / 8.0f;
    float x = 0, y = 0, tw = 0, th = 0;
    int c = 0;
    const bool level1 = round_.PuzzleLevel == 0;
    const double ratio = std::max(0.5, std::min(frameW / kFrameDesignWidth, frameH / kFrameDesignHeight));
    const QFont letterFont = sansFont(8.25 * ratio, true);
    const QFont numberFont = sansFont(6.75 * ratio, false);
    for (int i = 0; i < CellCount; ++i) {
        Panel3D *cellPanel = Panel3D14[i];
        const int left = Twips::toPx(x);
        const int top = Twips::toPx(y);
        cellPanel->setGeometry(left, top, Twips::toPx(x + w) - left, Twips::toPx(y + h) - top);
        if (cellPanel->font() != numberFont)
            cellPanel->setFont(numberFont);
        QLabel *l = Label3[i];
        const float lw = level1 ? 0.8f * h : 0.5f * w;
        l->setGeometry(Twips::toPx(0.2f * w), Twips::toPx(0.3f * h), Twips::toPx(lw), Twips::toPx(0.8f * h));
        if (l->font() != letterFont)
            l->setFont(letterFont);
        if (c == round_.BoardColumns - 1) {
            c = 0;
            y = float(Vb::Round(double(y + h - 15.0f)));
            if (!level1 || i < 104)
                th += h - 15.0f;
            x = 0;
        } else {
            ++c;
            x = float(Vb::Round(double(x + w - 15.0f)));
            if (i < round_.BoardColumns + 1)
                tw += w - 15.0f;
        }
    }
    QWidget *grid = Panel3D7[0];
    const float left = frameW / 2.0f - tw / 2.0f;
    const float top = frameH / 2.0f - th / 2.0f;
    grid->setGeometry(Twips::toPx(left), Twips::toPx(top), Twips::toPx(left + tw) - Twips::toPx(left),
                      Twips::toPx(top + th) - Twips::toPx(top));
    lastFrameSize_ = frame->size();
    boardPlaced_ = true;
}

void Form25::LayOutBoard(int level)
{
    HINFO1::ShowBusyPointer();
    round_.setLevel(level);
    List1->clear();
    List2->clear();
    Panel3D7[0]->hide();
    Panel3D7[1]->hide();
    mOPL1->setChecked(level == 0);
    mOPL2->setChecked(level != 0);
    for (int i = 0; i < CellCount; ++i) {
        if (i > 103)
            Panel3D14[i]->setEnabled(level == 1);
        Panel3D14[i]->setCaption(QString());
        setCellColor(i, kWhite);
        if (level == 1)
            Panel3D14[i]->show();
        if (level == 0)
            setCellLetter(i, QString());
    }
    placeCells();
    WordIndex = 0;
    WordDirection = 0;
    HighlightDirection = 0;
    Panel3D7[1]->show();
    Panel3D7[0]->show();
    HINFO1::ShowDefaultPointer();
}

void Form25::ClearBoard()
{
    for (int i = 0; i < CellCount; ++i) {
        Panel3D14[i]->setCaption(QString());
        setCellColor(i, kWhite);
        setCellLetter(i, QString());
    }
}

void Form25::NumberBoard()
{
    int n = 0;
    for (int i = 0; i <= round_.LastCellIndex && i < CellCount; ++i) {
        const QChar ch = i < round_.BoardPattern.size() ? round_.BoardPattern.at(i) : QChar();
        if (ch == QLatin1Char('1')) {
            ++n;
            Panel3D14[i]->setCaption(QString::number(n));
        } else if (ch == QLatin1Char('*')) {
            setCellColor(i, BlockedCellColor);
        }
    }
}

