#pragma once
// What the crossword window tests share: puzzles whose answers the tests know, look-ups by
// control name, and a user's clicks and keys.
#include "activities/crossword/crossword_window.h"
#include "app/register_windows.h"
#include "fakes.h"
#include "window_helpers.h"
#include "platform/colors.h"
#include "platform/widgets/elastic_scaler.h"
#include "platform/widgets/main_toolbar.h"
#include "platform/widgets/panel3d.h"
#include "platform/twips.h"
#include "shared/hinfo1.h"
#include "shared/setting_records.h"
#include "shared/window_registry.h"
#include "shell/startfrm.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QFontMetrics>
#include <QTest>
#include <QTimer>

inline const QString kWarning = QStringLiteral("Please click appropriate\rButton to begin the Activity.");
inline const QString kAllShown = QStringLiteral("All Puzzles for this Subject and Level have been displayed!\rProgram will begin "
                                         "randomly selecting \rfrom all Puzzles for this Subject and Level again.");
inline const QString kReveal = QStringLiteral("Are you giving up and\rdo you really want to see\rall of the puzzle words?");

// Every draw of a level loads one of the two puzzles given in full (Level 1 #1, Level 2 #3), so
// the tests know each answer whatever number is drawn.
inline void loadKnownPuzzle(CrosswordPuzzle &p)
{
    CrosswordPuzzle known;
    known.PuzzleLevel = p.PuzzleLevel;
    known.PuzzleNumber = p.PuzzleLevel == 1 ? 3 : 1;
    LoadBuiltInPuzzle(known);
    p.DownWords = known.DownWords;
    p.AcrossWords = known.AcrossWords;
}

// The program with puzzles from the two given in full, unless a test wants the catalogue.
struct Program : WindowFixture {
    explicit Program(bool knownPuzzles = true)
    {
        if (knownPuzzles)
            Form25::setPuzzleLoader(loadKnownPuzzle);
    }
    ~Program() { Form25::setPuzzleLoader({}); }
    Form25 *open() { return WindowFixture::open<Form25>(2); }
};

template <typename T>
inline T *child(QWidget *w, const QString &name)
{
    return w->findChild<T *>(name);
}
inline QPushButton *button(QWidget *w, const char *name)
{
    return child<QPushButton>(w, QString::fromLatin1(name));
}
inline Panel3D *panel(QWidget *w, const QString &name)
{
    return child<Panel3D>(w, name);
}
inline QListWidget *list(QWidget *w, int which)
{
    return child<QListWidget>(w, which == 1 ? QStringLiteral("List1") : QStringLiteral("List2"));
}
inline QString info(QWidget *w)
{
    return panel(w, QStringLiteral("Panel3D12"))->caption();
}
inline QAction *item(Form25 *w, const char *name)
{
    return w->menuItem(QString::fromLatin1(name));
}

inline void click(QPushButton *b)
{
    QVERIFY(b);
    QVERIFY2(b->isEnabled() && b->isVisible(), qPrintable(b->objectName()));
    QTest::mouseClick(b, Qt::LeftButton);
    runPostedEvents();
}

// Types as a user does: each key goes to the control that has the focus at that moment.
inline void typeText(const QString &text)
{
    for (QChar ch : text) {
        QWidget *target = QApplication::focusWidget();
        QVERIFY(target);
        QTest::keyClicks(target, QString(ch));
        runPostedEvents();
    }
}

// Gives a control the focus as a click or Tab would; the focus comes once its window is active.
inline void focusOn(QWidget *target, Qt::FocusReason reason = Qt::OtherFocusReason)
{
    target->setFocus(reason);
    QTRY_COMPARE(QApplication::focusWidget(), target);
    runPostedEvents();
}

// Picks a clue in a word list (1 Across, 2 Down) as a click on it does: the list takes the focus,
// then the row.
inline void pickClue(Form25 *w, int which, int row)
{
    focusOn(list(w, which));
    list(w, which)->setCurrentRow(row);
    runPostedEvents();
}

// Delete as the X11 keyboard delivers it: the key with DEL (127) as its text.
inline void pressDelete(QWidget *target)
{
    QTest::sendKeyEvent(QTest::Click, target, Qt::Key_Delete, QString(QChar(0x7F)), Qt::NoModifier);
}

inline void startAndUse(Form25 *w)
{
    click(button(w, "Command1"));
    click(button(w, "Command5"));
}

// Writes every answer of the current puzzle into the board.
inline void fillAnswers(Form25 *w)
{
    const CrosswordPuzzle &p = w->puzzle();
    auto fill = [&](const auto &words, int step) {
        for (size_t k = 1; k < words.size() && words[k].NumberLabel != QLatin1String("End"); ++k) {
            const int s = words[k].StartCell.toInt();
            for (int j = 0; j < words[k].Word.size(); ++j)
                w->setCellLetter(s + j * step, words[k].Word.mid(j, 1));
        }
    };
    fill(p.AcrossWords, 1);
    fill(p.DownWords, w->round().BoardColumns);
}

inline void addSound(const TestEnvironment &env, const QString &name)
{
    QFile f(env.programFile(name));
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write("RIFF");
}
